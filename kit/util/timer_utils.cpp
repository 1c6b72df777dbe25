#include "kit/util/timer_utils.h"

namespace kit {
int64_t TimerUtils::GetTimeStamp() { return 0; }
int64_t TimerUtils::GetUnixTime() { return 0; }
TimerUtils::DateTime TimerUtils::UnixTimeStampToDateTime(double) { return {}; }
TimerUtils::DateTime TimerUtils::UnixTimeStampToShortDateTime(double) { return {}; }
int64_t TimerUtils::DateTimeToUnixTimeStamp(const DateTime&) { return 0; }
int TimerUtils::CompareIntervalDays(const DateTime&, const DateTime&) { return 0; }
bool TimerUtils::IsDateTimeIntervalDays(const DateTime&, const DateTime&, int) { return false; }
std::string TimerUtils::FormatTime(int64_t) { return {}; }
int64_t TimerUtils::DaysFromCivil(int, int, int) { return 0; }
}  // namespace kit
