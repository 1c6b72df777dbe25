#pragma once
// What the screens may ask of the flow director, what they may ask it to do when a won game's
// dialog closes, and the clock hold of a screen over the table. Screens include this, never the
// director itself, and never write the game's state on their own.
#include "core/play/game_state.h"

namespace app {

class GameStatus {
 public:
  virtual ~GameStatus() = default;

  // A game is started or being played.
  virtual bool CanReplayGame() const = 0;
  // The board deals or carries a run off.
  virtual bool IsAutoPlay() const = 0;
  virtual core::GameState GetGameState() const = 0;

  // The won game's result has been seen: the score shown goes back to zero.
  virtual void ClearShownScore() = 0;
  // The won game is left for another: it counts as not started any more.
  virtual void LeaveWonGame() = 0;
  // While a screen covers the table the game clock counts nothing; holds are counted.
  virtual void HoldClock(bool held) = 0;

  // The flow director of the run, or null outside a game scene.
  static GameStatus* Current();
  // Shortcuts that read false without a game scene.
  static bool CanReplay() { return Current() && Current()->CanReplayGame(); }
  static bool BoardBusy() { return Current() && Current()->IsAutoPlay(); }
};

}  // namespace app
