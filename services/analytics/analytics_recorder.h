#pragma once
// An in-memory sink for tests: keeps every record it is given.
#include <mutex>
#include <string>
#include <vector>

#include "services/analytics/analytics_record.h"

namespace services {

class AnalyticsRecorder : public AnalyticsSink {
 public:
  void Write(const AnalyticsRecord& record) override;
  std::vector<AnalyticsRecord> Records() const;
  // the records of one service, as "kind:name" texts
  std::vector<std::string> Names(const std::string& service) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<AnalyticsRecord> records_;
};

}  // namespace services
