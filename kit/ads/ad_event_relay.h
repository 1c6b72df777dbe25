#pragma once
// Brings the adapters' events to the main thread: every event, from whatever thread, is
// queued and handed to the route at the next drain (once a frame), in the order raised;
// one raised on the main thread waits for the next frame too. The mediation adapter takes
// its network's callbacks to the main thread itself before it raises anything, because its
// fail counts, reward flag, reload timers and network calls are main-thread state; what it
// raises then comes through here like any other event.
#include <cstddef>
#include <functional>

#include "kit/ads/ad_action_queue.h"
#include "kit/ads/ad_base.h"

namespace kit {

class AdEventRelay {
 public:
  using Route = std::function<void(AdBase* ad, AdBase::AdEvent event)>;

  explicit AdEventRelay(Route route) : route_(std::move(route)) {}

  // Any thread. The first action after a drain also wakes the frame loop, which may be
  // waiting for input while nothing else is due.
  void EnqueueMainThreadAction(AdActionQueue::Action action);
  // Any thread: queues the event for the route.
  void OnAdItemEvent(AdBase* ad, AdBase::AdEvent event);
  // The event callback every adapter gets.
  AdBase::EventCallback AdapterCallback() {
    return [this](AdBase* ad, AdBase::AdEvent event) { OnAdItemEvent(ad, event); };
  }

  // Main thread, every frame.
  size_t RunQueuedActions() { return mainThreadActions_.RunQueued(); }
  bool noPendingActions() const { return mainThreadActions_.noPendingActions(); }

 private:
  AdActionQueue mainThreadActions_;
  Route route_;
};

}  // namespace kit
