/*
 * Carries out the steps shared by the campaign dialogs: fitting the box, loading the picture and
 * handling the click.
 */
#include "kit/selfad/self_ad_dialog.h"

#include "kit/analytics/analytics_manager.h"
#include "kit/selfad/pell_self_ad_utils.h"
#include "kit/selfad/self_ad_campaign.h"
#include "kit/selfad/self_ad_wrapper.h"
#include "kit/util/pell_log.h"
#include "kit/util/ui_utils.h"

namespace kit {

void SelfAdDialog::OnShown() {
  if (engine::Node* box = boxRectTrans.Get()) SelfAdWrapper::FitToBanner(*box);
}

void SelfAdDialog::OpenCampaign(std::string_view eventName) {
  if (!campaign) return;
  AnalyticsManager::Instance().OnAdRecommendEvent(eventName, campaign->id);
  PellLog::Debug("OnAdClick : " + campaign->url);
  PellSelfAdUtils::OpenAd(*campaign);
  // Closing comes last, because the steps above still read the campaign and a view may be
  // destroyed as it closes.
  Close(true);
}

// The campaign must not be null here; both callers test it first.
void SelfAdDialog::LoadPicture(std::function<void()> loaded) {
  StartRoutine(UIUtils::SetTexture(uiAdImage, campaign->GetInterstitial(isPortrait), std::move(loaded)));
}

}  // namespace kit
