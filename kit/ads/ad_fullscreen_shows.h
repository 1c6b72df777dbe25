#pragma once
// The full-screen shows: a weighted draw over the loaded adapters for interstitials, rewarded
// videos and rewarded interstitials, no-fill reports, the interstitial routine with its random
// delay and ad-break view, pacing by count or cool-down, the readiness tests, the one-shot
// result callbacks, and whether a resume ad may come (not while one of these shows is up).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/weak.h"
#include "kit/ads/ad_sdk_types.h"

namespace engine {
class Node;
}

namespace kit {

class AdBase;
class AdEventRelay;
class AdItemSet;
class AdSdkHost;
class AdSdkStartup;

class AdFullscreenShows {
 public:
  static constexpr double AD_BREAK_LEAD_SECONDS = 1.0;
  static constexpr int64_t MILLIS_PER_SECOND = 1000;

  AdFullscreenShows(const AdItemSet& items, const AdSdkStartup& startup, const AdSdkHooks& hooks, AdSdkHost& host,
                    AdEventRelay& relay)
      : items_(items), startup_(startup), hooks_(hooks), host_(host), relay_(relay) {}

  // ---- shows ----------------------------------------------------------------------------------
  bool ShowInterstitial(const std::vector<std::string>* exclude, AdResultCallback callback);
  bool ShowSmartInterstitial(int count, const std::vector<std::string>* exclude, AdResultCallback callback);
  void ShowRewardedVideo(AdResultCallback callback);
  void ShowRewardInterstitial(AdResultCallback callback);

  // ---- readiness ------------------------------------------------------------------------------
  bool IsInterstitialReady();
  bool IsVideoReady();
  bool IsRewardInterstitialReady();
  bool IsRectangleReady();
  int GetVideoReadyCount();

  // ---- results, from the facade's event routing -------------------------------------------------
  void OnInterstitialDone(bool closed) { RunOnce(interstitialCallback_, closed); }
  // A finished video rewards the waiting callback, or is broadcast when none waits.
  void OnRewardedFinished();
  void OnRewardedOver() { RunOnce(rewardedCallback_, false); }
  void OnRewardInterstitialDone(bool finished) { RunOnce(rvIntiCallback_, finished); }

  // ---- state ----------------------------------------------------------------------------------
  void SetShowResumeAdState(bool state);
  bool showResumeAdState() const { return showResumeAdState_; }
  // Unix milliseconds of the last interstitial shown; empty before the first.
  std::optional<int64_t> lastInterstitialTime() const { return lastInterstitialTime_; }
  engine::Node* adBreakView() const { return adBreakView_.Get(); }

 private:
  static void RunOnce(AdResultCallback& callback, bool value);
  AdBase* PickInterstitialAdapter(const std::vector<std::string>* exclude);
  AdBase* PickWeightedAdapter();
  AdBase* PickRVIntiAdapter();
  AdBase* PickRewardedAdapter(bool (AdBase::*loadedTest)(), int AdBase::*priority, std::string_view prefix,
                              std::string_view loadedLabel);
  engine::Routine ShowInterstitialRoutine(AdBase* ad);
  engine::Routine AdBreakRoutine(bool active);
  void GetAdBreakView();
  bool IsAdBreakOn(const std::string& name) const;

  const AdItemSet& items_;
  const AdSdkStartup& startup_;
  const AdSdkHooks& hooks_;
  AdSdkHost& host_;
  AdEventRelay& relay_;
  engine::Weak<engine::Node> adBreakView_;
  std::optional<int64_t> lastInterstitialTime_;
  bool showResumeAdState_ = true;
  AdResultCallback interstitialCallback_;
  AdResultCallback rewardedCallback_;
  AdResultCallback rvIntiCallback_;
};

}  // namespace kit
