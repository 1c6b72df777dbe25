/*
 * Shows the quit dialog and fills in its campaign picture once loaded. SetAd has to run before
 * ShowQuitDialog for a picture to appear.
 */
#include "kit/selfad/self_ad_quit_dialog.h"

#include "engine/scene/node.h"
#include "kit/analytics/event_define.h"
#include "kit/util/utils.h"

namespace kit {

void SelfAdQuitDialog::Start() {
  SetBtnOnClick(uiCloseBtn.Get(), [this] { Close(true); });
  SetBtnOnClick(uiExitBtn.Get(), [this] {
    Close(true);
    Utils::SentToBack();
  });
  SetBtnOnClick(uiMoreBtn.Get(), [this] { Close(true); });
  SetBtnOnClick(uiAdImg.Get(), [this] { OnAdClick(); });
}

void SelfAdQuitDialog::ShowQuitDialog() {
  // Hidden before the dialog shows, so the picture area never appears unfilled. Without a campaign
  // the dialog still opens, with this part left hidden.
  if (engine::Node* child = uiChild.Get()) child->SetActive(false);
  Show(true);
  if (!campaign) return;
  engine::Weak<engine::Node> child = uiChild;
  LoadPicture([child] {
    if (child) child->SetActive(true);
  });
}

void SelfAdQuitDialog::OnAdClick() { OpenCampaign(EventDefine::AD_RECOMMEND_QUIT); }

}  // namespace kit
