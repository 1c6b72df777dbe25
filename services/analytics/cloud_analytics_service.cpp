#include "services/analytics/cloud_analytics_service.h"

namespace services {
void CloudAnalyticsService::LogEvent(std::string_view) {}
void CloudAnalyticsService::LogEvent(std::string_view, Params) {}
void CloudAnalyticsService::LogPurchase(Params) {}
void EnsureAnalyticsFiles() {}
void StopAnalyticsFiles() {}
}  // namespace services
