/*
 * Counts starts and completed games in the stored preferences and reports each milestone through
 * AnalyticsManager once. Init loads the count, the start flag and the first login date; the Log
 * methods then compare against them and write changes back. A once-only flag is saved before its
 * event is sent, and it is stored under the event's own name. Completed games count only after
 * LogFirstGameStart has run, in this run or an earlier one.
 */
#include "kit/analytics/pell_game_analytics.h"

#include <charconv>

#include "kit/analytics/analytics_manager.h"
#include "kit/analytics/event_define.h"
#include "kit/util/pell_log.h"
#include "kit/util/pell_player_prefs.h"
#include "kit/util/timer_utils.h"
#include "kit/util/utils.h"

namespace kit {
namespace {

constexpr std::string_view PLACEHOLDER_OPEN = "{0";
constexpr char DIGITS_FORMAT = 'D';

// "{0}" and "{0:Dn}" filled with the number (at least n digits, zero-padded, sign in front);
// any other text stays as it is.
std::string FormatNumber(std::string_view format, int value) {
  std::string out;
  size_t at = 0;
  while (at < format.size()) {
    const size_t open = format.find(PLACEHOLDER_OPEN, at);
    // With no "{0" left, or no "}" after it, the rest of the text is copied unchanged and the loop
    // ends.
    const size_t close = open == std::string_view::npos ? open : format.find('}', open);
    if (close == std::string_view::npos) {
      out += format.substr(at);
      break;
    }
    out += format.substr(at, open - at);
    // What stands between "{0" and "}": for "L{0:D5}" this is ":D5", which gives width 5 and turns
    // 12 into "L00012". For a plain "{0}" it is empty and the width stays 0.
    const std::string_view pattern = format.substr(open + PLACEHOLDER_OPEN.size(), close - open - PLACEHOLDER_OPEN.size());
    int width = 0;
    if (pattern.size() > 2 && pattern[0] == ':' && (pattern[1] == DIGITS_FORMAT || pattern[1] == 'd')) {
      std::from_chars(pattern.data() + 2, pattern.data() + pattern.size(), width);
    } else if (!pattern.empty()) {
      out += format.substr(open, close - open + 1);  // not a placeholder we fill
      at = close + 1;
      continue;
    }
    // Widened before the sign change, because negating the smallest int would overflow.
    std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : value);
    // The width counts digits only, so -7 with D5 becomes "-00007".
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    if (value < 0) out += '-';
    out += digits;
    at = close + 1;
  }
  return out;
}

// Rows must stay in rising order of lastDays, since LogEventDayLogin takes the first row that
// covers the day.
struct DayEvent {
  int lastDays;  // the event covers days up to and including this number
  std::string_view event;
};

// days since the first start -> the day-N login event
constexpr DayEvent DAY_EVENTS[] = {
    {1, EventDefine::Game_Day_2},   {2, EventDefine::Game_Day_3},   {3, EventDefine::Game_Day_4},
    {4, EventDefine::Game_Day_5},   {5, EventDefine::Game_Day_6},   {12, EventDefine::Game_Day_7},
    {28, EventDefine::Game_Day_14}, {58, EventDefine::Game_Day_30}, {88, EventDefine::Game_Day_60},
};

// A row matches its exact count only; a fourth completed game, for example, sends nothing.
struct CompleteEvent {
  int count;
  std::string_view event;
  bool dimension;  // also set custom dimension 01
};

constexpr CompleteEvent COMPLETE_EVENTS[] = {
    {1, EventDefine::First_Game_Complete, false}, {2, EventDefine::Game_Complete_2, false},
    {3, EventDefine::Game_Complete_3, false},     {5, EventDefine::Game_Complete_5, true},
    {10, EventDefine::Game_Complete_10, true},    {15, EventDefine::Game_Complete_15, true},
    {20, EventDefine::Game_Complete_20, true},    {30, EventDefine::Game_Complete_30, true},
};

}  // namespace

PellGameAnalytics::PellGameAnalytics() { Init(); }

void PellGameAnalytics::Init() {
  gameCompleteTimes_ = PellPlayerPrefs::GetInt(LastGameCompleteKey, 0);
  firstGameStarted_ = PellPlayerPrefs::GetBool(FirstGameStartKey, false);
  firstLoginDate_ = GetFirstLoginDate();
}

// A missing or unreadable stamp counts as a first login now, so the day difference is 0 and
// LogEventDayLogin sends nothing.
engine::LocalDateTime PellGameAnalytics::GetFirstLoginDate() {
  const std::string text = PellPlayerPrefs::GetString(FirstGameLoginKey, "");
  int seconds = 0;
  if (text.empty() || !Utils::TryParseInt(text, seconds)) return engine::WallClock::Now();
  return TimerUtils::UnixTimeStampToDateTime(static_cast<double>(seconds));
}

// Returns true only for the call that reports the start. The stamp written here is read back by
// the next Init; firstLoginDate_ itself is not changed.
bool PellGameAnalytics::LogFirstGameStart() {
  if (firstGameStarted_) return false;
  firstGameStarted_ = true;
  PellPlayerPrefs::SaveBool(FirstGameStartKey, true);
  AnalyticsManager::Instance().OnEvent(EventDefine::First_Game_Start);
  PellPlayerPrefs::SaveString(FirstGameLoginKey, std::to_string(Utils::GetUnixTime()));
  return true;
}

// Saving the flag first means that an interruption in between can lose the event but not send it
// twice.
bool PellGameAnalytics::SendOnce(std::string_view key) {
  if (PellPlayerPrefs::GetBool(key, false)) return false;
  PellPlayerPrefs::SaveBool(key, true);
  AnalyticsManager::Instance().OnEvent(key);
  return true;
}

void PellGameAnalytics::SaveGameCompleteTimes() {
  ++gameCompleteTimes_;
  PellLog::Debug("SaveGameCompleteTimes : " + std::to_string(gameCompleteTimes_));
  PellPlayerPrefs::SaveInt(LastGameCompleteKey, gameCompleteTimes_);
}

// Returns the count after this game, or the unchanged count when no start was logged.
int PellGameAnalytics::LogEventGameComplete() {
  if (!firstGameStarted_) return gameCompleteTimes_;
  SaveGameCompleteTimes();
  for (const CompleteEvent& c : COMPLETE_EVENTS) {
    if (c.count != gameCompleteTimes_) continue;
    SendOnce(c.event);
    // Set even when SendOnce finds the event already sent.
    if (c.dimension) AnalyticsManager::Instance().SetCustomDimension01(c.event, true);
    break;
  }
  return gameCompleteTimes_;
}

// Works like SendOnce but sends the day number as the event's value.
void PellGameAnalytics::LogDayLoginOnce(std::string_view event, int day) {
  if (PellPlayerPrefs::GetBool(event, false)) return;
  PellPlayerPrefs::SaveBool(event, true);
  AnalyticsManager::Instance().OnEvent(event, static_cast<float>(day));
}

// Seven days after the first start falls in the row ending at 12, so "day7_login" goes out with
// the value 8. Later logins in the same row find the flag and send nothing. Beyond 88 days no row
// matches and the day-90 event set before the loop stays.
void PellGameAnalytics::LogEventDayLogin() {
  const int days = TimerUtils::CompareIntervalDays(firstLoginDate_, engine::WallClock::Now());
  if (days <= 0) return;  // today, or the clock went back
  std::string_view event = EventDefine::Game_Day_90;
  for (const DayEvent& d : DAY_EVENTS) {
    if (days <= d.lastDays) {
      event = d.event;
      break;
    }
  }
  LogDayLoginOnce(event, days + 1);
}

// Indexes up to 500, zero and negative ones included, belong to group 1; 750 gives 750 / 500 + 1 =
// 2.
int PellGameAnalytics::LevelGroup(int index) { return index <= LEVELS_PER_GROUP ? 1 : index / LEVELS_PER_GROUP + 1; }

std::string PellGameAnalytics::LevelIndexKey(int index) { return LevelIndexKey(index, LEVEL_INDEX_FORMAT); }
std::string PellGameAnalytics::LevelIndexKey(int index, std::string_view format) { return FormatNumber(format, index); }
// Takes the level's index, not its group: 750 with the main format gives "MainLevel_02".
std::string PellGameAnalytics::LevelGroupKey(int index, std::string_view format) {
  return FormatNumber(format, LevelGroup(index));
}
std::string PellGameAnalytics::MainLevelGroupKey(int index) { return LevelGroupKey(index, MAIN_LEVEL_GROUP_FORMAT); }
std::string PellGameAnalytics::DailyLevelGroupKey(int index) { return LevelGroupKey(index, DAILY_LEVEL_GROUP_FORMAT); }

}  // namespace kit
