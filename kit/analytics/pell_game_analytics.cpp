#include "kit/analytics/pell_game_analytics.h"

namespace kit {
PellGameAnalytics::PellGameAnalytics() { Init(); }
void PellGameAnalytics::Init() {}
bool PellGameAnalytics::LogFirstGameStart() { return false; }
int PellGameAnalytics::LogEventGameComplete() { return gameCompleteTimes_; }
void PellGameAnalytics::LogEventDayLogin() {}
std::string PellGameAnalytics::LevelIndexKey(int) { return {}; }
std::string PellGameAnalytics::LevelIndexKey(int, std::string_view) { return {}; }
std::string PellGameAnalytics::LevelGroupKey(int, std::string_view) { return {}; }
std::string PellGameAnalytics::MainLevelGroupKey(int) { return {}; }
std::string PellGameAnalytics::DailyLevelGroupKey(int) { return {}; }
int PellGameAnalytics::LevelGroup(int) { return 1; }
}  // namespace kit
