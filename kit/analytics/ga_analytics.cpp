#include "kit/analytics/ga_analytics.h"

namespace kit {
void GaAnalytics::Init() { enabled = true; }
void GaAnalytics::OnEvent(std::string_view) {}
void GaAnalytics::OnEvent(std::string_view, float) {}
void GaAnalytics::OnEvent(std::string_view, const Values&) {}
void GaAnalytics::OnAdEvent(std::string_view, std::string_view, std::string_view) {}
void GaAnalytics::OnRecommendEvent(std::string_view, std::string_view) {}
void GaAnalytics::OnBusinessEvent(std::string_view, std::string_view, int, float, std::string_view) {}
void GaAnalytics::StartLevel(const Level&, const Level&) {}
void GaAnalytics::FailLevel(const Level&, const Level&) {}
void GaAnalytics::FinishLevel(const Level&, const Level&) {}
void GaAnalytics::FinishLevel(const Level&, const Level&, int) {}
void GaAnalytics::SetCustomDimension01(std::string_view) {}
void GaAnalytics::SetCustomDimension02(std::string_view) {}
void GaAnalytics::SetCustomDimension03(std::string_view) {}
std::string GaAnalytics::DesignEventName(std::string_view name, const Values&) { return std::string(name); }
int GaAnalytics::BusinessAmount(float) { return 0; }
}  // namespace kit
