/*
 * Hands a campaign's link to the device bridge, which does the opening.
 */
#include "kit/selfad/pell_self_ad_utils.h"

#include "kit/selfad/self_ad_campaign.h"
#include "services/device/device_bridge.h"

namespace kit {

void PellSelfAdUtils::OpenAd(const SelfAdCampaign& campaign) {
  services::DeviceBridge::Instance().OpenUrl(campaign.url);
}

}  // namespace kit
