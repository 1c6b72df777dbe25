#pragma once
// Resumable timed routines on C++20 coroutines.
//
//   engine::Routine Blink(engine::Weak<engine::Node> n) {
//     co_await engine::WaitSeconds(0.5);
//     if (n) n->SetActive(false);
//   }
//   auto handle = node->StartRoutine(Blink(node));
//
// Starting runs the routine at once up to its first wait; afterwards it resumes in the
// frame's routine step. A routine belongs to the node or component that started it and
// ends with it (deactivation does not stop it). Awaiting another Routine runs it inline
// and continues when it ends; awaiting a RoutineHandle waits for a routine started apart.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/scene/weak.h"

namespace engine {

class Clock;
class Routines;

namespace detail {

enum class WaitKind { None, NextFrame, Seconds, FixedStep, Until, Routine };
struct RoutineTask;

}  // namespace detail

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    detail::RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : h_(other.h_) { other.h_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;

  bool valid() const { return static_cast<bool>(h_); }

  // co_await Sub(): runs Sub now, inside this routine, and continues when it ends.
  struct Awaiter;
  Awaiter operator co_await() &&;

 private:
  friend class Routines;
  friend struct Awaiter;
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

struct Routine::Awaiter {
  Routine child;
  bool await_ready() const noexcept { return !child.valid(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}
};
inline Routine::Awaiter Routine::operator co_await() && { return Awaiter{std::move(*this)}; }

// A handle to a started routine; empty handles are fine to stop or test.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const;
  void Stop();
  // Waits until the routine has ended (or at once if it already has).
  struct Awaiter {
    std::weak_ptr<detail::RoutineTask> other;
    bool await_ready() const noexcept;
    bool await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{task_}; }

 private:
  friend class Routines;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> t) : task_(std::move(t)) {}
  std::weak_ptr<detail::RoutineTask> task_;
};

// ---- waits ------------------------------------------------------------------

// Resumes on the first later frame whose game time is at least `seconds` past now;
// never in the frame it was asked in, and after one frame at the least.
struct WaitSeconds {
  double seconds;
  explicit WaitSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

// Resumes in the next frame's routine step.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

// Resumes in the first later frame that ran a fixed-rate step.
struct NextFixedStep {
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

// Resumes in the first later frame in which pred() is true (checked once a frame).
struct WaitUntil {
  std::function<bool()> pred;
  explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

// ---- scheduler ----------------------------------------------------------------

// The scene's routine runner (the frame's step 4, before timers).
class Routines {
 public:
  explicit Routines(const Clock& clock) : clock_(clock) {}
  ~Routines();
  Routines(const Routines&) = delete;
  Routines& operator=(const Routines&) = delete;

  // Runs `routine` up to its first wait. With an owner it ends when the owner is removed.
  RoutineHandle Start(Routine routine, const Object* owner = nullptr);
  void Stop(RoutineHandle& handle);
  void StopOwnedBy(const Object* owner);
  void StopAll();

  // frame step: resume every routine whose wait is over, in start order
  void Tick();
  // ends routines whose owner is gone (after the removal step)
  void SweepExpiredOwners();

  size_t Count() const;
  // Seconds until the earliest routine can resume: 0 when one waits for a frame,
  // a fixed step or a condition; +infinity when none runs.
  double NextDueIn() const;

  const Clock& clock() const { return clock_; }

 private:
  void Resume(detail::RoutineTask& task);
  static void Finish(detail::RoutineTask& task);

  const Clock& clock_;
  std::vector<std::shared_ptr<detail::RoutineTask>> tasks_;
  bool ticking_ = false;
};

namespace detail {

struct RoutineTask {
  Routines* scheduler = nullptr;
  Routine root;
  std::coroutine_handle<> current;
  Weak<const Object> owner;
  bool owned = false;
  bool running = false;
  bool done = false;
  bool stopRequested = false;
  bool failed = false;

  WaitKind wait = WaitKind::None;
  uint64_t sinceFrame = 0;
  uint64_t sinceFixedStep = 0;
  double dueTime = 0;
  std::function<bool()> pred;
  std::weak_ptr<RoutineTask> other;
};

}  // namespace detail
}  // namespace engine
