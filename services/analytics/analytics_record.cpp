#include "services/analytics/analytics_record.h"

#include <nlohmann/json.hpp>

namespace services {

std::string ToJsonLine(const AnalyticsRecord& record) {
  nlohmann::ordered_json line;
  line["service"] = record.service;
  line["kind"] = record.kind;
  line["name"] = record.name;
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& [key, value] : record.params) {
    std::visit([&params, &key](const auto& v) { params[key] = v; }, value);
  }
  line["params"] = std::move(params);
  // a name or value that is not UTF-8 is written with replacement characters, never dropped
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace services
