#pragma once
// Game events for the kit's analytics. Plain events go to the kit's analytics fan-out; the level
// and login reports keep their final signatures and send nothing yet.
#include <cstdint>
#include <string_view>

namespace app {

class MyGameAnalytics {
 public:
  static void Init();
  static void LogEvent(std::string_view name);
  static void LogEvent(std::string_view name, std::string_view value);
  // type: the GameType value; code: the level code; suit: 1, 2 or 4
  static void LogLevelStart(int type, int code, int suit);
  static void LogLevelReplay(int type, int code, int suit);
  static void LogLevelComplete(int type, int code, int suit, int steps, int score, int64_t time);
  static void LogEventDayLogin();
};

}  // namespace app
