#pragma once
// Game events for the kit's analytics, with named parameters, and the once-only retention
// events: the first game, milestones of completed games and day-N logins.
#include <cstdint>
#include <string_view>

namespace app {

class MyGameAnalytics {
 public:
  // stored keys of the bookkeeping
  static constexpr std::string_view LastGameCompleteKey = "LastGameComplete";
  static constexpr std::string_view FirstGameLoginKey = "FirstGameLogin";

  static void Init();
  static void LogEvent(std::string_view name);
  static void LogEvent(std::string_view name, std::string_view value);
  // type: the GameType value; code: the level code; suit: 1, 2 or 4; time in seconds
  static void LogLevelStart(int type, int code, int suit);
  static void LogLevelReplay(int type, int code, int suit);
  static void LogLevelComplete(int type, int code, int suit, int steps, int score, int64_t time);
  static void LogEventDayLogin();

  static void LogFirstGameStart();
  static void LogGameCompleteMilestone();
  static void SaveGameCompleteTimes();
  static void LogOnceWithPlayTime(std::string_view name);
  static void LogOnce(std::string_view name, int64_t number);
  // The day-N event of d whole days since the first game; empty for none.
  static std::string_view DayLoginEvent(int days);

  static bool isFirstPlayer();
  static int gameCompleteTimes();
  static int64_t firstLoginTime();
  // Back to a fresh run (joined to the process reset).
  static void Reset();
};

}  // namespace app
