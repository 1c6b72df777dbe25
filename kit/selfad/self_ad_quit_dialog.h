#pragma once
// The quit dialog with a campaign picture ("PellAdQuit"): exit sends the app to the
// background, "more" and close only close it.
#include "kit/selfad/self_ad_dialog.h"

namespace kit {

class SelfAdQuitDialog : public SelfAdDialog {
 public:
  static constexpr std::string_view TEMPLATE_NAME = "PellAdQuit";

  // set in the view template
  engine::Weak<engine::Button> uiMoreBtn;
  engine::Weak<engine::Button> uiExitBtn;
  engine::Weak<engine::Button> uiAdImg;  // over the picture
  engine::Weak<engine::Node> uiChild;    // shown once the picture is in place

  void Start() override;
  void ShowQuitDialog();
  void OnAdClick();
  void SetAd(SelfAdCampaign* c) { campaign = c; }
};

}  // namespace kit
