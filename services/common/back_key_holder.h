#pragma once
// A service's full-screen screen is a screen of its own on a phone: while it is up, the back
// key is its, and the game beneath does not hear it (not even a kit dialog opened after it).
// Put on the screen's root; `onBack` (when set) is what the key does there, else the key is only
// kept from the game.
#include <functional>

#include "engine/input/event_system.h"
#include "engine/scene/behaviour.h"

namespace services {

class BackKeyHolder : public engine::Behaviour {
 public:
  std::function<void()> onBack;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::BackKeyClaim claim_;
};

}  // namespace services
