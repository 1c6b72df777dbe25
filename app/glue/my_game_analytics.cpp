/*
 * Sends level events with named values and decides when the once-only events are due. The
 * bookkeeping is a copy for this run: Init loads the first-player flag and the completed count
 * from the stored preferences, and Reset puts back the defaults. The first level start stores the
 * time and the First_Game_Start flag, and milestones and day logins stay silent until that flag is
 * set. Init has to run before a completion is logged, or counting starts from 0 and the stored
 * count is overwritten.
 */
#include "app/glue/my_game_analytics.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>

#include "app/glue/analytics_key.h"
#include "app/records/player_manager.h"
#include "core/res/tr_tools.h"
#include "engine/core/singletons.h"
#include "kit/analytics/analytics_manager.h"
#include "kit/util/pell_log.h"
#include "kit/util/pell_player_prefs.h"
#include "kit/util/timer_utils.h"

namespace app {
namespace {

using kit::PellPlayerPrefs;

struct Bookkeeping {
  bool isFirstPlayer = true;
  int gameCompleteTimes = 0;
  // Stays 0 until a first game starts in this run, since Init does not load it. The day logins
  // read the stored text instead.
  int64_t firstLoginTime = 0;
};

// Built on first use, so it does not depend on the order in which globals are initialised.
Bookkeeping& State() {
  static Bookkeeping state;
  return state;
}

// The variable exists for its initialiser, which registers Reset during static initialisation.
[[maybe_unused]] const bool joined = engine::Singletons::JoinForRun(&MyGameAnalytics::Reset);

// milestones: completed games before this one -> event
struct Milestone {
  int before;
  std::string_view event;
};
// Compared with the count before the current game is added: 4 games already completed means this
// one is the fifth.
constexpr Milestone MILESTONES[] = {{0, AnalyticsKey::First_Game_Complete},
                                    {1, AnalyticsKey::Second_Game_Complete},
                                    {2, AnalyticsKey::Third_Game_Complete},
                                    {4, AnalyticsKey::Fifth_Game_Complete},
                                    {9, AnalyticsKey::Tenth_Game_Complete}};

// day-N logins: the last day count of each bucket -> event
struct DayBucket {
  int upTo;
  std::string_view event;
};
constexpr int DAY_BUCKET_UNBOUNDED = std::numeric_limits<int>::max();
// The bounds must stay in rising order because the first match wins. Each bucket ends one day
// short of the next event's day: day 14 is 13 days after the first, so 6 to 12 days give
// Day7_login and 13 to 28 give Day14_login.
constexpr DayBucket DAY_BUCKETS[] = {{1, AnalyticsKey::Day2_login},   {2, AnalyticsKey::Day3_login},
                                     {3, AnalyticsKey::Day4_login},   {4, AnalyticsKey::Day5_login},
                                     {5, AnalyticsKey::Day6_login},   {12, AnalyticsKey::Day7_login},
                                     {28, AnalyticsKey::Day14_login}, {58, AnalyticsKey::Day30_login},
                                     {88, AnalyticsKey::Day60_login}, {DAY_BUCKET_UNBOUNDED, AnalyticsKey::Day90_login}};

int PlayTime() { return PlayerManager::Instance().PlayTime(); }

void SendLevelEvent(std::string_view name, kit::AnalyticsManager::Values values) {
  kit::AnalyticsManager::Instance().OnEvent(name, values);
}

kit::AnalyticsManager::Values LevelValues(int type, int code, int suit) {
  return {{"Type", std::to_string(type)}, {"Code", std::to_string(code)}, {"Suit", std::to_string(suit)}};
}

// "FirstGameLogin" as 64-bit seconds: decimal text with blanks around it, or an integer kept
// by an older build; anything else is none.
std::optional<int64_t> StoredFirstLogin() {
  if (!PellPlayerPrefs::HasKey(MyGameAnalytics::FirstGameLoginKey)) return std::nullopt;
  std::string text = PellPlayerPrefs::GetString(MyGameAnalytics::FirstGameLoginKey, "");
  const size_t begin = text.find_first_not_of(" \t");
  const size_t end = text.find_last_not_of(" \t");
  // Text that is empty or blank leads to a second try as an integer, where 0 or a negative number
  // counts as none.
  if (begin == std::string::npos) {
    const int stored = PellPlayerPrefs::GetInt(MyGameAnalytics::FirstGameLoginKey, 0);
    return stored > 0 ? std::optional<int64_t>(stored) : std::nullopt;
  }
  int64_t value = 0;
  const char* first = text.data() + begin;
  // The found end is the index of the last kept character, so one is added to point past it. For "
  // 1700 " the range runs from offset 1 to offset 5.
  const char* last = text.data() + end + 1;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  // The whole range has to be consumed: "1700x" stops at the x and is refused, and so is a number
  // too large for 64 bits.
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}

}  // namespace

bool MyGameAnalytics::isFirstPlayer() { return State().isFirstPlayer; }
int MyGameAnalytics::gameCompleteTimes() { return State().gameCompleteTimes; }
int64_t MyGameAnalytics::firstLoginTime() { return State().firstLoginTime; }
void MyGameAnalytics::Reset() { State() = Bookkeeping{}; }

void MyGameAnalytics::Init() {
  Bookkeeping& s = State();
  s.isFirstPlayer = PellPlayerPrefs::GetBool(AnalyticsKey::IsFirstPlayer, true);
  s.gameCompleteTimes = PellPlayerPrefs::GetInt(LastGameCompleteKey, 0);
  // A play count above 0 shows that this player has played before, so the flag is lowered and
  // saved, and no first-game event is sent for them.
  if (s.isFirstPlayer && PlayTime() > 0) {
    s.isFirstPlayer = false;
    PellPlayerPrefs::SaveBool(AnalyticsKey::IsFirstPlayer, false);
  }
}

void MyGameAnalytics::LogEvent(std::string_view name) { LogEvent(name, ""); }

void MyGameAnalytics::LogEvent(std::string_view name, std::string_view value) {
  kit::AnalyticsManager::Instance().OnEvent(name, value);
}

void MyGameAnalytics::LogLevelStart(int type, int code, int suit) {
  SendLevelEvent(AnalyticsKey::Level_Start, LevelValues(type, code, suit));
  LogFirstGameStart();
}

void MyGameAnalytics::LogLevelReplay(int type, int code, int suit) {
  SendLevelEvent(AnalyticsKey::Level_Replay, LevelValues(type, code, suit));
}

void MyGameAnalytics::LogLevelComplete(int type, int code, int suit, int steps, int score, int64_t time) {
  kit::AnalyticsManager::Values values = LevelValues(type, code, suit);
  values.Set("Steps", std::to_string(steps));
  values.Set("Score", std::to_string(score));
  values.Set("Time", std::to_string(time));
  SendLevelEvent(AnalyticsKey::Level_Complete, values);
  // The level's own event goes out before any milestone it triggers.
  LogGameCompleteMilestone();
}

void MyGameAnalytics::LogFirstGameStart() {
  Bookkeeping& s = State();
  // Both tests are needed. The steps below lower the first-player flag only in storage, so its
  // copy in memory stays true for the rest of the run, and the stored First_Game_Start flag is
  // what stops a second event.
  if (!s.isFirstPlayer || PellPlayerPrefs::GetBool(AnalyticsKey::First_Game_Start)) return;
  s.firstLoginTime = core::TRTools::UnixTimestamp();
  PellPlayerPrefs::SaveString(FirstGameLoginKey, std::to_string(s.firstLoginTime));
  PellPlayerPrefs::SaveBool(AnalyticsKey::First_Game_Start, true);
  PellPlayerPrefs::SaveBool(AnalyticsKey::IsFirstPlayer, false);
  LogEvent(AnalyticsKey::First_Game_Start, "");
}

void MyGameAnalytics::LogGameCompleteMilestone() {
  if (!PellPlayerPrefs::GetBool(AnalyticsKey::First_Game_Start)) return;
  for (const Milestone& m : MILESTONES) {
    if (m.before == State().gameCompleteTimes) LogOnceWithPlayTime(m.event);
  }
  // The count is raised only after the milestones are checked. With 4 stored, the fifth completion
  // matches the entry for 4, sends Game_Complete_5 and then saves 5.
  SaveGameCompleteTimes();
}

void MyGameAnalytics::SaveGameCompleteTimes() {
  Bookkeeping& s = State();
  ++s.gameCompleteTimes;
  kit::PellLog::Debug("SaveGameCompleteTames : " + std::to_string(s.gameCompleteTimes));
  PellPlayerPrefs::SaveInt(LastGameCompleteKey, s.gameCompleteTimes);
}

void MyGameAnalytics::LogOnceWithPlayTime(std::string_view name) { LogOnce(name, PlayTime()); }

void MyGameAnalytics::LogOnce(std::string_view name, int64_t number) {
  if (PellPlayerPrefs::GetBool(name)) return;
  // The flag is set before the event is sent, so an interruption between the two loses the event
  // instead of repeating it.
  PellPlayerPrefs::SaveBool(name, true);
  LogEvent(name, std::to_string(number));
}

std::string_view MyGameAnalytics::DayLoginEvent(int days) {
  // The first day itself, or a clock set back before it, gives no event.
  if (days <= 0) return {};
  for (const DayBucket& b : DAY_BUCKETS) {
    // For 10 days the buckets up to 5 are passed over and 12 is the first bound that holds, which
    // gives Day7_login.
    if (days <= b.upTo) return b.event;
  }
  return {};
}

void MyGameAnalytics::LogEventDayLogin() {
  if (!PellPlayerPrefs::GetBool(AnalyticsKey::First_Game_Start)) return;
  const int64_t now = core::TRTools::UnixTimestamp();
  // A missing or unreadable first login is replaced by the present time, so the interval is empty
  // and no retention event follows.
  const int64_t first = StoredFirstLogin().value_or(now);
  const kit::TimerUtils::DateTime from = kit::TimerUtils::UnixTimeStampToDateTime(double(first));
  const kit::TimerUtils::DateTime to = kit::TimerUtils::UnixTimeStampToDateTime(double(now));
  const int days = kit::TimerUtils::CompareIntervalDays(from, to);  // logs the comparison
  const std::string_view event = DayLoginEvent(days);
  // The number sent counts the first day as day 1: 10 days later sends Day7_login with 11.
  // Widening before the addition keeps the largest int from overflowing. Buckets passed over
  // between logins are not sent afterwards.
  if (!event.empty()) LogOnce(event, int64_t(days) + 1);
}

}  // namespace app
