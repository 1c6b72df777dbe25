#include "app/glue/my_game_analytics.h"

#include "kit/analytics/analytics_manager.h"

namespace app {

void MyGameAnalytics::Init() {}
void MyGameAnalytics::LogEvent(std::string_view name) { LogEvent(name, ""); }
void MyGameAnalytics::LogEvent(std::string_view name, std::string_view value) {
  kit::AnalyticsManager::Instance().OnEvent(name, value);
}
void MyGameAnalytics::LogLevelStart(int, int, int) {}
void MyGameAnalytics::LogLevelReplay(int, int, int) {}
void MyGameAnalytics::LogLevelComplete(int, int, int, int, int, int64_t) {}
void MyGameAnalytics::LogEventDayLogin() {}

}  // namespace app
