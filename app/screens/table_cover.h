#pragma once
// Beside a screen that covers the table (the home screen, the options, the pause box, ...): while
// the screen is up the game clock counts nothing, since the player cannot play.
#include "engine/scene/behaviour.h"

namespace app {

class TableCover : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool holding_ = false;
};

}  // namespace app
