/*
 * Passes analytics calls on to the cloud service's single instance, turning arguments into named
 * parameters. Init copies the readiness given at construction into `enabled`, and the senders do
 * nothing while that is off. The three OnEvent forms also go through Sendable, which refuses names
 * holding ":"; ad, recommend and purchase calls test only `enabled`.
 */
#include "kit/analytics/cloud_analytics.h"

#include "services/analytics/cloud_analytics_service.h"

namespace kit {
namespace {
services::CloudAnalyticsService& Service() { return services::CloudAnalyticsService::Instance(); }
using Params = services::CloudAnalyticsService::Params;
}  // namespace

void CloudAnalytics::Init() {
  enabled = cloudReady_;
  if (enabled) Service().Initialize();
}

bool CloudAnalytics::Sendable(std::string_view name) const {
  return enabled && name.find(':') == std::string_view::npos;
}

void CloudAnalytics::OnEvent(std::string_view name) {
  if (Sendable(name)) Service().LogEvent(name);
}

// The event name doubles as the parameter key: ("Speed", 1.5f) logs event "Speed" with the
// parameter Speed = 1.5.
void CloudAnalytics::OnEvent(std::string_view name, float value) {
  if (Sendable(name)) Service().LogEvent(name, Params{{std::string(name), double(value)}});
}

void CloudAnalytics::OnEvent(std::string_view name, const Values& values) {
  if (!Sendable(name)) return;
  Params params;
  params.reserve(values.size());
  for (const auto& [key, value] : values) params.emplace_back(key, value);
  Service().LogEvent(name, std::move(params));
}

// The form names the event and the action is the parameter key, so a banner click logs "ADBanner"
// with Click = adType.
void CloudAnalytics::OnAdEvent(std::string_view adForm, std::string_view adAction, std::string_view adType) {
  if (enabled) Service().LogEvent(adForm, Params{{std::string(adAction), std::string(adType)}});
}

void CloudAnalytics::OnRecommendEvent(std::string_view name, std::string_view value) {
  if (enabled) Service().LogEvent(name, Params{{std::string(name), std::string(value)}});
}

void CloudAnalytics::OnBusinessEvent(std::string_view itemId, std::string_view currency, int amount, float price,
                                     std::string_view /*receipt*/) {
  if (!enabled) return;
  Params params;
  // Empty texts are left out, while amount and price are sent even when zero.
  if (!itemId.empty()) params.emplace_back("itemId", std::string(itemId));
  if (!currency.empty()) params.emplace_back("currency", std::string(currency));
  params.emplace_back("amount", int64_t(amount));
  params.emplace_back("price", double(price));
  Service().LogPurchase(std::move(params));
}

}  // namespace kit
