/*
 * Stores records in arrival order, with one mutex guarding every access to the list.
 */
#include "services/analytics/analytics_recorder.h"

namespace services {
void AnalyticsRecorder::Write(const AnalyticsRecord& record) {
  std::lock_guard lock(mutex_);
  records_.push_back(record);
}
// Returns a copy made under the lock, so the caller can read it while Write appends more.
std::vector<AnalyticsRecord> AnalyticsRecorder::Records() const {
  std::lock_guard lock(mutex_);
  return records_;
}
std::vector<std::string> AnalyticsRecorder::Names(const std::string& service) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const auto& r : records_)
    if (r.service == service) out.push_back(r.kind + ":" + r.name);
  return out;
}
void AnalyticsRecorder::Clear() {
  std::lock_guard lock(mutex_);
  records_.clear();
}
}  // namespace services
