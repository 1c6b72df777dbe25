/*
 * Keeps the daily scores as one array per calendar month, cached in memory and stored as JSON text
 * in the preferences. Access to a single day goes through Entry, which refuses impossible dates,
 * and on to GetMonth, which loads, mends and caches the month when it is first asked for. An entry
 * of 0 means unsolved. SetTodayScore changes the cached month, stores it and keeps the crown total
 * in step.
 */
#include "app/records/data_daily.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/settings/prefs_key.h"
#include "engine/log/log.h"
#include "engine/prefs/stored_numbers.h"
#include "kit/util/pell_player_prefs.h"

namespace app {
namespace {

using kit::PellPlayerPrefs;

std::string ToJson(const DataDaily::Month& days) { return nlohmann::json(days).dump(); }

// The stored month, mended where it is damaged: missing days are padded with 0, extra entries
// dropped, and entries that are not a score >= 0 read as unsolved.
DataDaily::Month ReadMonth(const std::string& key, const std::string& text, bool& mended) {
  DataDaily::Month days{};
  mended = false;
  const auto j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, unparsable text gives a discarded value, which is not an array either, so
  // this one test covers broken text and valid JSON of another kind.
  if (!j.is_array()) {
    mended = true;
    engine::Log::Warning("DataDaily: " + key + " unreadable; the month starts unsolved");
    return days;
  }
  if (j.size() != days.size()) {
    mended = true;
    engine::Log::Warning("DataDaily: " + key + " holds " + std::to_string(j.size()) + " days instead of " +
                         std::to_string(days.size()) + "; padded or cut");
  }
  // Stops at the shorter length: missing days keep their 0 and surplus entries are ignored.
  for (size_t i = 0; i < std::min(days.size(), j.size()); ++i) {
    // The type is tested first because reading a number from another kind of value throws. The
    // range is checked in the wider type, so 3000000000 is refused instead of being cut down to an
    // int.
    if (j[i].is_number_integer() && j[i].get<long long>() >= 0 && j[i].get<long long>() <= std::numeric_limits<int>::max()) {
      days[i] = j[i].get<int>();
    } else {
      mended = true;
      engine::Log::Warning("DataDaily: " + key + " day " + std::to_string(i + 1) + " unreadable; unsolved");
    }
  }
  return days;
}

}  // namespace

// Takes the length from the calendar, leap years included: February 2024 gives 29. The month has
// to be 1 to 12, which is not checked here.
int DataDaily::DaysInMonth(int year, int month) {
  const std::chrono::year_month_day_last last{std::chrono::year{year} / std::chrono::month{unsigned(month)} /
                                              std::chrono::last};
  return int(unsigned(last.day()));
}

// Counts from Sunday as 0 to Saturday as 6: 1 January 2024, a Monday, gives 1.
int DataDaily::Weekday(int year, int month, int day) {
  const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                                         std::chrono::day{unsigned(day)}};
  return int(std::chrono::weekday{std::chrono::sys_days{date}}.c_encoding());
}

std::string DataDaily::MonthKey(int year, int month) {
  // The month is not padded, so March 2024 ends in _2024_3. Stored months are found by this exact
  // text, and another format would leave them behind.
  return fmt::format("{0}_{1}_{2}", PrefsKey::Player_Daily_Month, year, month);
}

void DataDaily::Load() {
  totalCrown_ = PellPlayerPrefs::GetInt(PrefsKey::Player_Daily_TotoalCrown, 0);
  // Only the total and the shown month are set here. Months already cached stay, and others are
  // read on demand.
  showingMonth = 0;
  showingYear = 0;
}

DataDaily::Month& DataDaily::GetMonth(int year, int month) {
  const std::string key = MonthKey(year, month);
  if (const auto it = months_.find(key); it != months_.end()) return it->second;
  const std::string text = PellPlayerPrefs::GetString(key, "");
  Month days{};
  if (text.empty()) {
    // Even a plain read stores a month of zeros when none exists yet.
    PellPlayerPrefs::SaveString(key, ToJson(days));
  } else {
    bool mended = false;
    days = ReadMonth(key, text, mended);
    if (mended) PellPlayerPrefs::SaveString(key, ToJson(days));
  }
  // The reference leads into the cache, so a change made through it is seen by later reads but
  // reaches storage only when the caller saves it.
  return months_.emplace(key, days).first->second;
}

int* DataDaily::Entry(int year, int month, int day) {
  // The day is checked against the array's length, not against the length of that particular
  // month.
  if (month < 1 || month > MONTHS_PER_YEAR || day < 1 || day > MONTH_ENTRIES) {
    engine::Log::Warning(fmt::format("DataDaily: no calendar day {0}-{1}-{2}", year, month, day));
    return nullptr;
  }
  return &GetMonth(year, month)[size_t(day - 1)];
}

bool DataDaily::Solved(int year, int month, int day) {
  const int* entry = Entry(year, month, day);
  return entry && *entry != 0;
}

int DataDaily::GetScore(int year, int month, int day) {
  const int* entry = Entry(year, month, day);
  return entry ? *entry : 0;
}

int DataDaily::GetCompleteCount(int year, int month) {
  // GetMonth does not check its month, so without this test a bad one would be cached and stored
  // under a key of its own.
  if (month < 1 || month > MONTHS_PER_YEAR) return 0;
  const Month& days = GetMonth(year, month);
  return int(std::count_if(days.begin(), days.end(), [](int score) { return score > 0; }));
}

void DataDaily::SetTodayScore(int year, int month, int day, int score) {
  int* entry = Entry(year, month, day);
  if (!entry) return;
  // The crown is added only on the first solve. Solving the day again replaces the score, even
  // with a lower one, and leaves the total alone.
  if (*entry == 0) {
    totalCrown_ = engine::SaturatingAdd(totalCrown_, 1);
    PellPlayerPrefs::SetInt(PrefsKey::Player_Daily_TotoalCrown, totalCrown_);
  }
  *entry = std::max(score, MIN_SOLVED_SCORE);
  // GetMonth returns the same cached array that the entry points into, so the new score is in the
  // text. Both values are set before the single Save.
  PellPlayerPrefs::SetString(MonthKey(year, month), ToJson(GetMonth(year, month)));
  PellPlayerPrefs::Save();
}

}  // namespace app
