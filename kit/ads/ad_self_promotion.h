#pragma once
// The facade's side of the kit's own promotion ads: the "own" adapter, whether self-promotion
// may show now, and the rotation of recommended campaigns.
#include <string>
#include <string_view>
#include <vector>

#include "kit/ads/ad_sdk_types.h"

namespace kit {

class AdBase;
class SelfAdCampaign;

class AdSelfPromotion {
 public:
  static constexpr std::string_view RECOMMEND_GROUP = "recommend_ads";
  static constexpr char RECOMMEND_SEPARATOR = '/';

  explicit AdSelfPromotion(const AdSdkHooks& hooks) : hooks_(hooks) {}

  // Which pictures the screen wants now: portrait unless it is wider than tall.
  static bool IsScreenPortrait();

  // What the factory made for "own" (may be null): reads the rotation and allows self-promotion.
  void TakeOwnAdapter(AdBase* item);
  // The game's answer when it has a hook (kept for later), else what the start-up decided.
  bool IsShowSelfAd();
  // The first campaign of the rotation that is ready; it moves to the back.
  SelfAdCampaign* GetRecommendCampaign();
  SelfAdCampaign* GetQuitSelfAdCampaign();
  void ShowInterstitial(SelfAdCampaign& campaign, const std::string& placement);

  AdBase* selfAdItem() const { return selfAdItem_; }
  const std::vector<std::string>& recommendAds() const { return recommendAds_; }

 private:
  void ParseRecommendOpt();

  const AdSdkHooks& hooks_;
  AdBase* selfAdItem_ = nullptr;  // the "own" adapter (may be null even when named)
  bool showSelfAd_ = false;
  std::vector<std::string> recommendAds_;
};

}  // namespace kit
