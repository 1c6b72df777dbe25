#pragma once
// Saves and reads the running game, and keeps the game state and the running game's suit
// count under keys of their own (each flushed at once, or with the rest of its step inside an
// engine::Prefs::Batch), which others read at any time.
#include <cstdint>
#include <optional>

#include "core/play/game_state.h"
#include "core/save/game_save_data.h"

namespace core {

class GameSaveHelper {
 public:
  static constexpr const char* KEY_STATE = "GameData_State";
  static constexpr const char* KEY_DIFFICULTY = "GameData_Difficulty";

  // A snapshot of the shared game state, written and flushed.
  static bool SaveGame();
  // A digest of what SaveGame and the game state would store, the clock left out: it changes
  // with every move, undo, flip, deal and change of state, so a save is due when it differs
  // from the one taken at the last save. Cheap enough for every frame.
  static uint64_t ContentStamp();
  // The stored snapshot, or nothing when no usable saved game exists.
  static std::optional<GameSaveData> LoadGame();

  static int GetGameState();
  static void SetGameState(GameState state);
  static int GetGameDifficulty();
  // the suit count of the current settings
  static void SetGameDifficulty();
  static void SetGameDifficulty(int suits);
};

}  // namespace core
