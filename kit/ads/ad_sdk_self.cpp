// The facade's links to the kit's own promotion ads and to the rate prompt.
#include <algorithm>

#include "engine/screen/screen.h"
#include "kit/ads/ad_sdk.h"
#include "kit/rate/rate_controller.h"
#include "kit/selfad/ad_self_base.h"
#include "kit/selfad/self_ad.h"

namespace kit {
bool AdSdk::IsScreenPortrait() {
  const engine::Screen& screen = engine::Screen::Instance();
  return screen.height() >= screen.width();
}

bool AdSdk::PlayerHasRated() { return RateController::Instance().rated(); }

SelfAdCampaign* AdSdk::GetRecommendCampaign() {
  const bool portrait = IsScreenPortrait();
  for (auto it = recommendAds_.begin(); it != recommendAds_.end(); ++it) {
    SelfAdCampaign* campaign = nullptr;
    if (!SelfAd::Instance().TryGetAdCampaign(*it, portrait, campaign)) continue;
    std::rotate(it, it + 1, recommendAds_.end());  // the hit goes to the back of the rotation
    return campaign;
  }
  return nullptr;
}

SelfAdCampaign* AdSdk::GetQuitSelfAdCampaign() { return SelfAd::Instance().GetInterstitial(IsScreenPortrait()); }

void AdSdk::ShowInterstitial(SelfAdCampaign& campaign, const std::string& placement) {
  if (auto* own = dynamic_cast<AdSelfBase*>(selfAdItem_)) own->ShowInterstitial(&campaign, placement);
}

}  // namespace kit
