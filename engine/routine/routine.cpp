/*
 * Runs coroutines as timed tasks. Start ties a routine to a task and resumes it at once; a wait's
 * await_suspend then records in that task what it waits for and suspends, which hands control back
 * to Resume. Tick later compares that record with the clock, a condition or another task, and
 * resumes those that are due. When one routine awaits another, the task's current handle moves to
 * the child and FinalAwaiter moves it back, so a task has one point to resume however deep it
 * nests. Destroying a frame while it executes is undefined, so running tasks are only marked for
 * stopping.
 */
#include "engine/routine/routine.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/clock.h"
#include "engine/log/log.h"

namespace engine {
// ---- Routine --------------------------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
  // A Routine is the sole owner of its frame: the old one is destroyed here and the source is
  // emptied, so no frame is destroyed twice.
  if (this != &other) {
    if (h_) h_.destroy();
    h_ = other.h_;
    other.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

// Rethrowing inside the try gives the current exception a type to log. It is not passed on to
// whoever resumed the coroutine; the failed flag carries the outcome instead.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("routine ended by an exception");
  }
  if (task) task->failed = true;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  // After a failure the awaiting parent is not continued: the whole task ends, and Finish frees
  // the parent with it. Otherwise control goes straight to the parent.
  if (p.continuation && !(p.task && p.task->failed)) {
    if (p.task) p.task->current = p.continuation;
    return p.continuation;
  }
  if (p.task) p.task->done = true;
  // Nothing is left to run, so this returns control to the resume() call in Resume.
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
  promise_type& c = child.h_.promise();
  c.task = parent.promise().task;
  c.continuation = parent;
  if (c.task) c.task->current = child.h_;
  return child.h_;
}

// ---- waits -------------------------------------------------------------------------------

namespace {

detail::RoutineTask* TaskOf(Routine::Handle h) { return h.promise().task; }

// Notes the frame and fixed-step counts at the moment of asking, which Tick needs to tell a later
// frame or step from the present one.
void Arm(detail::RoutineTask& t, detail::WaitKind kind) {
  const Clock& clock = t.scheduler->clock();
  t.wait = kind;
  t.sinceFrame = clock.frameCount();
  t.sinceFixedStep = clock.fixedStepCount();
}

}  // namespace

bool WaitSeconds::await_suspend(Routine::Handle h) noexcept {
  detail::RoutineTask* t = TaskOf(h);
  // Without a task nobody could resume the coroutine, so it does not suspend and carries on at
  // once. The other waits do the same.
  if (!t) return false;
  Arm(*t, detail::WaitKind::Seconds);
  // A negative delay counts as zero. At time 10, a wait of 0.5 is due at 10.5.
  t->dueTime = t->scheduler->clock().time() + std::max(0.0, seconds);
  return true;
}

bool NextFrame::await_suspend(Routine::Handle h) noexcept {
  detail::RoutineTask* t = TaskOf(h);
  if (!t) return false;
  Arm(*t, detail::WaitKind::NextFrame);
  return true;
}

bool NextFixedStep::await_suspend(Routine::Handle h) noexcept {
  detail::RoutineTask* t = TaskOf(h);
  if (!t) return false;
  Arm(*t, detail::WaitKind::FixedStep);
  return true;
}

bool WaitUntil::await_suspend(Routine::Handle h) noexcept {
  detail::RoutineTask* t = TaskOf(h);
  if (!t) return false;
  Arm(*t, detail::WaitKind::Until);
  t->pred = std::move(pred);
  return true;
}

// An empty handle, or one whose task has been freed, counts as ended, so awaiting it does not
// suspend.
bool RoutineHandle::Awaiter::await_ready() const noexcept {
  auto o = other.lock();
  return !o || o->done;
}

bool RoutineHandle::Awaiter::await_suspend(Routine::Handle h) noexcept {
  detail::RoutineTask* t = TaskOf(h);
  if (!t) return false;
  Arm(*t, detail::WaitKind::Routine);
  t->other = other;
  return true;
}

// ---- handle ---------------------------------------------------------------------------------

bool RoutineHandle::IsRunning() const {
  auto t = task_.lock();
  return t && !t->done;
}

void RoutineHandle::Stop() {
  auto t = task_.lock();
  if (t && t->scheduler) t->scheduler->Stop(*this);
}

// ---- scheduler --------------------------------------------------------------------------------

Routines::~Routines() { StopAll(); }

RoutineHandle Routines::Start(Routine routine, const Object* owner) {
  if (!routine.valid()) return {};
  auto task = std::make_shared<detail::RoutineTask>();
  task->scheduler = this;
  task->root = std::move(routine);
  // Must be set before the first resume, since waits find their task through it. It is a plain
  // pointer because the task owns the frame.
  task->root.h_.promise().task = task.get();
  task->current = task->root.h_;
  if (owner) {
    task->owner = owner;
    // Kept apart from the weak pointer, so that a task whose owner has gone differs from one that
    // never had an owner.
    task->owned = true;
  }
  tasks_.push_back(task);
  Resume(*task);
  return RoutineHandle(task);
}

void Routines::Resume(detail::RoutineTask& task) {
  // The old wait is cleared before resuming, because the routine may arm its next one before
  // resume() returns.
  task.wait = detail::WaitKind::None;
  task.pred = nullptr;
  task.other.reset();
  task.running = true;
  task.current.resume();
  task.running = false;
  if (task.failed || task.stopRequested) task.done = true;
  if (task.done) Finish(task);
}

// Frees the coroutine frames (innermost first, through the awaiters they hold).
void Routines::Finish(detail::RoutineTask& task) {
  // Set before the frames go, so a destructor in them that stops this task finds it done and does
  // nothing.
  task.done = true;
  task.pred = nullptr;
  // This handle does not own its frame, which may be a nested one freed through root, so it is
  // cleared and not destroyed.
  task.current = {};
  task.root = Routine();
}

void Routines::Stop(RoutineHandle& handle) {
  auto t = handle.task_.lock();
  if (!t || t->scheduler != this || t->done) return;
  if (t->running)
    t->stopRequested = true;  // freed once it suspends
  else
    Finish(*t);
}

void Routines::StopOwnedBy(const Object* owner) {
  for (size_t i = 0; i < tasks_.size(); ++i) {
    // The shared pointer and the index keep the loop valid if freeing a frame runs destructors
    // that start routines and grow tasks_.
    auto t = tasks_[i];
    if (!t->done && t->owned && t->owner.Get() == owner) {
      RoutineHandle h(t);
      Stop(h);
    }
  }
}

void Routines::StopAll() {
  for (size_t i = 0; i < tasks_.size(); ++i) {
    auto t = tasks_[i];
    if (t->done) continue;
    if (t->running)
      t->stopRequested = true;
    else
      Finish(*t);
  }
  // Tick walks tasks_ by index, so while it runs the erasing is left to its end.
  if (!ticking_) std::erase_if(tasks_, [](const auto& t) { return t->done; });
}

void Routines::Tick() {
  const uint64_t frame = clock_.frameCount();
  const double now = clock_.time();
  const uint64_t fixed = clock_.fixedStepCount();
  ticking_ = true;
  const size_t n = tasks_.size();  // routines started now already ran to their first wait
  for (size_t i = 0; i < n; ++i) {
    // A resumed routine may grow tasks_, but that moves the shared pointers and not the tasks, so
    // this pointer holds.
    detail::RoutineTask* t = tasks_[i].get();
    if (t->done || t->running) continue;
    if (t->owned && t->owner.Expired()) {
      Finish(*t);
      continue;
    }
    if (t->sinceFrame >= frame) continue;  // never in the frame the wait was asked in
    bool due = false;
    switch (t->wait) {
      case detail::WaitKind::None:
      case detail::WaitKind::NextFrame: due = true; break;
      case detail::WaitKind::Seconds: due = now + TIME_SLACK >= t->dueTime; break;
      // Armed at step count 40, it stays waiting through frames that leave the count at 40 and
      // resumes once it reads 41.
      case detail::WaitKind::FixedStep: due = fixed > t->sinceFixedStep; break;
      case detail::WaitKind::Until:
        if (!Log::Guarded("a routine condition", [&] { due = !t->pred || t->pred(); })) {
          Finish(*t);
          continue;
        }
        break;
      case detail::WaitKind::Routine: {
        auto o = t->other.lock();
        // A waiter later in the list than its target can continue in the same tick the target
        // ends; an earlier one continues in the next.
        due = !o || o->done;
        break;
      }
    }
    if (due) Resume(*t);
  }
  ticking_ = false;
  std::erase_if(tasks_, [](const auto& t) { return t->done; });
}

void Routines::SweepExpiredOwners() {
  for (size_t i = 0; i < tasks_.size(); ++i) {
    auto& t = tasks_[i];
    // A running task is passed over, as its frame cannot be freed yet; a later sweep or Tick ends
    // it.
    if (!t->done && !t->running && t->owned && t->owner.Expired()) Finish(*t);
  }
  if (!ticking_) std::erase_if(tasks_, [](const auto& t) { return t->done; });
}

size_t Routines::Count() const {
  return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->done; }));
}

// With waits due at 10.5 and 12 and the time at 10, the result is 0.5. Overdue waits give 0, not a
// negative number.
double Routines::NextDueIn() const {
  double best = std::numeric_limits<double>::infinity();
  for (const auto& t : tasks_) {
    if (t->done) continue;
    if (t->wait == detail::WaitKind::Seconds) {
      best = std::min(best, std::max(0.0, t->dueTime - clock_.time()));
    } else if (t->wait == detail::WaitKind::Routine) {
      // Waiting on a routine of ours is due when that one is: its own wait is in this list.
      auto o = t->other.lock();
      if (!o || o->done || o->scheduler != this) return 0;
    } else {
      return 0;
    }
  }
  return best;
}

}  // namespace engine
