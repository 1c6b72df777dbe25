#pragma once
// One snapshot of the running game in the stored settings, under the "GameData_" keys.
// Everything is set first and flushed once; a read checks the whole snapshot and gives
// nothing when any part of it is missing or damaged.
#include <optional>
#include <string>
#include <vector>

#include "core/play/game_state.h"
#include "core/play/record_list.h"
#include "engine/core/wall_clock.h"

namespace core {

struct GameSaveData {
  // stored keys
  static constexpr const char* KEY_STACKS = "GameData_Stacks";
  static constexpr const char* KEY_CARD_STATE = "GameData_CardState";
  static constexpr const char* KEY_RANDOM_CARDS = "GameData_RandomCards";
  static constexpr const char* KEY_RECORDS = "GameData_Records";
  static constexpr const char* KEY_WIN = "GameData_Win";
  static constexpr const char* KEY_SCORE = "GameData_Score";
  static constexpr const char* KEY_STEP = "GameData_Step";
  static constexpr const char* KEY_TIME = "GameData_Time";
  static constexpr const char* KEY_DATE = "GameData_Date";
  static constexpr const char* KEY_TYPE = "GameData_Type";
  static constexpr const char* KEY_LEVEL_CODE = "GameData_LevelCode";
  // the suit count the snapshot was dealt with, kept with the snapshot itself
  static constexpr const char* KEY_SAVE_DIFFICULTY = "GameData_SaveDifficulty";
  static constexpr const char* LOG_TAG = "[GameSaveData] ";
  static constexpr int STACK_COUNT = 23;
  static constexpr int CARD_COUNT = 104;

  bool isWin = false;
  int score = 0;
  int step = 0;
  std::optional<std::string> time;
  int levelCode = 0;
  engine::LocalDateTime date = ZeroDate();
  GameType type = GameType::Normal;
  int difficulty = 0;  // 0: not stored (older snapshots)
  std::vector<std::vector<int>> stacks;
  std::vector<int> cardState;
  std::vector<int> randomCards;
  std::vector<RecordSaveData> records;

  // Writes the snapshot; nothing when it has no deal, no card states or no stacks.
  bool Save() const;
  // The stored snapshot, or nothing (logged) when there is none or it is damaged.
  static std::optional<GameSaveData> Load();

  // the date as stored: "MM/dd/yyyy", whatever the locale
  static std::string FormatDate(const engine::LocalDateTime& date);
  static std::optional<engine::LocalDateTime> ParseDate(const std::string& text);
  // the zero date (first day of year 1): a snapshot without a date
  static engine::LocalDateTime ZeroDate();
};

}  // namespace core
