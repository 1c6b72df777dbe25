#pragma once
// The back end of the play-events service (mode GA): design, progression and business
// events, and three custom dimensions. It sends whether or not `enabled` is set.
#include <string_view>

#include "kit/analytics/analytics_abstract.h"

namespace kit {

class GaAnalytics : public AnalyticsAbstract {
 public:
  static constexpr int MAX_DESIGN_VALUES = 4;
  static constexpr float PRICE_TO_CENTS = 100.0f;
  static constexpr std::string_view CART_TYPE = "GooglePlay";

  Mode GetMode() const override { return Mode::GA; }
  void Init() override;
  void OnEvent(std::string_view name) override;
  void OnEvent(std::string_view name, float value) override;
  void OnEvent(std::string_view name, const Values& values) override;
  void OnAdEvent(std::string_view adForm, std::string_view adAction, std::string_view adType) override;
  void OnRecommendEvent(std::string_view name, std::string_view value) override;
  void OnBusinessEvent(std::string_view itemId, std::string_view currency, int amount, float price,
                       std::string_view receipt) override;
  void StartLevel(const Level& level01, const Level& level02) override;
  void FailLevel(const Level& level01, const Level& level02) override;
  void FinishLevel(const Level& level01, const Level& level02) override;
  void FinishLevel(const Level& level01, const Level& level02, int score) override;
  void SetCustomDimension01(std::string_view value) override;
  void SetCustomDimension02(std::string_view value) override;
  void SetCustomDimension03(std::string_view value) override;

  // name, then ":" and each non-empty value, up to four
  static std::string DesignEventName(std::string_view name, const Values& values);
  // price x 100 in single precision, to the nearest integer, ties to even
  static int BusinessAmount(float price);
};

}  // namespace kit
