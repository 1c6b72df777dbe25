#pragma once
// Delayed and repeating calls, run in the frame's step 4 right after the routines.
//
//   auto t = scene.timers().After(2.0, [] { ... });   // once, 2 s of game time later
//   auto r = scene.timers().Every(1.0, [] { ... });   // every second until cancelled
//   r.Cancel();
//
// A call is never run in the frame it was scheduled in. A repeating call runs at most
// once a frame; when a frame overshoots, the next one is due a full interval later.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/weak.h"

namespace engine {

class Clock;

namespace detail {
struct Timer {
  std::function<void()> fn;
  double due = 0;
  double interval = 0;  // 0: once
  uint64_t sinceFrame = 0;
  Weak<const Object> owner;
  bool owned = false;
  bool cancelled = false;
};
}  // namespace detail

class TimerHandle {
 public:
  TimerHandle() = default;
  void Cancel();
  bool IsPending() const;

 private:
  friend class Timers;
  explicit TimerHandle(std::weak_ptr<detail::Timer> t) : timer_(std::move(t)) {}
  std::weak_ptr<detail::Timer> timer_;
};

class Timers {
 public:
  explicit Timers(const Clock& clock) : clock_(clock) {}

  // With an owner the call is dropped when the owner is removed.
  TimerHandle After(double seconds, std::function<void()> fn, const Object* owner = nullptr);
  TimerHandle Every(double seconds, std::function<void()> fn, const Object* owner = nullptr);
  void CancelOwnedBy(const Object* owner);
  void CancelAll();

  void Tick();               // frame step
  void SweepExpiredOwners();
  size_t Count() const;
  double NextDueIn() const;  // seconds until the next call, +infinity when none

 private:
  TimerHandle Add(double seconds, double interval, std::function<void()> fn, const Object* owner);

  const Clock& clock_;
  std::vector<std::shared_ptr<detail::Timer>> timers_;
};

}  // namespace engine
