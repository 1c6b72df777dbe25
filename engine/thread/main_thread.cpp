#include "engine/thread/main_thread.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/singletons.h"
#include "engine/log/log.h"

namespace engine {

[[maybe_unused]] const bool joined = Singletons::JoinForRun(&MainThread::Clear);

namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> pending;
  std::vector<std::function<void()>> running;  // kept to reuse its storage
  std::function<void()> wake;
  bool inRun = false;  // posted work that runs the queue itself gets nothing
  std::thread::id main = std::this_thread::get_id();
};

Queue& Q() {
  static Queue q;
  return q;
}

}  // namespace

void MainThread::Post(std::function<void()> fn) {
  if (!fn) return;
  Queue& q = Q();
  // The wake runs under the lock: a worker that outlives the window (a picture check still in
  // flight at the end) must not call a handler that is being taken away.
  std::lock_guard lock(q.mutex);
  q.pending.push_back(std::move(fn));
  if (q.wake) q.wake();
}

bool MainThread::HasPending() {
  std::lock_guard lock(Q().mutex);
  return !Q().pending.empty();
}

size_t MainThread::RunPending() {
  Queue& q = Q();
  if (q.inRun) return 0;
  {
    std::lock_guard lock(q.mutex);
    if (q.pending.empty()) return 0;
    q.running.swap(q.pending);
  }
  q.inRun = true;
  // Outside the lock, so work may post more (it runs next time).
  const size_t n = q.running.size();
  for (auto& fn : q.running) Log::Guarded("posted work", fn);
  q.running.clear();
  q.inRun = false;
  return n;
}

void MainThread::Clear() {
  std::lock_guard lock(Q().mutex);
  Q().pending.clear();
}

void MainThread::SetWakeHandler(std::function<void()> handler) {
  std::lock_guard lock(Q().mutex);
  Q().wake = std::move(handler);
}

void MainThread::BindToThisThread() {
  std::lock_guard lock(Q().mutex);
  Q().main = std::this_thread::get_id();
}

bool MainThread::IsMainThread() {
  std::lock_guard lock(Q().mutex);
  return Q().main == std::this_thread::get_id();
}

}  // namespace engine
