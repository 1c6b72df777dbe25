#pragma once
// Where the two analytics services send what they receive: the file writer (once a data
// folder is known) and any sink a test adds.
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/singleton.h"
#include "services/analytics/analytics_record.h"

namespace services {

class AnalyticsOutputs : public engine::Singleton<AnalyticsOutputs> {
 public:
  void Add(std::shared_ptr<AnalyticsSink> sink);
  void Remove(const std::shared_ptr<AnalyticsSink>& sink);
  void Clear();
  void Write(const AnalyticsRecord& record) const;

 private:
  std::vector<std::shared_ptr<AnalyticsSink>> sinks_;
};

}  // namespace services
