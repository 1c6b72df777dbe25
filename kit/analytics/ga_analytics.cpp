/*
 * Translates the kit's calls into the design, business and progression events of the play-events
 * service, whose single instance does the sending. Design events carry their details inside the
 * name, joined with ":", so parameter keys are lost there and only values survive. Level calls
 * differ only in the status they send and in whether a score goes along.
 */
#include "kit/analytics/ga_analytics.h"

#include <cmath>

#include <fmt/format.h>

#include "kit/util/debug_lines.h"
#include "kit/util/pell_log.h"
#include "services/analytics/play_events_service.h"

namespace kit {
namespace {

using Status = services::PlayEventsService::ProgressionStatus;
services::PlayEventsService& Service() { return services::PlayEventsService::Instance(); }
constexpr int DIMENSION_01 = 1;
constexpr int DIMENSION_02 = 2;
constexpr int DIMENSION_03 = 3;

}  // namespace

void GaAnalytics::Init() {
  Service().Initialize();
  enabled = true;
}

void GaAnalytics::OnEvent(std::string_view name) { Service().NewDesignEvent(name); }

void GaAnalytics::OnEvent(std::string_view name, float value) { Service().NewDesignEvent(name, value); }

// The keys are dropped, so the order of `values` alone gives each part its meaning: "Shop" with
// {a: "x"}, {b: ""}, {c: "y"} becomes "Shop:x:y".
std::string GaAnalytics::DesignEventName(std::string_view name, const Values& values) {
  std::string event(name);
  int appended = 0;
  for (const auto& [key, value] : values) {
    if (appended >= MAX_DESIGN_VALUES) break;
    // An empty value is skipped before the count, so it does not use up one of the four places.
    if (value.empty()) continue;
    event += ':';
    event += value;
    ++appended;
  }
  return event;
}

void GaAnalytics::OnEvent(std::string_view name, const Values& values) {
  const std::string event = DesignEventName(name, values);
  // The text is put together only when debug lines are on.
  if (DebugLinesOn()) PellLog::Debug("GA OnEvent:" + event);
  Service().NewDesignEvent(event);
}

void GaAnalytics::OnAdEvent(std::string_view adForm, std::string_view adAction, std::string_view adType) {
  Service().NewDesignEvent(fmt::format("{}:{}:{}", adForm, adAction, adType));
}

void GaAnalytics::OnRecommendEvent(std::string_view name, std::string_view value) {
  OnEvent(fmt::format("{}:{}", name, value));
}

// Rounding matters because a float product can land just below the whole cent, which a bare cast
// would cut off. Ties go to the even side: 0.125 gives 12.5 and then 12, 0.375 gives 37.5 and then
// 38.
int GaAnalytics::BusinessAmount(float price) {
  const float cents = price * PRICE_TO_CENTS;  // single precision, as the service takes it
  return static_cast<int>(std::nearbyint(cents));  // the default rounding mode: ties to even
}

void GaAnalytics::OnBusinessEvent(std::string_view itemId, std::string_view currency, int /*amount*/, float price,
                                  std::string_view receipt) {
  // The item id fills two arguments of the service call, and the amount is not passed on.
  Service().NewBusinessEvent(currency, BusinessAmount(price), itemId, itemId, CART_TYPE, receipt, std::nullopt);
}

void GaAnalytics::StartLevel(const Level& level01, const Level& level02) {
  Service().NewProgressionEvent(Status::Start, level01, level02);
}

void GaAnalytics::FailLevel(const Level& level01, const Level& level02) {
  Service().NewProgressionEvent(Status::Fail, level01, level02);
}

void GaAnalytics::FinishLevel(const Level& level01, const Level& level02) {
  Service().NewProgressionEvent(Status::Complete, level01, level02);
}

void GaAnalytics::FinishLevel(const Level& level01, const Level& level02, int score) {
  Service().NewProgressionEvent(Status::Complete, level01, level02, score);
}

void GaAnalytics::SetCustomDimension01(std::string_view value) { Service().SetCustomDimension(DIMENSION_01, value); }
void GaAnalytics::SetCustomDimension02(std::string_view value) { Service().SetCustomDimension(DIMENSION_02, value); }
void GaAnalytics::SetCustomDimension03(std::string_view value) { Service().SetCustomDimension(DIMENSION_03, value); }

}  // namespace kit
