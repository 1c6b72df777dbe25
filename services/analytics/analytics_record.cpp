#include "services/analytics/analytics_record.h"

namespace services {
std::string ToJsonLine(const AnalyticsRecord&) { return "{}"; }
}  // namespace services
