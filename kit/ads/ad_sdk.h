#pragma once
// The kit's ad facade: the one object the game and the kit's views talk to about ads. It is
// made of parts with one job each (its place in the scene, the event relay, the adapters, the
// start, the banner, the full-screen shows, the resume ad and self-promotion) and routes every
// adapter event among them on the main thread. The game's hooks are its public fields.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "kit/ads/ad_banner_slot.h"
#include "kit/ads/ad_base.h"
#include "kit/ads/ad_event_relay.h"
#include "kit/ads/ad_fullscreen_shows.h"
#include "kit/ads/ad_item_set.h"
#include "kit/ads/ad_resume_ad.h"
#include "kit/ads/ad_sdk_host.h"
#include "kit/ads/ad_sdk_startup.h"
#include "kit/ads/ad_sdk_support.h"
#include "kit/ads/ad_sdk_types.h"
#include "kit/ads/ad_self_promotion.h"
#include "kit/util/kit_host.h"
#include "kit/util/remote_mode.h"

namespace engine {
class Node;
}

namespace kit {

class AdSdk : public engine::Singleton<AdSdk>, public AdSdkHooks {
 public:
  static constexpr std::string_view TAG = AD_SDK_TAG;

  // Set by the game glue and the kit start-up.
  static AdBannerPosition BANNER_POSITION;
  static RemoteMode REMOTECONFIG_MODE;

  AdSdk();

  // ---- start ----------------------------------------------------------------------------------
  void Init(engine::Node* root, AdCreateAdItemCallback factory, bool autoShowBanner);
  bool initialised() const { return startup_.initialised(); }
  bool isAdInited() const { return startup_.isAdInited(); }
  bool mediationInited() const { return startup_.mediationInited(); }
  bool adsRequested() const { return items_.adsRequested(); }

  // ---- the main-thread queue ---------------------------------------------------------------
  void RunQueuedActions() { relay_.RunQueuedActions(); }
  void EnqueueMainThreadAction(AdActionQueue::Action action) { relay_.EnqueueMainThreadAction(std::move(action)); }
  bool noPendingActions() const { return relay_.noPendingActions(); }
  void OnAdItemEvent(AdBase* ad, AdBase::AdEvent event) { relay_.OnAdItemEvent(ad, event); }

  // ---- banner ---------------------------------------------------------------------------------
  void ShowBanner() { banner_.RefreshBanner(); }
  void HideBanner() { banner_.HideBanner(); }
  AdBase* currentBanner() const { return banner_.currentBanner(); }
  bool bannerWanted() const { return banner_.bannerWanted(); }
  bool autoShowBanner() const { return banner_.autoShowBanner(); }

  // ---- orientation, mute, switches -----------------------------------------------------------
  void SetOrientation(bool isLandscape, bool hideBanner, bool force, float delay);
  bool IsLandscape() const { return isLandscape_; }
  void SetMute() { items_.SetMute(); }
  void SetAdItemActive(const std::string& name, bool active) { items_.SetAdItemActive(name, active); }
  void SetAdBreakItemCallback(AdBreakItemCallback callback) { adBreakItemCallback = std::move(callback); }
  void SetShowResumeAdState(bool state) { shows_.SetShowResumeAdState(state); }
  bool showResumeAdState() const { return shows_.showResumeAdState(); }
  void DelayCallback(float seconds, std::function<void()> callback) { host_.DelayCallback(seconds, std::move(callback)); }

  // ---- self-promotion ------------------------------------------------------------------------
  static bool IsScreenPortrait() { return AdSelfPromotion::IsScreenPortrait(); }
  bool IsShowSelfAd() { return self_.IsShowSelfAd(); }
  SelfAdCampaign* GetRecommendCampaign() { return self_.GetRecommendCampaign(); }
  SelfAdCampaign* GetQuitSelfAdCampaign() { return self_.GetQuitSelfAdCampaign(); }
  void ShowInterstitial(SelfAdCampaign& campaign, const std::string& placement) {
    self_.ShowInterstitial(campaign, placement);
  }
  AdBase* selfAdItem() const { return self_.selfAdItem(); }
  const std::vector<std::string>& recommendAds() const { return self_.recommendAds(); }

  // ---- full-screen shows ----------------------------------------------------------------------
  bool ShowInterstitial(const std::vector<std::string>* exclude, AdResultCallback callback) {
    return shows_.ShowInterstitial(exclude, std::move(callback));
  }
  bool ShowSmartInterstitial(int count, const std::vector<std::string>* exclude, AdResultCallback callback) {
    return shows_.ShowSmartInterstitial(count, exclude, std::move(callback));
  }
  bool ShowSmartInterstitial(int count, const std::vector<std::string>* exclude) {
    return ShowSmartInterstitial(count, exclude, nullptr);
  }
  void ShowRewardedVideo() { ShowRewardedVideo(nullptr); }
  void ShowRewardedVideo(AdResultCallback callback) { shows_.ShowRewardedVideo(std::move(callback)); }
  void ShowRewardInterstitial(AdResultCallback callback) { shows_.ShowRewardInterstitial(std::move(callback)); }
  bool IsInterstitialReady() { return shows_.IsInterstitialReady(); }
  bool IsVideoReady() { return shows_.IsVideoReady(); }
  bool IsRewardInterstitialReady() { return shows_.IsRewardInterstitialReady(); }
  bool IsRectangleReady() { return shows_.IsRectangleReady(); }
  int GetVideoReadyCount() { return shows_.GetVideoReadyCount(); }
  std::optional<int64_t> lastInterstitialTime() const { return shows_.lastInterstitialTime(); }
  engine::Node* adBreakView() const { return shows_.adBreakView(); }

  // ---- app pause ------------------------------------------------------------------------------
  void OnApplicationPause(bool paused);
  std::optional<int64_t> pauseTime() const { return resume_.pauseTime(); }

  // ---- adapters -------------------------------------------------------------------------------
  const std::vector<AdItemSet::Entry>& adItems() const { return items_.adItems(); }
  AdBase* FindAdItem(std::string_view name) const { return items_.FindAdItem(name); }
  engine::Node* adCanvas() const { return startup_.adCanvas(); }

 private:
  // Every adapter event, on the main thread at the frame after it was raised.
  void FireEvent(AdBase* ad, AdBase::AdEvent event);

  // In the order they need each other; the host goes last, ending what runs on it.
  AdSdkHost host_;
  AdEventRelay relay_;
  AdItemSet items_;
  AdSelfPromotion self_;
  AdSdkStartup startup_;
  AdBannerSlot banner_;
  AdFullscreenShows shows_;
  AdResumeAd resume_;
  bool isLandscape_ = false;
};

}  // namespace kit
