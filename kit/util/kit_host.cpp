/*
 * Creates the named host node on first demand and returns the same one while it lives.
 */
#include "kit/util/kit_host.h"

#include "engine/scene/scene.h"

namespace kit {

engine::Node* KitHost::Get(std::function<void(bool)> onPause) {
  // An existing node keeps its pause callback; the one passed now is dropped.
  if (engine::Node* node = node_.Get()) return node;
  engine::Scene* scene = engine::Scene::Current();
  if (!scene) return nullptr;
  engine::Node* node = scene->CreateNode(name_);
  node_ = engine::Weak<engine::Node>(node);
  auto* relay = node->AddComponent<PauseRelay>();
  relay->onPause = std::move(onPause);
  relay_ = engine::Weak<engine::Behaviour>(relay);
  return node;
}

}  // namespace kit
