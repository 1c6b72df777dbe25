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

  // Also makes sure the file writer runs for the data folder.
  void Initialize();
  bool initialized() const { return initialized_; }

  void LogEvent(std::string_view name);
  void LogEvent(std::string_view name, Params params);
  void LogPurchase(Params params);

 private:
  bool initialized_ = false;
};

// The file writer of the run's data folder: started by either service's Initialize (none for
// a memory-only run), flushed on demand, and stopped (after writing everything) at exit.
void EnsureAnalyticsFiles();
void FlushAnalyticsFiles();
void StopAnalyticsFiles();

}  // namespace services
