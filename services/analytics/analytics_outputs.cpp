/*
 * Passes each record to the registered sinks, one after another in the order they were added, on
 * the caller's thread.
 */
#include "services/analytics/analytics_outputs.h"

#include <algorithm>

namespace services {

void AnalyticsOutputs::Add(std::shared_ptr<AnalyticsSink> sink) {
  // Skipping sinks already listed keeps a repeated Add from writing records twice.
  if (sink && std::find(sinks_.begin(), sinks_.end(), sink) == sinks_.end()) sinks_.push_back(std::move(sink));
}

void AnalyticsOutputs::Remove(const std::shared_ptr<AnalyticsSink>& sink) {
  sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
}

void AnalyticsOutputs::Clear() { sinks_.clear(); }

void AnalyticsOutputs::Write(const AnalyticsRecord& record) const {
  for (const auto& sink : sinks_) sink->Write(record);
}

}  // namespace services
