/*
 * Ties a per-frame callback, a pause callback, routines and timers to one scene node. Get is the
 * way in for all of them: it fetches the node, gives it a driver if it has none and keeps weak
 * handles, which the destructor uses to detach whatever the scene has not already taken down.
 */
#include "kit/ads/ad_sdk_host.h"

#include <algorithm>

#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace kit {
namespace {

// Runs the facade's per-frame work, on the main thread.
class AdSdkDriver : public engine::Behaviour {
 public:
  std::function<void()> everyFrame;
  void Update() override {
    if (everyFrame) everyFrame();
  }
};

}  // namespace

AdSdkHost::AdSdkHost(std::function<void()> everyFrame, std::function<void(bool paused)> onPause)
    : everyFrame_(std::move(everyFrame)), onPause_(std::move(onPause)) {}

AdSdkHost::~AdSdkHost() {
  engine::Node* node = node_.Get();
  if (!node) return;
  // The node goes at the end of the frame: until then it must not call into the facade.
  if (auto* driver = static_cast<AdSdkDriver*>(driver_.Get())) driver->everyFrame = nullptr;
  if (auto* relay = static_cast<PauseRelay*>(host_.Relay())) relay->onPause = nullptr;
  // Routines and timers can hold captures of the facade's parts, so they end now and not with the
  // node at the end of the frame.
  node->StopAllRoutines();
  node->scene().timers().CancelOwnedBy(node);
  engine::Destroy(node);
}

engine::Node* AdSdkHost::Get() {
  engine::Node* node = host_.Get(onPause_);
  if (node && !node->GetComponent<AdSdkDriver>()) {
    auto* driver = node->AddComponent<AdSdkDriver>();
    driver->everyFrame = everyFrame_;
    driver_ = engine::Weak<engine::Behaviour>(driver);
  }
  node_ = node;
  return node;
}

void AdSdkHost::StartRoutine(engine::Routine routine) {
  if (engine::Node* node = Get()) node->StartRoutine(std::move(routine));
}

void AdSdkHost::DelayCallback(float seconds, std::function<void()> callback) {
  engine::Node* node = Get();
  if (!node) return;
  // A negative delay counts as 0, and an empty callback is accepted and does nothing.
  node->After(std::max(0.f, seconds), [callback = std::move(callback)] {
    if (callback) callback();
  });
}

}  // namespace kit
