#pragma once
// The cloud analytics service: named events with text and number parameters, in order, and
// its predefined purchase event. Writes to "cloud_analytics.jsonl".
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/singleton.h"
#include "services/analytics/analytics_record.h"

namespace services {

class CloudAnalyticsService : public engine::Singleton<CloudAnalyticsService> {
 public:
  static constexpr const char* SERVICE = "cloud_analytics";
  static constexpr const char* PURCHASE_EVENT = "purchase";
  using Params = std::vector<std::pair<std::string, AnalyticsRecord::Value>>;

  void LogEvent(std::string_view name);
  void LogEvent(std::string_view name, Params params);
  void LogPurchase(Params params);
};

// Starts the file writer for the run's data folder when there is one and it is not running;
// both services call it. Flushes and stops it at exit or when called with stop = true.
void EnsureAnalyticsFiles();
void StopAnalyticsFiles();

}  // namespace services
