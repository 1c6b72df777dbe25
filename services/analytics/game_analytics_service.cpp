/*
 * Accepts the analytics calls and discards them: Initialize only raises the flag, and the event
 * methods have empty bodies, so nothing is recorded, queued or written, whatever the arguments.
 */
#include "services/analytics/game_analytics_service.h"

namespace services {
void GameAnalyticsService::Initialize() { initialized_ = true; }
void GameAnalyticsService::NewDesignEvent(std::string_view) {}
void GameAnalyticsService::NewDesignEvent(std::string_view, double) {}
void GameAnalyticsService::NewProgressionEvent(ProgressionStatus, const std::optional<std::string>&,
                                               const std::optional<std::string>&, std::optional<int>) {}
void GameAnalyticsService::NewBusinessEvent(std::string_view, int, std::string_view, std::string_view,
                                            std::string_view, std::string_view, const std::optional<std::string>&) {}
void GameAnalyticsService::SetCustomDimension(int, std::string_view) {}
}  // namespace services
