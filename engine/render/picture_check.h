#pragma once
// Picture files checked off the main thread, so no frame waits on a decode. A file passes
// when its header is a PNG no larger than the bound asked and the whole picture decodes to
// that size. The header is read before anything is decoded: a picture of 16000 x 16000
// pixels costs its first bytes, not a gigabyte. Answers are posted to the main thread
// (MainThread::Post), in the order asked.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/singleton.h"

namespace engine {

struct PictureCheckResult {
  bool ok = false;
  int width = 0, height = 0;  // from the header; 0 when there is none
  std::string error;          // why it failed
};

class PictureCheck : public Singleton<PictureCheck> {
 public:
  using Result = PictureCheckResult;
  using Done = std::function<void(const Result&)>;

  PictureCheck() = default;
  ~PictureCheck();  // waits for the check in flight; those not begun are dropped unanswered

  // Checks `file` on the worker; `done` runs on the main thread with the answer.
  void Request(std::string file, int maxSide, Done done);
  // Asked and not answered yet by the worker (queued or in flight).
  size_t pending() const;
  // Waits until nothing is queued or in flight, at most `limit`; answers whether so. For
  // frames stepped faster than real time (tests), where a real frame would have given the
  // worker its time.
  bool WaitIdle(std::chrono::milliseconds limit) const;
  // The same, when a checker exists.
  static bool WaitIdleIfAny(std::chrono::milliseconds limit) {
    return !HasInstance() || Instance().WaitIdle(limit);
  }

  // The check itself, on the calling thread.
  static Result Check(const std::string& file, int maxSide);

 private:
  struct Job {
    std::string file;
    int maxSide = 0;
    Done done;
  };
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  mutable std::condition_variable idle_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread worker_;  // started with the first job
};

}  // namespace engine
