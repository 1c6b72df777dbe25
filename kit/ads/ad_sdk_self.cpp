// The facade's links to the kit's own promotion ads and to the rate prompt.
#include "kit/ads/ad_sdk.h"

namespace kit {

// Whether the player has rated the game, for the "ads only after rating" option. The rate
// prompt's record is not part of the kit yet, so every player counts as not rated.
bool AdSdk::PlayerHasRated() { return false; }

SelfAdCampaign* AdSdk::GetRecommendCampaign() { return nullptr; }

SelfAdCampaign* AdSdk::GetQuitSelfAdCampaign() { return nullptr; }

void AdSdk::ShowInterstitial(SelfAdCampaign* /*campaign*/, const std::string& /*placement*/) {}

}  // namespace kit
