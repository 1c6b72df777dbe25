#pragma once
// The game's message bus: named messages delivered at once to every handler registered for
// the name (a handler may post again; the nested delivery finishes first). It is also the
// host of the rules' own timed routines (deal, stock deal, completed run), so those live as
// long as the table does rather than with any one card.
#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "engine/msg/dispatcher.h"
#include "engine/routine/routine.h"
#include "engine/scene/weak.h"

namespace engine {
class Node;
}

namespace core {

class EventManager : public engine::Singleton<EventManager> {
 public:
  // What a handler is handed: the message name and its data (empty for a plain post).
  struct Message {
    std::string_view name;
    const std::any& data;
  };
  using Handler = std::function<void(const Message&)>;
  using ListenerId = engine::Dispatcher::ListenerId;

  static constexpr const char* HOST_NAME = "EventManager";

  // listeners
  ListenerId AddListener(std::string_view name, Handler handler);
  void RemoveListener(std::string_view name, ListenerId id);
  void ClearListeners();
  size_t ListenerCount(std::string_view name) const { return dispatcher_.ListenerCount(name); }

  // posting: synchronous, on the caller's thread
  void PostMessage(std::string_view name);
  void PostMessageData(std::string_view name, std::any data);

  // routine host: a root node of the current scene, made on first use (and again when the
  // scene it lived in is gone). Null only when there is no scene.
  engine::Node* Host();
  engine::RoutineHandle StartRoutine(engine::Routine routine);

 private:
  engine::Dispatcher dispatcher_;
  engine::Weak<engine::Node> host_;
};

}  // namespace core
