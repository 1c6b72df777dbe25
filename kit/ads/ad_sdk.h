#pragma once
// The kit's ad facade: the one object the game and the kit's views talk to about ads. It
// creates one adapter per configured provider (and owns every adapter for the whole run),
// asks them for ads, takes their events on any thread and replays them on the main thread
// at the next frame, shows the best loaded banner, chooses and paces full-screen ads, and
// handles orientation changes and the app going to the background and back.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/routine/routine.h"
#include "engine/scene/weak.h"
#include "kit/ads/ad_action_queue.h"
#include "kit/ads/ad_base.h"
#include "kit/ads/ad_sdk_types.h"
#include "kit/util/remote_mode.h"
#include "kit/util/kit_host.h"

namespace engine {
class Node;
}

namespace kit {

class AdSelfBase;
class SelfAdCampaign;

class AdSdk : public engine::Singleton<AdSdk> {
 public:
  static constexpr std::string_view TAG = "[Pell.AdSdk]";
  static constexpr std::string_view HOST_NAME = "AdSdk";
  static constexpr std::string_view OWN_PROVIDER = "own";
  // start-up: the configuration is polled every CONFIG_POLL_SECONDS; after CONFIG_POLL_LIMIT
  // polls the late configuration is reported once
  static constexpr double CONFIG_POLL_SECONDS = 0.2;
  static constexpr int CONFIG_POLL_LIMIT = 100;
  static constexpr std::string_view REDIRECT_ID_PARAMETER = "id";
  static constexpr std::string_view RECOMMEND_GROUP = "recommend_ads";
  static constexpr char RECOMMEND_SEPARATOR = '/';
  // resume ads (the configuration's "resume_ad")
  static constexpr int RESUME_AD_INTERSTITIAL = 1;
  static constexpr int RESUME_AD_VIDEO = 2;
  static constexpr int RESUME_AD_OPEN = 3;
  static constexpr int64_t MILLIS_PER_MINUTE = 60000;
  static constexpr int64_t MILLIS_PER_SECOND = 1000;
  // full-screen shows
  static constexpr double AD_BREAK_LEAD_SECONDS = 1.0;
  static constexpr std::string_view SELF_INTERSTITIAL_PLACEMENT = "IconInterstitial";

  // Set by the game glue and the kit start-up.
  static AdBannerPosition BANNER_POSITION;
  static RemoteMode REMOTECONFIG_MODE;

  AdSdk();
  ~AdSdk();

  // ---- start ----------------------------------------------------------------------------------
  void Init(engine::Node* root, AdCreateAdItemCallback factory, bool autoShowBanner);
  bool isAdInited() const { return isAdInited_; }
  bool initialised() const { return initialised_; }
  bool adsRequested() const { return adsRequested_; }

  // ---- the main-thread queue ---------------------------------------------------------------
  // Called every frame on the main thread (the facade's host node does it).
  void RunQueuedActions() { mainThreadActions_.RunQueued(); }
  // Any thread. The first action after a drain also wakes the frame loop, which may be
  // waiting for input while nothing else is due.
  void EnqueueMainThreadAction(AdActionQueue::Action action);
  bool noPendingActions() const { return mainThreadActions_.noPendingActions(); }
  // The event callback every adapter gets: queues the event for the next frame.
  void OnAdItemEvent(AdBase* ad, AdBase::AdEvent event);

  // ---- banner ---------------------------------------------------------------------------------
  void ShowBanner() { RefreshBanner(); }
  void HideBanner();
  AdBase* currentBanner() const { return currentBanner_; }
  bool bannerWanted() const { return bannerWanted_; }

  // ---- orientation, mute, switches -----------------------------------------------------------
  void SetOrientation(bool isLandscape, bool hideBanner, bool force, float delay);
  bool IsLandscape() const { return isLandscape_; }
  void SetMute();
  bool IsRemoveAd() const { return isRemoveAdCallback && isRemoveAdCallback(); }
  void SetAdItemActive(const std::string& name, bool active);
  void SetAdBreakItemCallback(AdBreakItemCallback callback) { adBreakItemCallback = std::move(callback); }
  void SetShowResumeAdState(bool state);
  bool showResumeAdState() const { return showResumeAdState_; }
  // Runs the callback after the seconds (at least one frame later, also for 0).
  void DelayCallback(float seconds, std::function<void()> callback);

  // ---- self-promotion ------------------------------------------------------------------------
  // Which pictures the screen wants now: portrait unless it is wider than tall.
  static bool IsScreenPortrait();
  bool IsShowSelfAd();
  SelfAdCampaign* GetRecommendCampaign();
  SelfAdCampaign* GetQuitSelfAdCampaign();
  void ShowInterstitial(SelfAdCampaign& campaign, const std::string& placement);
  AdBase* selfAdItem() const { return selfAdItem_; }
  const std::vector<std::string>& recommendAds() const { return recommendAds_; }

  // ---- full-screen shows ----------------------------------------------------------------------
  bool ShowInterstitial(const std::vector<std::string>* exclude, AdResultCallback callback);
  bool ShowSmartInterstitial(int count, const std::vector<std::string>* exclude, AdResultCallback callback);
  bool ShowSmartInterstitial(int count, const std::vector<std::string>* exclude) {
    return ShowSmartInterstitial(count, exclude, nullptr);
  }
  void ShowRewardedVideo() { ShowRewardedVideo(nullptr); }
  void ShowRewardedVideo(AdResultCallback callback);
  void ShowRewardInterstitial(AdResultCallback callback);
  bool IsInterstitialReady();
  bool IsVideoReady();
  bool IsRewardInterstitialReady();
  bool IsRectangleReady();
  int GetVideoReadyCount();
  // Unix milliseconds of the last interstitial shown; empty before the first.
  std::optional<int64_t> lastInterstitialTime() const { return lastInterstitialTime_; }

  // ---- app pause ------------------------------------------------------------------------------
  void OnApplicationPause(bool paused);

  // ---- adapters -------------------------------------------------------------------------------
  // In the order they were put in the map; a repeated name replaced its entry in place.
  const std::vector<std::pair<std::string, AdBase*>>& adItems() const { return adItems_; }
  AdBase* FindAdItem(std::string_view name) const;
  engine::Node* adCanvas() const { return adCanvas_.Get(); }
  engine::Node* adBreakView() const { return adBreakView_.Get(); }

  // ---- game hooks (null: the default of each) -------------------------------------------------
  AdIsRemoveAdCallback isRemoveAdCallback;
  AdCheckShowBannerCallback checkShowBannerCallback;
  AdCheckShowSelfAdCallback checkShowSelfAdCallback;
  AdBannerStateCallback bannerStateCallback;
  AdBreakItemCallback adBreakItemCallback;
  AdIsMuteCallback adIsMuteCallback;
  AdOpenShowCallback adOpenShowCallback;

 private:
  // start
  engine::Node* Host();
  engine::Routine AdSdkStartRoutine();
  void ForceRedirect();
  void DoInitAds();
  void DoInitMediationAds();
  void ParseRecommendOpt();
  AdBase* Keep(std::unique_ptr<AdBase> item);
  void PutAdItem(const std::string& name, AdBase* item);
  void TakeOwnAdapter(AdBase* item);
  void RequestAllFormats();
  // events
  void FireEvent(AdBase* ad, AdBase::AdEvent event);
  static void RunOnce(AdResultCallback& callback, bool value);
  // banner
  void RefreshBanner();
  void RefreshIfWanted();
  bool CanShowBanner();
  void HideCurrentBanner();
  void NotifyBannerState();
  // pacing and shows
  bool AdsAfterRateBlocked() const;
  static bool PlayerHasRated();
  AdBase* PickInterstitialAdapter(const std::vector<std::string>* exclude);
  AdBase* PickWeightedAdapter();
  AdBase* PickRVIntiAdapter();
  AdBase* PickRewardedAdapter(bool (AdBase::*loadedTest)(), int AdBase::*priority, std::string_view prefix,
                              std::string_view loadedLabel);
  engine::Routine ShowInterstitialRoutine(AdBase* ad);
  engine::Routine AdBreakRoutine(bool active);
  void GetAdBreakView();
  bool IsAdBreakOn(const std::string& name) const;
  void ShowResumeAd();
  void Log(std::string_view message) const;

  static int64_t Now();

  AdActionQueue mainThreadActions_;
  KitHost host_{std::string(HOST_NAME)};
  engine::Weak<engine::Node> hostNode_;
  std::vector<std::unique_ptr<AdBase>> ownedAdItems_;  // every adapter made, for the whole run
  std::vector<std::pair<std::string, AdBase*>> adItems_;
  AdBase* currentBanner_ = nullptr;
  engine::Weak<engine::Node> adCanvas_;
  AdCreateAdItemCallback createAdItem_;
  bool initialised_ = false;
  bool adsRequested_ = false;
  bool isAdInited_ = false;
  bool showSelfAd_ = false;
  bool isLandscape_ = false;
  std::optional<int64_t> pauseTime_;
  AdBase* selfAdItem_ = nullptr;  // the "own" adapter (may be null even when named)
  std::vector<std::string> recommendAds_;
  engine::Weak<engine::Node> adBreakView_;
  std::optional<int64_t> lastInterstitialTime_;
  bool mediationInited_ = false;
  bool autoShowBanner_ = true;
  bool bannerWanted_ = false;
  bool showResumeAdState_ = true;
  AdResultCallback interstitialCallback_;
  AdResultCallback rewardedCallback_;
  AdResultCallback rvIntiCallback_;
};

}  // namespace kit
