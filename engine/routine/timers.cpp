/*
 * Keeps delayed calls in a list and runs those that are due from Tick, in the order they were
 * added. Cancelling, by handle, by owner or by sweep, marks the entry and drops its function at
 * once, while the entry itself stays until Tick erases it. Handles hold weak pointers, so they may
 * outlive their timers.
 */
#include "engine/routine/timers.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/clock.h"
#include "engine/log/log.h"

namespace engine {

void TimerHandle::Cancel() {
  if (auto t = timer_.lock()) {
    t->cancelled = true;
    t->fn = nullptr;
  }
}

bool TimerHandle::IsPending() const {
  auto t = timer_.lock();
  return t && !t->cancelled;
}

TimerHandle Timers::Add(double seconds, double interval, std::function<void()> fn, const Object* owner) {
  auto t = std::make_shared<detail::Timer>();
  t->fn = std::move(fn);
  t->due = clock_.time() + std::max(0.0, seconds);
  t->interval = interval;
  t->sinceFrame = clock_.frameCount();
  if (owner) {
    t->owner = owner;
    t->owned = true;
  }
  timers_.push_back(t);
  return TimerHandle(t);
}

TimerHandle Timers::After(double seconds, std::function<void()> fn, const Object* owner) {
  return Add(seconds, 0, std::move(fn), owner);
}

TimerHandle Timers::Every(double seconds, std::function<void()> fn, const Object* owner) {
  // A zero interval would mean "every frame"; that is what it gets.
  return Add(seconds, std::max(seconds, 1e-9), std::move(fn), owner);
}

void Timers::CancelOwnedBy(const Object* owner) {
  for (auto& t : timers_)
    if (t->owned && t->owner.Get() == owner) {
      t->cancelled = true;
      t->fn = nullptr;
    }
}

void Timers::CancelAll() {
  for (auto& t : timers_) {
    t->cancelled = true;
    t->fn = nullptr;
  }
}

void Timers::Tick() {
  const uint64_t frame = clock_.frameCount();
  const double now = clock_.time();
  // Calls added during the loop lie beyond n and wait for a later Tick.
  const size_t n = timers_.size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<detail::Timer> t = timers_[i];  // the call may add timers
    if (t->cancelled) continue;
    if (t->owned && t->owner.Expired()) {
      t->cancelled = true;
      t->fn = nullptr;
      continue;
    }
    if (t->sinceFrame >= frame || now + TIME_SLACK < t->due) continue;
    if (t->interval > 0) {
      t->due += t->interval;
      // With interval 1 and due 5, a tick at 5.2 moves due to 6 and keeps the rhythm; a tick at
      // 7.3 finds 6 already past and sets 8.3.
      if (t->due <= now) t->due = now + t->interval;  // no bursts after a long frame
    } else {
      t->cancelled = true;  // once
    }
    // Running from a local lets a call cancel its own timer without destroying the function it is
    // in; a repeating timer keeps its copy for next time.
    std::function<void()> fn = t->interval > 0 ? t->fn : std::move(t->fn);
    if (!fn) continue;
    Log::Guarded("a delayed call", fn);
  }
  std::erase_if(timers_, [](const auto& t) { return t->cancelled; });
}

void Timers::SweepExpiredOwners() {
  for (auto& t : timers_)
    if (t->owned && t->owner.Expired()) {
      t->cancelled = true;
      t->fn = nullptr;
    }
}

size_t Timers::Count() const {
  return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->cancelled; }));
}

double Timers::NextDueIn() const {
  double best = std::numeric_limits<double>::infinity();
  for (const auto& t : timers_)
    if (!t->cancelled) best = std::min(best, std::max(0.0, t->due - clock_.time()));
  return best;
}

}  // namespace engine
