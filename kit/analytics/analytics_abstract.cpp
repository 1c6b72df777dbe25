#include "kit/analytics/analytics_abstract.h"

namespace kit {

std::string_view AnalyticsModeName(AnalyticsAbstract::Mode mode) {
  switch (mode) {
    case AnalyticsAbstract::Mode::Undefine: return "Undefine";
    case AnalyticsAbstract::Mode::GA: return "GA";
    case AnalyticsAbstract::Mode::Cloud: return "Cloud";
  }
  return "?";
}

}  // namespace kit
