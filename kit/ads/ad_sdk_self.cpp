// The facade's links to the kit's own promotion ads and to the rate prompt.
#include <algorithm>

#include "engine/screen/screen.h"
#include "kit/ads/ad_sdk.h"
#include "kit/selfad/self_ad.h"

namespace kit {
namespace {

bool ScreenIsPortrait() {
  const engine::Screen& screen = engine::Screen::Instance();
  return screen.height() >= screen.width();
}

}  // namespace

// Whether the player has rated the game, for the "ads only after rating" option. The rate
// prompt's record is not part of the kit yet, so every player counts as not rated.
bool AdSdk::PlayerHasRated() { return false; }

SelfAdCampaign* AdSdk::GetRecommendCampaign() {
  const bool portrait = ScreenIsPortrait();
  for (auto it = recommendAds_.begin(); it != recommendAds_.end(); ++it) {
    SelfAdCampaign* campaign = nullptr;
    if (!SelfAd::Instance().TryGetAdCampaign(*it, portrait, campaign)) continue;
    std::rotate(it, it + 1, recommendAds_.end());  // the hit goes to the back of the rotation
    return campaign;
  }
  return nullptr;
}

SelfAdCampaign* AdSdk::GetQuitSelfAdCampaign() { return SelfAd::Instance().GetInterstitial(ScreenIsPortrait()); }

void AdSdk::ShowInterstitial(SelfAdCampaign& /*campaign*/, const std::string& /*placement*/) {}

}  // namespace kit
