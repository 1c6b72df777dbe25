/*
 * Turns each call into an AnalyticsRecord (service, kind, name, ordered parameters) and passes it
 * to AnalyticsOutputs on the caller's thread. The public methods only choose the kind and collect
 * the parameters; Send builds the record and writes it. The event methods do not look at
 * initialized_.
 */
#include "services/analytics/play_events_service.h"

#include "services/analytics/analytics_outputs.h"
#include "services/analytics/cloud_analytics_service.h"

namespace services {
namespace {

const char* StatusName(PlayEventsService::ProgressionStatus s) {
  switch (s) {
    case PlayEventsService::ProgressionStatus::Start: return "start";
    case PlayEventsService::ProgressionStatus::Complete: return "complete";
    case PlayEventsService::ProgressionStatus::Fail: return "fail";
  }
  return "?";
}

// The value is a pointer so that "no number" differs from the number 0. It is moved from, so the
// caller's variable is spent afterwards, and it lands after the other parameters.
void Send(std::string kind, std::string_view name, AnalyticsRecord::Value* value = nullptr,
          std::vector<std::pair<std::string, AnalyticsRecord::Value>> params = {}) {
  AnalyticsRecord r{PlayEventsService::SERVICE, std::move(kind), std::string(name), std::move(params)};
  if (value) r.params.emplace_back("value", std::move(*value));
  AnalyticsOutputs::Instance().Write(r);
}

}  // namespace

void PlayEventsService::Initialize() {
  initialized_ = true;
  // The file writer is started before the "start" record is sent, so that the record can reach it.
  EnsureAnalyticsFiles();
  Send("start", "");
}

void PlayEventsService::NewDesignEvent(std::string_view name) { Send("design", name); }

void PlayEventsService::NewDesignEvent(std::string_view name, double value) {
  AnalyticsRecord::Value v = value;
  Send("design", name, &v);
}

void PlayEventsService::NewProgressionEvent(ProgressionStatus status, const std::optional<std::string>& level01,
                                               const std::optional<std::string>& level02, std::optional<int> score) {
  std::vector<std::pair<std::string, AnalyticsRecord::Value>> params;
  // An absent optional leaves its key out instead of writing an empty value: level01 "w1", no
  // level02 and a score of 0 give just level01 and score 0.
  if (level01) params.emplace_back("level01", *level01);
  if (level02) params.emplace_back("level02", *level02);
  if (score) params.emplace_back("score", int64_t(*score));
  Send("progression", StatusName(status), nullptr, std::move(params));
}

void PlayEventsService::NewBusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                            std::string_view itemId, std::string_view cartType,
                                            std::string_view receipt, const std::optional<std::string>& signature) {
  std::vector<std::pair<std::string, AnalyticsRecord::Value>> params{
      {"currency", std::string(currency)}, {"amount", int64_t(amount)},        {"itemType", std::string(itemType)},
      {"itemId", std::string(itemId)},     {"cartType", std::string(cartType)}, {"receipt", std::string(receipt)}};
  if (signature) params.emplace_back("signature", *signature);
  // The item id serves twice, as the record's name and as the itemId parameter.
  Send("business", itemId, nullptr, std::move(params));
}

void PlayEventsService::SetCustomDimension(int which, std::string_view value) {
  // The number is appended to the text, so 2 gives "custom_dimension_02".
  Send("dimension", "custom_dimension_0" + std::to_string(which), nullptr, {{"value", std::string(value)}});
}

}  // namespace services
