#include "kit/analytics/cloud_analytics.h"

namespace kit {
void CloudAnalytics::Init() { enabled = cloudReady_; }
void CloudAnalytics::OnEvent(std::string_view) {}
void CloudAnalytics::OnEvent(std::string_view, float) {}
void CloudAnalytics::OnEvent(std::string_view, const Values&) {}
void CloudAnalytics::OnAdEvent(std::string_view, std::string_view, std::string_view) {}
void CloudAnalytics::OnRecommendEvent(std::string_view, std::string_view) {}
void CloudAnalytics::OnBusinessEvent(std::string_view, std::string_view, int, float, std::string_view) {}
bool CloudAnalytics::Sendable(std::string_view) const { return false; }
}  // namespace kit
