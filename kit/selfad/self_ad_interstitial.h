#pragma once
// The campaign shown as a full-screen interstitial ("PellAdsWindow"); destroyed when it closes.
#include <string>

#include "kit/selfad/self_ad_dialog.h"

namespace kit {

class SelfAdInterstitial : public SelfAdDialog {
 public:
  // set in the view template
  engine::Weak<engine::Button> uiAdImageBtn;

  std::string tag;  // kept with the campaign; the view does not read it

  void Start() override;
  // `afterClose`, when given, runs when the view closes, whichever button closed it.
  void ShowAdInterstitial(Callback afterClose);
  void OnAdClick();
  void SetAd(SelfAdCampaign* campaign, std::string tag);
};

}  // namespace kit
