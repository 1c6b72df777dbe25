#pragma once
// Work handed to the main thread from any thread; it runs in the frame's step 7, in the
// order posted. Work posted while step 7 runs waits for the next frame. A failing piece of
// work is logged and the rest still runs.
#include <cstddef>
#include <functional>

namespace engine {

class MainThread {
 public:
  static void Post(std::function<void()> fn);  // thread-safe
  static bool HasPending();                    // thread-safe
  // Runs what was posted before the call; returns how many ran. Main thread only.
  static size_t RunPending();
  static void Clear();  // tests

  // Called on the posting thread after every Post (the window backend wakes its event
  // wait from it), under the queue's lock: once unset, no thread calls the old handler.
  // The handler must not post. Empty to unset.
  static void SetWakeHandler(std::function<void()> handler);

  // The thread that calls BindToThisThread (the program's main) is the main thread.
  static void BindToThisThread();
  static bool IsMainThread();
};

}  // namespace engine
