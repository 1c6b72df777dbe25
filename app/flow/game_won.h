#pragma once
// The bookkeeping of a won game: the clock stops, the result record is built from the records as
// they were before this game, the day's results and the statistics take the win, the cards leave
// the table for the game-complete dialog, and analytics and the games service hear of it.

namespace core {
class GameController;
}

namespace app {

struct GameWon {
  static void OnGameWon(core::GameController& controller);
};

}  // namespace app
