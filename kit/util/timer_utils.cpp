/*
 * Reads the wall clock, converts between Unix seconds and calendar fields, and formats durations.
 * The calendar work rests on DaysFromCivil: the conversion back to seconds and the day comparison
 * both turn dates into day numbers with it, so neither depends on the local time zone.
 */
#include "kit/util/timer_utils.h"

#include <cmath>

#include <fmt/format.h>

#include "kit/util/pell_log.h"

namespace kit {
namespace {

constexpr int MONTHS_FROM_MARCH = 9;
constexpr int DAYS_PER_ERA = 146097;
constexpr int YEARS_PER_ERA = 400;

std::string DateText(const TimerUtils::DateTime& t) { return fmt::format("{:04}-{:02}-{:02}", t.year, t.month, t.day); }

// "D2": at least two digits, a minus sign in front of negative values
std::string D2(int64_t v) { return v < 0 ? fmt::format("-{:02}", -v) : fmt::format("{:02}", v); }

}  // namespace

int64_t TimerUtils::GetTimeStamp() { return engine::WallClock::UnixSeconds() - unixEpoch; }
int64_t TimerUtils::GetUnixTime() { return GetTimeStamp(); }

TimerUtils::DateTime TimerUtils::UnixTimeStampToDateTime(double seconds) {
  // Floor keeps fractions before the epoch in the right second: -0.5 becomes -1, where a bare cast
  // would give 0.
  return engine::WallClock::ToLocal(unixEpoch + static_cast<int64_t>(std::floor(seconds)));
}

TimerUtils::DateTime TimerUtils::UnixTimeStampToShortDateTime(double seconds) {
  DateTime t = UnixTimeStampToDateTime(seconds);
  t.hour = t.minute = t.second = 0;
  return t;
}

int64_t TimerUtils::DaysFromCivil(int year, int month, int day) {
  // the usual days-from-civil arithmetic over 400-year eras
  const int y = year - (month <= 2 ? 1 : 0);
  // Division truncates towards zero, so negative years are shifted first: year -1 lands in era -1,
  // not 0.
  const int era = (y >= 0 ? y : y - (YEARS_PER_ERA - 1)) / YEARS_PER_ERA;
  const int yoe = y - era * YEARS_PER_ERA;
  // Years start in March here, which puts the leap day last. For 2024-03-01, era is 5, yoe 24, doy
  // 0 and doe 8766, giving 730485 + 8766 - 719468 = 19783.
  const int doy = (153 * (month + (month > 2 ? -3 : MONTHS_FROM_MARCH)) + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<int64_t>(era) * DAYS_PER_ERA + doe - 719468;
}

int64_t TimerUtils::DateTimeToUnixTimeStamp(const DateTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * SECONDS_PER_DAY + int64_t(t.hour) * SECONDS_PER_HOUR +
         int64_t(t.minute) * SECONDS_PER_MINUTE + t.second - unixEpoch;
}

int TimerUtils::CompareIntervalDays(const DateTime& from, const DateTime& to) {
  // Clock fields are ignored: 23:59 to 00:01 the next day counts as 1.
  const int days = static_cast<int>(DaysFromCivil(to.year, to.month, to.day) - DaysFromCivil(from.year, from.month, from.day));
  PellLog::Debug("CompareDateTimeIntervalDays from:" + DateText(from) + ",data:" + DateText(to) +
                 ",days:" + std::to_string(days));
  return days;
}

bool TimerUtils::IsDateTimeIntervalDays(const DateTime& from, const DateTime& to, int days) {
  return CompareIntervalDays(from, to) == days;
}

std::string TimerUtils::FormatTime(int64_t seconds) {
  // 90061 seconds (a day, an hour, a minute and a second) gives "01:01:01"; 86465 gives "01:05".
  const int64_t hours = (seconds / SECONDS_PER_HOUR) % HOURS_PER_DAY;
  const int64_t minutes = (seconds / SECONDS_PER_MINUTE) % SECONDS_PER_MINUTE;
  const int64_t secs = seconds % SECONDS_PER_MINUTE;
  if (hours != 0) return D2(hours) + ":" + D2(minutes) + ":" + D2(secs);
  return D2(minutes) + ":" + D2(secs);
}

}  // namespace kit
