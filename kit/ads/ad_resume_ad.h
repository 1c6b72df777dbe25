#pragma once
// The ad on the app's return: after the configured minutes away, and only while none of the
// facade's full-screen shows is up, an interstitial, a rewarded video or the game's own
// app-open ad, as the configuration's "resume_ad" says.
#include <cstdint>
#include <optional>

#include "kit/ads/ad_sdk_types.h"

namespace kit {

class AdFullscreenShows;

class AdResumeAd {
 public:
  static constexpr int RESUME_AD_INTERSTITIAL = 1;
  static constexpr int RESUME_AD_VIDEO = 2;
  static constexpr int RESUME_AD_OPEN = 3;
  static constexpr int64_t MILLIS_PER_MINUTE = 60000;

  AdResumeAd(AdFullscreenShows& shows, const AdSdkHooks& hooks) : shows_(shows), hooks_(hooks) {}

  // The away time counts from now (the facade's start, and every pause).
  void MarkPause();
  void ShowResumeAd();
  std::optional<int64_t> pauseTime() const { return pauseTime_; }

 private:
  AdFullscreenShows& shows_;
  const AdSdkHooks& hooks_;
  std::optional<int64_t> pauseTime_;
};

}  // namespace kit
