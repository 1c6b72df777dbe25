/*
 * Delivers named messages through a dispatcher and runs routines on a node of the current scene.
 * Handlers are wrapped on registration so that each receives the name along with the data.
 */
#include "core/bus/event_manager.h"

#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace core {

EventManager::ListenerId EventManager::AddListener(std::string_view name, Handler handler) {
  std::string key(name);
  // The closure owns its copy of the name, so Message::name does not depend on the caller's
  // string.
  return dispatcher_.AddListener(key, [key, handler = std::move(handler)](const std::any& data) {
    handler(Message{key, data});
  });
}

void EventManager::RemoveListener(std::string_view /*name*/, ListenerId id) { dispatcher_.RemoveListener(id); }

void EventManager::ClearListeners() { dispatcher_.RemoveAll(); }

void EventManager::PostMessage(std::string_view name) { dispatcher_.Send(name); }

void EventManager::PostMessageData(std::string_view name, std::any data) { dispatcher_.Send(name, std::move(data)); }

engine::Node* EventManager::Host() {
  engine::Scene* scene = engine::Scene::Current();
  if (!scene) return nullptr;
  engine::Node* host = host_.Get();
  // A remembered node is reused only if it belongs to the current scene and is not being
  // destroyed.
  if (!host || &host->scene() != scene || host->IsDestroying()) {
    host = scene->CreateNode(HOST_NAME);
    host_ = host;
  }
  return host;
}

engine::RoutineHandle EventManager::StartRoutine(engine::Routine routine) {
  engine::Node* host = Host();
  if (!host) {
    engine::Log::Error("[EventManager] no scene to run a routine in");
    return {};
  }
  return host->StartRoutine(std::move(routine));
}

}  // namespace core
