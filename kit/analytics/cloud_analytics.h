#pragma once
// The back end of the cloud analytics service (mode Cloud): named events with text and number
// parameters, and the service's purchase event. Names holding ":" are not sent, nor anything
// while `enabled` is off (it follows the cloud services' readiness at Init).
#include <string_view>

#include "kit/analytics/analytics_abstract.h"

namespace kit {

class CloudAnalytics : public AnalyticsAbstract {
 public:
  // `cloudReady`: the platform's cloud services answered their check.
  explicit CloudAnalytics(bool cloudReady = true) : cloudReady_(cloudReady) {}

  Mode GetMode() const override { return Mode::Cloud; }
  void Init() override;
  void OnEvent(std::string_view name) override;
  void OnEvent(std::string_view name, float value) override;
  void OnEvent(std::string_view name, const Values& values) override;
  void OnAdEvent(std::string_view adForm, std::string_view adAction, std::string_view adType) override;
  void OnRecommendEvent(std::string_view name, std::string_view value) override;
  void OnBusinessEvent(std::string_view itemId, std::string_view currency, int amount, float price,
                       std::string_view receipt) override;

 private:
  bool Sendable(std::string_view name) const;
  bool cloudReady_;
};

}  // namespace kit
