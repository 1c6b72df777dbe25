#include "app/screens/table_cover.h"

#include "app/flow/game_manager.h"
#include "core/play/game_controller.h"

namespace app {

void TableCover::OnEnable() {
  GameManager* gm = GameManager::instance();
  core::GameController* controller = gm ? gm->gameController.Get() : nullptr;
  if (!controller || heldClock_) return;
  controller->HoldClock(true);
  heldClock_ = controller;
}

void TableCover::OnDisable() {
  if (core::GameController* controller = heldClock_.Get()) controller->HoldClock(false);
  heldClock_.Reset();
}

}  // namespace app
