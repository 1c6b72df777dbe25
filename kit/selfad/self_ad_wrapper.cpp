/*
 * Connects the campaign list to the ad facade: it reads the locations from the configuration,
 * picks a campaign and shows it in a view under the ad canvas. An attempt that cannot show
 * anything reports a failure event, and a shown view reports its closing through the callback
 * passed to it.
 */
#include "kit/selfad/self_ad_wrapper.h"

#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "kit/ads/ad_sdk.h"
#include "kit/config/ad_config.h"
#include "kit/selfad/self_ad.h"
#include "kit/selfad/self_ad_interstitial.h"
#include "kit/util/pell_log.h"

namespace kit {

void SelfAdWrapper::Init(engine::Node* parent, EventCallback callback) {
  AdBase::Init(parent, std::move(callback));
  const AdConfig::Opts opts = AdConfig::Instance().GetOpts(OPTS_GROUP);
  // A missing option gives an empty text, for which SelfAd takes its built-in location.
  const std::string confUrl = AdConfig::GetOptAsString(opts, "conf", "");
  const std::string iconUrl = AdConfig::GetOptAsString(opts, "icon_url", "");
  const std::string picUrl = AdConfig::GetOptAsString(opts, "pic_url", "");
  adCanvas = parent;
  FindInterstitial();
  engine::Log::Info("AdSdk selfad wrapper Init confUrl: " + confUrl);
  engine::Log::Info("AdSdk selfad wrapper Init iconUrl: " + iconUrl);
  engine::Log::Info("AdSdk selfad wrapper Init picUrl: " + picUrl);
  selfAd = &SelfAd::Instance();
  // SelfAd accepts only its first Init, so a later call here renews the canvas and view but not
  // the locations.
  selfAd->Init(confUrl, iconUrl, picUrl);
}

void SelfAdWrapper::ChangeParent(engine::Node* parent) {
  AdSelfBase::ChangeParent(parent);
  adCanvas = parent;
  // The view is looked up again, since the one held so far belongs to the previous canvas.
  FindInterstitial();
}

void SelfAdWrapper::FindInterstitial() {
  engine::Node* canvas = adCanvas.Get();
  uiInterstitial = canvas ? canvas->GetComponentInChildren<SelfAdInterstitial>(true) : nullptr;
}

bool SelfAdWrapper::IsInterstitalLoaded() { return selfAd && selfAd->InterstitialReady(true); }

void SelfAdWrapper::ShowInterstitial() {
  Log("SelfAdWrapper ShowInterstitial");
  // This is tested before a campaign is taken, because GetInterstitial moves the campaign to the
  // back and a refused show would waste its turn.
  if (!AdSdk::Instance().IsShowSelfAd()) {
    PellLog::Debug("AdSdk.Instance.IsShowSelfAd() : False");
    ShowFailed();
    return;
  }
  SelfAdCampaign* campaign = selfAd ? selfAd->GetInterstitial(AdSdk::IsScreenPortrait()) : nullptr;
  if (!campaign) {
    // Loaded for portrait, but nothing for this orientation (landscape).
    ShowFailed();
    return;
  }
  ShowInterstitial(campaign, std::string(INTERSTITIAL_TAG));
}

void SelfAdWrapper::ShowInterstitial(SelfAdCampaign* campaign, const std::string& tag) {
  // Callers can enter through this overload directly, so the switch is tested here as well.
  if (!AdSdk::Instance().IsShowSelfAd()) {
    PellLog::Debug("AdSdk.Instance.IsShowSelfAd() : False");
    ShowFailed();
    return;
  }
  // The view is destroyed when it closes, which empties the weak reference, so a later show
  // creates a new one.
  if (!uiInterstitial) {
    Log("uiInterstitial == null create one!");
    uiInterstitial = PellFloatDialog::Create<SelfAdInterstitial>(adCanvas.Get(), INTERSTITIAL_TEMPLATE);
  }
  if (!campaign) {
    engine::Log::Info("adUnit == null!!!!");
    ShowFailed();
    return;
  }
  SelfAdInterstitial* view = uiInterstitial.Get();
  if (!view) {
    ShowFailed();  // the template is missing: logged by the dialog framework
    return;
  }
  // The campaign goes in first, as ShowAdInterstitial reads it to load the picture.
  view->SetAd(campaign, tag);
  view->Show(true);
  view->ShowAdInterstitial([this] { SendEvent(AdEvent::interstitial_closed); });
}

void SelfAdWrapper::ShowFailed() { SendEvent(AdEvent::interstitial_show_failed); }

void SelfAdWrapper::FitToBanner(engine::Node& box) {
  const AdBannerPosition position = AdSdk::BANNER_POSITION;
  // A bottom banner gives offsets min (0, 100) and max (0, 0); a top one gives min (0, 0) and max
  // (0, -100). The top value is negative because the upper edge moves down. Any other position
  // sets both offsets to zero.
  const float bottom = position == AdBannerPosition::Bottom ? float(BANNER_HEIGHT) : 0.f;
  const float top = position == AdBannerPosition::Top ? -float(BANNER_HEIGHT) : 0.f;
  box.SetOffsetMin({0.f, bottom});
  box.SetOffsetMax({0.f, top});
}

}  // namespace kit
