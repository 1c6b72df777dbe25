#pragma once
// Makes the saved game (GameSaveHelper) the store the game logic keeps the running game in
// (GameStore). Called once at start-up, before the board is built.
namespace core {

void InstallSavedGameStore();

}  // namespace core
