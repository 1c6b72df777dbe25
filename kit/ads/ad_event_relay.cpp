/*
 * Turns adapter events into queued actions and posts an empty main-thread task, which does nothing
 * but wake the loop, when Enqueue returns true.
 */
#include "kit/ads/ad_event_relay.h"

#include "engine/scene/node.h"  // ad_base.h needs the whole node
#include "engine/thread/main_thread.h"

namespace kit {

void AdEventRelay::EnqueueMainThreadAction(AdActionQueue::Action action) {
  if (mainThreadActions_.Enqueue(std::move(action))) engine::MainThread::Post([] {});
}

void AdEventRelay::OnAdItemEvent(AdBase* ad, AdBase::AdEvent event) {
  EnqueueMainThreadAction([this, ad, event] { route_(ad, event); });
}

}  // namespace kit
