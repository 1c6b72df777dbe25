/*
 * Answers time queries from the system clock and zone, or from a fixed moment and offset held in
 * one mutex-guarded state. Now passes through UnixSeconds and UnixMillis to ToLocal; the mutex is
 * not recursive, so no method holds it while calling another. The conversions look only at the
 * offset, which therefore applies to whatever moment they are given.
 */
#include "engine/core/wall_clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

struct Fixed {
  std::mutex mutex;
  bool on = false;
  int64_t millis = 0;
  std::optional<int> offset;
};

Fixed& State() {
  static Fixed fixed;
  return fixed;
}

LocalDateTime FromTm(const std::tm& t) {
  LocalDateTime d;
  d.year = t.tm_year + 1900;
  d.month = t.tm_mon + 1;
  d.day = t.tm_mday;
  d.hour = t.tm_hour;
  d.minute = t.tm_min;
  d.second = t.tm_sec;
  d.dayOfWeek = t.tm_wday;
  d.dayOfYear = t.tm_yday + 1;
  return d;
}

std::tm ToTm(const LocalDateTime& d) {
  std::tm t{};
  t.tm_year = d.year - 1900;
  t.tm_mon = d.month - 1;
  t.tm_mday = d.day;
  t.tm_hour = d.hour;
  t.tm_min = d.minute;
  t.tm_sec = d.second;
  // Negative leaves it to mktime to find out whether daylight saving applies on that date.
  t.tm_isdst = -1;
  return t;
}

}  // namespace

int64_t WallClock::UnixMillis() {
  Fixed& s = State();
  {
    std::lock_guard lock(s.mutex);
    if (s.on) return s.millis;
  }
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t WallClock::UnixSeconds() {
  int64_t ms = UnixMillis();
  // Rounds down before 1970 too: -1 ms gives -(1000 / 1000) = -1, where plain division would give
  // 0.
  return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

LocalDateTime WallClock::Now() { return ToLocal(UnixSeconds()); }

LocalDateTime WallClock::ToLocal(int64_t unixSeconds) {
  std::optional<int> offset;
  {
    std::lock_guard lock(State().mutex);
    offset = State().offset;
  }
  std::tm t{};
  if (offset) {
    // Shifted and then read as UTC: second 0 with offset 3600 comes out as 01:00.
    std::time_t shifted = static_cast<std::time_t>(unixSeconds + *offset);
    gmtime_r(&shifted, &t);
  } else {
    std::time_t raw = static_cast<std::time_t>(unixSeconds);
    localtime_r(&raw, &t);
  }
  return FromTm(t);
}

int64_t WallClock::FromLocal(const LocalDateTime& local) {
  std::optional<int> offset;
  {
    std::lock_guard lock(State().mutex);
    offset = State().offset;
  }
  std::tm t = ToTm(local);
  if (offset) {
    t.tm_isdst = 0;
    // The inverse of ToLocal: 01:00 on 1 January 1970 with offset 3600 is 3600 - 3600 = 0.
    return static_cast<int64_t>(timegm(&t)) - *offset;
  }
  return static_cast<int64_t>(std::mktime(&t));
}

void WallClock::SetFixed(int64_t unixSeconds, std::optional<int> utcOffsetSeconds) {
  std::lock_guard lock(State().mutex);
  State().on = true;
  State().millis = unixSeconds * 1000;
  // Leaving the offset out clears an earlier one, so conversions use the system's zone again.
  State().offset = utcOffsetSeconds;
}

void WallClock::Advance(int64_t seconds) {
  std::lock_guard lock(State().mutex);
  if (State().on) State().millis += seconds * 1000;
}

void WallClock::Reset() {
  std::lock_guard lock(State().mutex);
  State().on = false;
  State().millis = 0;
  State().offset.reset();
}

}  // namespace engine
