#include "kit/analytics/analytics_manager.h"

namespace kit {
AnalyticsManager::AnalyticsManager() = default;
AnalyticsManager::~AnalyticsManager() = default;
void AnalyticsManager::Init(std::optional<std::vector<BackEnd>>) {}
void AnalyticsManager::OnEvent(std::string_view, Mode) {}
void AnalyticsManager::OnEvent(std::string_view, std::string_view, Mode) {}
void AnalyticsManager::OnEvent(std::string_view, const Values&, Mode) {}
void AnalyticsManager::OnEvent(std::string_view, float, Mode) {}
void AnalyticsManager::OnAdRecommendEvent(std::string_view, std::string_view) {}
void AnalyticsManager::SetCustomDimension01(std::string_view, bool) {}
void AnalyticsManager::SetCustomDimension02(std::string_view, bool) {}
void AnalyticsManager::SetCustomDimension03(std::string_view, bool) {}
void AnalyticsManager::StartLevel(std::string_view) {}
void AnalyticsManager::StartLevel(std::string_view, std::string_view) {}
void AnalyticsManager::FailLevel(std::string_view) {}
void AnalyticsManager::FailLevel(std::string_view, std::string_view) {}
void AnalyticsManager::FinishLevel(std::string_view) {}
void AnalyticsManager::FinishLevel(std::string_view, std::string_view) {}
void AnalyticsManager::FinishLevel(std::string_view, int) {}
void AnalyticsManager::FinishLevel(std::string_view, std::string_view, int) {}
void AnalyticsManager::BusinessEvent(std::string_view, std::string_view, int, float, std::string_view) {}
void AnalyticsManager::LogGameTimeSpan() {}
void AnalyticsManager::OnAdSdkEvent(std::string_view, int, std::string_view) {}
void AnalyticsManager::OnAdSdkError(int) {}
void AnalyticsManager::OnApplicationPause(bool) {}
}  // namespace kit
