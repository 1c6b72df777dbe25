/*
 * Places one hold on the game clock when enabled and gives it back when disabled.
 */
#include "app/screens/table_cover.h"

#include "app/flow/game_status.h"

namespace app {

void TableCover::OnEnable() {
  GameStatus* status = GameStatus::Current();
  // Without a current game no hold is placed, so OnDisable releases none.
  if (!status || holding_) return;
  status->HoldClock(true);
  holding_ = true;
}

void TableCover::OnDisable() {
  if (!holding_) return;
  holding_ = false;
  if (GameStatus* status = GameStatus::Current()) status->HoldClock(false);
}

}  // namespace app
