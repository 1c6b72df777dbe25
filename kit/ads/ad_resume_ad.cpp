/*
 * Measures the time between MarkPause and ShowResumeAd and turns it, with the configured mode,
 * into at most one show through the shared full-screen shows or the game's hook.
 */
#include "kit/ads/ad_resume_ad.h"

#include "kit/ads/ad_fullscreen_shows.h"
#include "kit/ads/ad_sdk_support.h"
#include "kit/config/ad_config.h"

namespace kit {
namespace {

constexpr const std::vector<std::string>* NO_EXCLUSIONS = nullptr;

}  // namespace

void AdResumeAd::MarkPause() { pauseTime_ = AdSdkNow(); }

void AdResumeAd::ShowResumeAd() {
  AdConfig& config = AdConfig::Instance();
  const int mode = config.adResume();
  if (mode < RESUME_AD_INTERSTITIAL || !shows_.showResumeAdState()) return;
  const int64_t away = pauseTime_ ? AdSdkNow() - *pauseTime_ : 0;
  // With video_menu at 2 the limit is 120000 ms: 119999 ms away returns, 120000 goes on. Without a
  // mark, away is 0 and passes only a limit of zero or less.
  if (away < static_cast<int64_t>(config.video_menu()) * MILLIS_PER_MINUTE) return;
  switch (mode) {
    case RESUME_AD_INTERSTITIAL:
      shows_.ShowInterstitial(NO_EXCLUSIONS, nullptr);
      break;
    case RESUME_AD_VIDEO:
      if (shows_.IsVideoReady()) {
        shows_.ShowRewardedVideo(nullptr);
      } else {
        shows_.ShowInterstitial(NO_EXCLUSIONS, nullptr);
      }
      break;
    case RESUME_AD_OPEN:
      if (hooks_.adOpenShowCallback) hooks_.adOpenShowCallback();
      break;
    default:
      break;
  }
}

}  // namespace kit
