/*
 * Holds the one set of store functions that the game logic calls, starting from defaults that keep
 * nothing.
 */
#include "core/play/game_store.h"

#include <utility>

#include "engine/core/hook_set.h"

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

engine::HookSet<GameStore>& Installed() {
  // Created on the first call, so installing a store does not depend on the order in which other
  // static objects are built.
  static engine::HookSet<GameStore> set(&Defaults);
  return set;
}

}  // namespace

void InstallGameStore(GameStore store) {
  // A member added to GameStore needs a default above and its pointer in this list.
  Installed().Install(std::move(store), &GameStore::getGameState, &GameStore::setGameState,
                      &GameStore::getGameDifficulty, &GameStore::setGameDifficulty, &GameStore::saveGame,
                      &GameStore::loadGame);
}

void ResetGameStore() { Installed().Reset(); }

const GameStore& GetGameStore() { return Installed().Get(); }

}  // namespace core
