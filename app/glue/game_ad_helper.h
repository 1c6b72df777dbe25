#pragma once
// The game's door to the kit's ads. Until the kit is built in, every operation keeps the game's
// side of the bargain (it stores the callbacks it is handed) and shows nothing.
#include <functional>

namespace app {

using AdCheckShowBannerCallback = std::function<bool()>;
using AdCheckShowSelfAdCallback = std::function<bool()>;

class GameAdHelper {
 public:
  // Stock-deal interstitials allowed per game: none.
  static constexpr int MAX_DEAL_AD_TIMES = 0;

  // Starts the kit with the game's checks; the flow director calls it once, 2 s after start-up.
  static void Init(AdCheckShowBannerCallback bannerCheck, AdCheckShowSelfAdCallback selfAdCheck);
  static void SetOrientation(bool isLandscape);
  static void ShowInterstitial();
  static void ShowInterstitialOnMainDeal();
  static void ResetShowAdOnMainDeal();
  static int GetMaxDealAdTimes() { return MAX_DEAL_AD_TIMES; }

  // What the kit will ask later; tests read them.
  static bool IsInited();
  static const AdCheckShowBannerCallback& BannerCheck();
  static const AdCheckShowSelfAdCallback& SelfAdCheck();
  static void ResetForTests();
};

}  // namespace app
