#pragma once
// An adapter that shows the kit's own campaigns: it adds showing one given campaign.
#include <string>

#include "kit/ads/ad_base.h"

namespace kit {

class SelfAdCampaign;

class AdSelfBase : public AdBase {
 public:
  using AdBase::ShowInterstitial;
  virtual void ShowInterstitial(SelfAdCampaign* /*campaign*/, const std::string& /*tag*/) {}
};

}  // namespace kit
