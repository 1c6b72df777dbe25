/*
 * Collects actions under a mutex and hands them over in whole batches, with an atomic flag
 * mirroring whether the list is empty.
 */
#include "kit/ads/ad_action_queue.h"

#include "engine/log/log.h"

namespace kit {

bool AdActionQueue::Enqueue(Action action) {
  if (!action) return false;
  std::lock_guard lock(mutex_);
  // Relaxed is enough: the flag is written only under this mutex.
  const bool wasIdle = noPendingActions_.load(std::memory_order_relaxed);
  actions_.push_back(std::move(action));
  noPendingActions_.store(false, std::memory_order_release);
  return wasIdle;
}

size_t AdActionQueue::RunQueued() {
  if (noPendingActions_.load(std::memory_order_acquire)) return 0;
  std::vector<Action> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(actions_);
    // Set under the same lock as the swap, or it could overwrite the false of an Enqueue coming in
    // between.
    noPendingActions_.store(true, std::memory_order_release);
  }
  for (auto& action : batch) engine::Log::Guarded("queued ad action", action);
  return batch.size();
}

void AdActionQueue::Clear() {
  std::lock_guard lock(mutex_);
  actions_.clear();
  noPendingActions_.store(true, std::memory_order_release);
}

}  // namespace kit
