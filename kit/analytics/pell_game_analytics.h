#pragma once
// A game's retention milestones, each reported once: the first game start, the first and the
// n-th completed game, and the login on the 2nd to 90th day after the first start; plus the
// fixed key formats for naming levels. The memory that a milestone was sent is a stored bool
// named like the event.
#include <string>
#include <string_view>

#include "engine/core/wall_clock.h"
#include "kit/analytics/event_define.h"

namespace kit {

class PellGameAnalytics {
 public:
  static constexpr std::string_view LastGameCompleteKey = "LastGameComplete";
  static constexpr std::string_view FirstGameLoginKey = "FirstGameLogin";
  // stored under the event's own name, as every once-only event
  static constexpr std::string_view FirstGameStartKey = EventDefine::First_Game_Start;
  static constexpr std::string_view LEVEL_INDEX_FORMAT = "L{0:D5}";
  static constexpr std::string_view MAIN_LEVEL_GROUP_FORMAT = "MainLevel_{0:D2}";
  static constexpr std::string_view DAILY_LEVEL_GROUP_FORMAT = "DailyLevel_{0:D2}";
  static constexpr int LEVELS_PER_GROUP = 500;

  PellGameAnalytics();

  void Init();
  bool LogFirstGameStart();
  int LogEventGameComplete();
  void LogEventDayLogin();
  int GetLastGameComplete() const { return gameCompleteTimes_; }

  bool firstGameStarted() const { return firstGameStarted_; }
  const engine::LocalDateTime& firstLoginDate() const { return firstLoginDate_; }

  // keys; formats take "{0}" or "{0:Dn}" (at least n digits, zero-padded)
  static std::string LevelIndexKey(int index);
  static std::string LevelIndexKey(int index, std::string_view format);
  static std::string LevelGroupKey(int index, std::string_view format);
  static std::string MainLevelGroupKey(int index);
  static std::string DailyLevelGroupKey(int index);
  static int LevelGroup(int index);

 private:
  static engine::LocalDateTime GetFirstLoginDate();
  void SaveGameCompleteTimes();
  static bool SendOnce(std::string_view key);
  static void LogDayLoginOnce(std::string_view event, int day);

  int gameCompleteTimes_ = 0;
  bool firstGameStarted_ = false;
  engine::LocalDateTime firstLoginDate_;
};

}  // namespace kit
