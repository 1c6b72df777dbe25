#pragma once
// The one banner on screen: the loaded adapter with the highest banner priority, shown when
// the game asks (and, with autoShowBanner, whenever ad events may have changed the choice),
// hidden on the game's word or a turn of the screen; the game is told what shows.
#include "kit/ads/ad_sdk_types.h"

namespace kit {

class AdBase;
class AdItemSet;

class AdBannerSlot {
 public:
  AdBannerSlot(const AdItemSet& items, const AdSdkHooks& hooks) : items_(items), hooks_(hooks) {}

  void RefreshBanner();
  // After an ad event: a refresh when banners show by themselves or one was wanted.
  void RefreshIfWanted();
  // The game's hide: no banner is wanted until the next show.
  void HideBanner();

  void SetAutoShowBanner(bool autoShow) { autoShowBanner_ = autoShow; }
  bool autoShowBanner() const { return autoShowBanner_; }
  AdBase* currentBanner() const { return currentBanner_; }
  bool bannerWanted() const { return bannerWanted_; }

 private:
  bool CanShowBanner();
  void HideCurrentBanner();
  void NotifyBannerState();

  const AdItemSet& items_;
  const AdSdkHooks& hooks_;
  AdBase* currentBanner_ = nullptr;
  bool autoShowBanner_ = true;
  bool bannerWanted_ = false;
};

}  // namespace kit
