#include "core/play/game_store.h"

#include <utility>

namespace core {
namespace {

GameStore Defaults() {
  GameStore s;
  s.getGameState = [] { return int(GameState::UnStart); };
  s.setGameState = [](GameState) {};
  s.getGameDifficulty = [] { return 0; };
  s.setGameDifficulty = [](int) {};
  s.saveGame = [] { return false; };
  s.loadGame = [](GameLogic&) { return false; };
  return s;
}

GameStore& Installed() {
  static GameStore store = Defaults();
  return store;
}

template <class F>
void Take(F& slot, F& given) {
  if (given) slot = std::move(given);
}

}  // namespace

void InstallGameStore(GameStore store) {
  GameStore& s = Installed();
  s = Defaults();
  Take(s.getGameState, store.getGameState);
  Take(s.setGameState, store.setGameState);
  Take(s.getGameDifficulty, store.getGameDifficulty);
  Take(s.setGameDifficulty, store.setGameDifficulty);
  Take(s.saveGame, store.saveGame);
  Take(s.loadGame, store.loadGame);
}

void ResetGameStore() { Installed() = Defaults(); }

const GameStore& GetGameStore() { return Installed(); }

}  // namespace core
