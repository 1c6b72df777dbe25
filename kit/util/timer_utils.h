#pragma once
// Unix time and calendar-day arithmetic over the engine's wall clock (tests fix it).
#include <cstdint>
#include <string>

#include "engine/core/wall_clock.h"

namespace kit {

class TimerUtils {
 public:
  using DateTime = engine::LocalDateTime;

  // 1 January 1970, 00:00:00 UTC, in Unix seconds.
  static constexpr int64_t unixEpoch = 0;
  static constexpr int SECONDS_PER_MINUTE = 60;
  static constexpr int SECONDS_PER_HOUR = 3600;
  static constexpr int HOURS_PER_DAY = 24;
  static constexpr int64_t SECONDS_PER_DAY = 86400;

  // whole seconds since the epoch, now (UTC)
  static int64_t GetTimeStamp();
  static int64_t GetUnixTime();

  // the epoch plus the seconds, in local time; the short form is that date at 00:00
  static DateTime UnixTimeStampToDateTime(double seconds);
  static DateTime UnixTimeStampToShortDateTime(double seconds);
  // whole seconds from the epoch to the date-time, its clock value taken as is
  static int64_t DateTimeToUnixTimeStamp(const DateTime& dateTime);

  // calendar days from the date of `from` to the date of `to` (negative when `to` is earlier)
  static int CompareIntervalDays(const DateTime& from, const DateTime& to);
  static bool IsDateTimeIntervalDays(const DateTime& from, const DateTime& to, int days);

  // "hh:mm:ss" when the hours of the day are not 0, else "mm:ss"; whole days are dropped
  static std::string FormatTime(int64_t seconds);

  // days since 1970-01-01 of a calendar date (proleptic Gregorian)
  static int64_t DaysFromCivil(int year, int month, int day);
};

}  // namespace kit
