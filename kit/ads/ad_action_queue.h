#pragma once
// Work queued from any thread for the main thread. Producers append under the lock and
// clear the "nothing pending" flag; the main thread's drain reads the flag first (one atomic
// load when idle, no allocation), then swaps the list out under the lock and runs the
// actions after releasing it, so an action may queue more work, which runs at the next drain.
#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace kit {

class AdActionQueue {
 public:
  using Action = std::function<void()>;

  // Any thread. True when the queue was idle before: the caller may need to wake the loop.
  bool Enqueue(Action action);
  // Runs what was queued before the call, in order; returns how many ran. Main thread.
  size_t RunQueued();
  bool noPendingActions() const { return noPendingActions_.load(std::memory_order_acquire); }
  void Clear();

 private:
  std::mutex mutex_;
  std::vector<Action> actions_;
  std::atomic<bool> noPendingActions_{true};
};

}  // namespace kit
