#pragma once
// Where the game logic keeps the running game between launches: its state and suit count
// under keys of their own, the snapshot of the table, and the restore of that snapshot. The
// saved game (core/save, InstallSavedGameStore) fills this in at start-up; until then (and
// after a reset) nothing is kept: the state reads UnStart, the suit count 0, and nothing is
// saved or restored.
#include <functional>

#include "core/play/game_state.h"

namespace core {

class GameLogic;

struct GameStore {
  std::function<int()> getGameState;
  std::function<void(GameState state)> setGameState;  // written and flushed at once
  std::function<int()> getGameDifficulty;
  std::function<void(int suits)> setGameDifficulty;   // written and flushed at once
  std::function<bool()> saveGame;                     // a snapshot of the table, written and flushed
  // Puts the saved game onto the table and into `logic`; false when there is no usable one.
  std::function<bool(GameLogic& logic)> loadGame;
};

// Installs the store; members left empty keep their defaults.
void InstallGameStore(GameStore store);
void ResetGameStore();
// Every member is callable.
const GameStore& GetGameStore();

}  // namespace core
