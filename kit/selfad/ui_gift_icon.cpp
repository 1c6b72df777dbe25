/*
 * Cycles a tappable icon through the recommended campaigns. Awake only hides it and wires the
 * button, so the owner has to call ShowAdIcon; a tap then opens the interstitial, reports the
 * event, and either hides the icon or calls ShowAdIcon again.
 */
#include "kit/selfad/ui_gift_icon.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "kit/ads/ad_sdk.h"
#include "kit/analytics/analytics_manager.h"
#include "kit/analytics/event_define.h"
#include "kit/dialogs/pell_view.h"
#include "kit/selfad/self_ad_campaign.h"
#include "kit/util/bool_text.h"
#include "kit/util/pell_log.h"
#include "kit/util/ui_utils.h"

namespace kit {

void UIGiftIcon::Awake() {
  HideIcon();
  PellView::SetBtnOnClick(uiGiftBtn.Get(), [this] { OnAdIconClick(); });
}

void UIGiftIcon::ShowAdIcon() {
  // Hidden first, so both early returns below leave no icon of an earlier campaign on screen.
  HideIcon();
  AdSdk& ads = AdSdk::Instance();
  if (!ads.IsShowSelfAd()) {
    PellLog::Debug("AdSdk.Instance.IsShowSelfAd() : False");
    return;
  }
  SelfAdCampaign* next = ads.GetRecommendCampaign();
  if (!next) return;
  campaign = next;
  if (engine::Node* go = uiGiftGo.Get()) go->SetActive(true);
  StartRoutine(UIUtils::SetTexture(uiGift, campaign->GetIconUnit(), nullptr));
}

void UIGiftIcon::HideIcon() {
  if (engine::Node* go = uiGiftGo.Get()) go->SetActive(false);
}

void UIGiftIcon::OnAdIconClick() {
  PellLog::Debug(std::string("OnAdIconClick") + BoolText(!campaign));
  if (!campaign) return;
  SelfAdCampaign& shown = *campaign;
  AdSdk::Instance().ShowInterstitial(shown, std::string(ICON_INTERSTITIAL_TAG));
  AnalyticsManager::Instance().OnAdRecommendEvent(EventDefine::AD_RECOMMEND_ICON, shown.id);
  // A one-time icon goes away after its first tap; otherwise the next recommended campaign takes
  // its place.
  if (oneTime) {
    HideIcon();
  } else {
    ShowAdIcon();
  }
}

}  // namespace kit
