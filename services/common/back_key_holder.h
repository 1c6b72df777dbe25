#pragma once
// A service's full-screen screen is a screen of its own on a phone: while it is up, the back
// key is its, and the game beneath does not hear it. Put on the screen's root; `onBack` (when
// set) is what the key does there, else the key is only kept from the game.
#include <functional>

#include "engine/scene/behaviour.h"

namespace engine {
class EventSystem;
}

namespace services {

class BackKeyHolder : public engine::Behaviour {
 public:
  std::function<void()> onBack;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // The listener on the event system it was added to (removed only while that system is still
  // the current one: a scene's teardown may have taken it first).
  int listener_ = -1;
  engine::EventSystem* events_ = nullptr;
};

}  // namespace services
