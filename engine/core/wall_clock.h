#pragma once
// Calendar time for the parts that care about dates (daily challenge, pacing, notifications).
// Process-wide and injectable: a test fixes it to a moment and a time zone offset.
#include <cstdint>
#include <optional>

namespace engine {

struct LocalDateTime {
  int year = 1970;
  int month = 1;      // 1..12
  int day = 1;        // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int dayOfWeek = 4;  // 0 = Sunday
  int dayOfYear = 1;  // 1..366
};

class WallClock {
 public:
  static int64_t UnixSeconds();
  static int64_t UnixMillis();
  // Local calendar time of now / of a given moment.
  static LocalDateTime Now();
  static LocalDateTime ToLocal(int64_t unixSeconds);
  // Unix seconds of a local calendar time (fields out of range are normalised).
  static int64_t FromLocal(const LocalDateTime& local);

  // tests: freeze the clock at a moment; with an offset, "local" is UTC + offset seconds
  static void SetFixed(int64_t unixSeconds, std::optional<int> utcOffsetSeconds = std::nullopt);
  static void Advance(int64_t seconds);  // moves a fixed clock on
  static void Reset();                   // back to the system clock
};

}  // namespace engine
