#pragma once
// One analytics event as a back-end service received it, and where such events go: the
// JSON-lines files in the data folder and, in tests, an in-memory recorder.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace services {

struct AnalyticsRecord {
  using Value = std::variant<std::string, double, int64_t>;
  std::string service;  // "play_events" or "cloud_analytics": the file name's stem
  std::string kind;     // "design", "progression", "business", "dimension", "event", "purchase", "start"
  std::string name;
  std::vector<std::pair<std::string, Value>> params;  // in order
};

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  // Main thread; must not wait on the disk.
  virtual void Write(const AnalyticsRecord& record) = 0;
};

// One line of JSON: {"service":...,"kind":...,"name":...,"params":{...}} (params in order).
std::string ToJsonLine(const AnalyticsRecord& record);

}  // namespace services
