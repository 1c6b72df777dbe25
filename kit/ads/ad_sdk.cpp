/*
 * Wires the facade's parts together and steers them by three inputs: Init, the app's pause changes
 * and adapter events. An adapter event enters through the relay, waits for the host's per-frame
 * call and comes out in FireEvent, which first tells the messenger's listeners and then the parts
 * concerned. The full-screen shows keep the resume-ad state, and the closed and show-failed events
 * handled here turn it on again.
 */
#include "kit/ads/ad_sdk.h"

#include "kit/util/bool_text.h"
#include "kit/util/kit_messenger.h"

namespace kit {

AdBannerPosition AdSdk::BANNER_POSITION = AdBannerPosition::Bottom;
RemoteMode AdSdk::REMOTECONFIG_MODE = RemoteMode::Engine;

AdSdk::AdSdk()
    : host_([this] { RunQueuedActions(); }, [this](bool paused) { OnApplicationPause(paused); }),
      relay_([this](AdBase* ad, AdBase::AdEvent event) { FireEvent(ad, event); }),
      items_(*this),
      self_(*this),
      startup_(host_, items_, self_, relay_),
      banner_(items_, *this),
      shows_(items_, startup_, *this, host_, relay_),
      resume_(shows_, *this) {}

void AdSdk::Init(engine::Node* root, AdCreateAdItemCallback factory, bool autoShowBanner) {
  banner_.SetAutoShowBanner(autoShowBanner);
  // A repeated Init still takes over autoShowBanner, but otherwise only moves the adapters under
  // the new root; the away time is not restarted.
  if (!startup_.Init(root, std::move(factory))) {
    AdSdkLog("AdSdk Already init ads!");
    items_.ChangeParent(root);
    return;
  }
  resume_.MarkPause();
}

void AdSdk::FireEvent(AdBase* ad, AdBase::AdEvent event) {
  using E = AdBase::AdEvent;
  if (!ad) {
    AdSdkLog("FireEvent Error ad is null!");
    return;
  }
  AdSdkLog("FireEvent:" + ad->ToString() + ",event:" + std::string(AdBase::EventName(event)));
  KitMessenger::Instance().Send(MESSAGE_ADSDK_EVENT, AdSdkEventArgs{ad, event});
  switch (event) {
    case E::banner_loaded:
      banner_.RefreshIfWanted();
      break;
    case E::interstitial_closed:
    case E::interstitial_show_failed:
      // Both outcomes end the show, so they share the clean-up; the flag is true for closed and
      // false for a failed show.
      shows_.OnInterstitialDone(event == E::interstitial_closed);
      banner_.RefreshIfWanted();
      shows_.SetShowResumeAdState(true);
      break;
    case E::rvinterstitial_closed:
      banner_.RefreshIfWanted();
      shows_.SetShowResumeAdState(true);
      break;
    case E::rewardvideo_finished:
      // The resume-ad state is left alone here; the separate closed event turns it on.
      shows_.OnRewardedFinished();
      banner_.RefreshIfWanted();
      break;
    case E::rewardvideo_show_failed:
      shows_.OnRewardedOver();
      // Nothing is on screen after a failed show, so a resume ad may come again.
      shows_.SetShowResumeAdState(true);
      break;
    case E::rewardvideo_closed:
      shows_.OnRewardedOver();
      shows_.SetShowResumeAdState(true);
      break;
    case E::rvinterstitial_show_failed:
      shows_.OnRewardInterstitialDone(false);
      shows_.SetShowResumeAdState(true);
      break;
    case E::rvinterstitial_finished:
      shows_.OnRewardInterstitialDone(true);
      break;
    case E::mediation_inited:
      if (startup_.OnMediationInited(ad)) items_.RequestAllFormats();
      break;
    default:
      break;
  }
}

void AdSdk::SetOrientation(bool isLandscape, bool hideBanner, bool force, float delay) {
  isLandscape_ = isLandscape;
  AdSdkLog("SetOrientation isLandscape:" + std::string(BoolText(isLandscape)) +
           ",force:" + std::string(BoolText(force)) + "hideBanner:" + std::string(BoolText(hideBanner)));
  if (hideBanner) banner_.HideBanner();
  // Before the ads are started, force requests nothing, now or later.
  if (force && isAdInited()) host_.DelayCallback(delay, [this] { items_.RequestAllFormats(); });
}

void AdSdk::OnApplicationPause(bool paused) {
  if (!isAdInited()) return;
  if (paused) {
    resume_.MarkPause();
  } else {
    resume_.ShowResumeAd();
  }
  // The adapters hear of the return only after the resume ad was tried.
  items_.OnPause(paused);
}

}  // namespace kit
