#pragma once
// The game's door to the kit's ads: starts the kit with the game's callbacks and offers the few
// ad operations the game uses.
#include <functional>
#include <string_view>

#include "engine/scene/node.h"  // the ad types hold weak handles to nodes
#include "kit/ads/ad_sdk_types.h"

namespace app {

class GameAdHelper {
 public:
  static constexpr std::string_view DealShowAdTimeKey = "Prefs_DealShowAdTime";
  // Stock-deal interstitials allowed per game: none.
  static constexpr int MAX_DEAL_AD_TIMES = 0;
  // the scene object under which the kit makes its views
  static constexpr std::string_view AD_CANVAS = "AdCanvas";
  static constexpr float ORIENTATION_DELAY = 2.0f;

  // Starts the kit with the game's checks; the flow director calls it once, 2 s after start-up.
  static void Init(kit::AdCheckShowBannerCallback bannerCheck, kit::AdCheckShowSelfAdCallback selfAdCheck);
  static void SetOrientation(bool isLandscape);
  static void ShowInterstitial();
  static void ShowInterstitialOnMainDeal();
  static void ResetShowAdOnMainDeal();
  static int GetMaxDealAdTimes() { return MAX_DEAL_AD_TIMES; }
  static int showAdOnMainDealTime();
};

}  // namespace app
