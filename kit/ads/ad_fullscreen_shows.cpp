/*
 * Picks an adapter for a full-screen show, starts the show and keeps the caller's callback until
 * the outcome is known. An interstitial passes the switches and a draw, then a routine that may
 * wait before it shows; the rewarded formats go to the chosen adapter at once. Each format has one
 * callback slot, filled when a show is asked for and emptied by RunOnce when the result handlers
 * are called. Resume ads are switched off just before a show and nothing here switches them on
 * again, so whoever handles the end of a show must call SetShowResumeAdState(true).
 */
#include "kit/ads/ad_fullscreen_shows.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/wall_clock.h"
#include "engine/scene/node.h"
#include "kit/ads/ad_base.h"
#include "kit/ads/ad_event_relay.h"
#include "kit/ads/ad_item_set.h"
#include "kit/ads/ad_sdk_host.h"
#include "kit/ads/ad_sdk_startup.h"
#include "kit/ads/ad_sdk_support.h"
#include "kit/config/ad_config.h"
#include "kit/util/bool_text.h"
#include "kit/util/kit_messenger.h"
#include "kit/util/utils.h"

namespace kit {
namespace {

// One loaded adapter in a weighted draw. Priorities 3 and 5 give the sums 3 and 8, so the last sum
// is also the total that Draw needs.
struct Candidate {
  int sum;  // running sum of the priorities up to and including this adapter
  AdBase* ad;
};

// r drawn uniformly from [0, total), 0 when total is 0.
int Draw(const std::vector<Candidate>& list) { return list.empty() ? 0 : Utils::GetRandomInt(list.back().sum); }

// The rewarded rule: the adapter with the smallest running sum above r.
AdBase* PickAbove(const std::vector<Candidate>& list) {
  // The sums never fall along the list, so walking back from the end and stopping at the first one
  // not above r leaves the smallest sum above r. With sums 3 and 8, r from 0 to 2 gives the first
  // adapter and r from 3 to 7 the second. An empty list, or one whose priorities are all 0, gives
  // null.
  const int r = Draw(list);
  AdBase* result = nullptr;
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (it->sum <= r) break;
    result = it->ad;
  }
  return result;
}

std::string TimeText(int64_t unixMillis) {
  // ToLocal is given whole seconds, so the division drops the milliseconds: 1999 becomes second 1.
  const engine::LocalDateTime t = engine::WallClock::ToLocal(unixMillis / AdFullscreenShows::MILLIS_PER_SECOND);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

}  // namespace

// Empties the slot before running the callback, so a callback that asks for another show can store
// a new one there without losing it. The explicit nullptr is needed because a moved-from
// std::function is left in an unspecified state.
void AdFullscreenShows::RunOnce(AdResultCallback& callback, bool value) {
  AdResultCallback run = std::move(callback);
  callback = nullptr;
  if (run) run(value);
}

void AdFullscreenShows::SetShowResumeAdState(bool state) {
  showResumeAdState_ = state;
  AdSdkLog("SetShowResumeAdState:" + std::string(BoolText(state)));
}

// ---- choice ----------------------------------------------------------------------------------

AdBase* AdFullscreenShows::PickInterstitialAdapter(const std::vector<std::string>* exclude) {
  std::vector<Candidate> list;
  int total = 0;
  for (auto& [name, ad] : items_.adItems()) {
    const bool loaded = ad->IsInterstitalLoaded();
    const int priority = ad->priorityInterstitial;
    // The excluded names are compared with ToString(), not with the key the adapter is stored
    // under. A null list excludes nothing.
    const bool excluded = exclude && std::find(exclude->begin(), exclude->end(), ad->ToString()) != exclude->end();
    // A priority of 0, which is what a parked adapter has, keeps even a loaded interstitial out of
    // the draw.
    if (loaded && priority > 0 && !excluded) {
      total += priority;
      list.push_back({total, ad});
    }
    AdSdkLog("ad = " + ad->ToString() + ", IsInterstitalLoaded = " + std::string(BoolText(loaded)) +
             ", InterstitalPriority = " + std::to_string(priority) + ", total = " + std::to_string(total));
  }
  // Every entry whose sum is at least r becomes the result: the smallest sum >= r.
  const int r = Draw(list);
  AdBase* result = nullptr;
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (it->sum >= r) result = it->ad;
  return result;
}

// The rewarded formats share the draw; only the readiness test, the priority and the log
// line's words differ.
AdBase* AdFullscreenShows::PickRewardedAdapter(bool (AdBase::*loadedTest)(), int AdBase::*priority,
                                               std::string_view prefix, std::string_view loadedLabel) {
  std::vector<Candidate> list;
  int total = 0;
  for (auto& [name, ad] : items_.adItems()) {
    // Calling through a pointer to a virtual member still reaches the adapter's own override.
    const bool loaded = (ad->*loadedTest)();
    if (loaded) {
      // Priority is not tested here: an adapter with priority 0 repeats the sum before it, and
      // PickAbove then never settles on it.
      total += ad->*priority;
      list.push_back({total, ad});
    }
    AdSdkLog(std::string(prefix) + "ad = " + ad->ToString() + ", " + std::string(loadedLabel) + " = " +
             std::string(BoolText(loaded)) + ", priority = " + std::to_string(ad->*priority) +
             ", total = " + std::to_string(total));
  }
  return PickAbove(list);
}

AdBase* AdFullscreenShows::PickWeightedAdapter() {
  return PickRewardedAdapter(&AdBase::IsVideoLoaded, &AdBase::priorityVideo, " ", "IsVideoLoaded");
}

AdBase* AdFullscreenShows::PickRVIntiAdapter() {
  return PickRewardedAdapter(&AdBase::IsRVInterstitalLoaded, &AdBase::priorityRVInti, "Show Reward Interstitial ",
                             "IsRVInterstitalLoaded");
}

// ---- interstitials ---------------------------------------------------------------------------

bool AdFullscreenShows::ShowInterstitial(const std::vector<std::string>* exclude, AdResultCallback callback) {
  interstitialCallback_ = std::move(callback);
  if (!AdConfig::Instance().showInterstitial() || AdsAfterRateBlocked() || hooks_.IsRemoveAd()) return false;
  if (AdBase* ad = PickInterstitialAdapter(exclude)) {
    host_.StartRoutine(ShowInterstitialRoutine(ad));
    // True means that a routine was started, not that an ad is on screen; the ad may still be gone
    // when the routine's waits end.
    return true;
  }
  if (items_.adsRequested()) {
    KitMessenger::Instance().Send(MESSAGE_ADSDK_ERROR_EVENT, AdSdkError::interstitial_show_nofill);
  }
  return false;
}

engine::Routine AdFullscreenShows::ShowInterstitialRoutine(AdBase* ad) {
  const int delay = AdConfig::Instance().show_delay();
  // The draw stays below its argument, so a show_delay of 3 waits 0, 1 or 2 whole seconds.
  if (delay > 0) co_await engine::WaitSeconds(Utils::GetRandomInt(delay));
  // Read once, before the waits, so that the same answer decides both opening and closing the
  // ad-break view.
  const bool adBreak = IsAdBreakOn(ad->ToString());
  if (adBreak) {
    co_await AdBreakRoutine(true);
    co_await engine::WaitSeconds(AD_BREAK_LEAD_SECONDS);
  }
  if (ad->IsInterstitalLoaded()) {
    SetShowResumeAdState(false);
    ad->ShowInterstitial();
    // The cool-down in ShowSmartInterstitial counts from this moment, when the show is asked for,
    // and not from the ad's close.
    lastInterstitialTime_ = AdSdkNow();
    AdSdkLog("ShowIntiCD lately : " + TimeText(*lastInterstitialTime_));
  } else {
    // The ad went away during the wait: report the failed show, so the caller hears false
    // and the resume state is not left blocked.
    AdSdkLog("ShowInterstitial " + ad->ToString() + " has no ad any more");
    // Sent through the relay like an adapter's own event, so the route handles it at a later drain
    // and not inside this routine.
    relay_.OnAdItemEvent(ad, AdBase::AdEvent::interstitial_show_failed);
  }
  if (adBreak) co_await AdBreakRoutine(false);
}

bool AdFullscreenShows::IsAdBreakOn(const std::string& name) const {
  // A fragment matches anywhere in the name: "bi" matches "cabin". An empty fragment would match
  // every name.
  for (const std::string& fragment : AdConfig::Instance().adBreaks())
    if (name.find(fragment) != std::string::npos) return true;
  return false;
}

// Shows or hides the ad-break view and then lets one frame pass, so the change can be drawn before
// the caller goes on. The view is made at first use; without one, only the frame is waited.
engine::Routine AdFullscreenShows::AdBreakRoutine(bool active) {
  if (!adBreakView_) GetAdBreakView();
  if (engine::Node* view = adBreakView_.Get()) {
    view->SetActive(active);
    // Brought to the front at each opening, because other children may have joined the canvas
    // since the view was made.
    if (active) view->SetAsLastSibling();
  }
  co_await engine::NextFrame();
}

void AdFullscreenShows::GetAdBreakView() {
  engine::Node* canvas = startup_.adCanvas();
  // Does nothing when the view already exists, and leaves it unset when there is no hook or no
  // canvas yet, so the next ad break tries again.
  if (adBreakView_ || !hooks_.adBreakItemCallback || !canvas) return;
  engine::Node* view = hooks_.adBreakItemCallback();
  if (!view) return;
  view->SetParent(canvas, false);
  view->SetLocalPosition({0.f, 0.f, 0.f});
  view->SetLocalScale(1.f);
  view->SetAsLastSibling();
  view->SetActive(false);
  adBreakView_ = view;
}

bool AdFullscreenShows::ShowSmartInterstitial(int count, const std::vector<std::string>* exclude,
                                              AdResultCallback callback) {
  AdConfig& config = AdConfig::Instance();
  if (!config.showInterstitial()) return false;
  if (config.full_mode() == AdConfig::FULL_MODE_CD) {
    const int cd = config.show_cd();
    // With a show_cd of 30, a call 29,999 ms after the last interstitial is refused and one at
    // 30,000 ms goes on. A value below 1, or no interstitial so far, means no wait.
    if (cd >= 1 && lastInterstitialTime_ &&
        AdSdkNow() - *lastInterstitialTime_ < static_cast<int64_t>(cd) * MILLIS_PER_SECOND) {
      return false;
    }
  } else {
    const int times = config.show_interval();
    // With a show_interval of 3, the counts 0, 3, 6 and 9 go on and the others are refused. The
    // test for values below 1 must come first, since it also keeps zero out of the remainder.
    if (times < 1 || count % times != 0) return false;
  }
  return ShowInterstitial(exclude, std::move(callback));
}

// ---- rewarded --------------------------------------------------------------------------------

void AdFullscreenShows::ShowRewardedVideo(AdResultCallback callback) {
  if (!startup_.initialised() || !AdConfig::Instance().showRewardedVideo()) return;
  if (AdBase* ad = PickWeightedAdapter()) {
    rewardedCallback_ = std::move(callback);
    // Switched off before the adapter takes the screen, so no resume ad can come up while the
    // video is showing.
    SetShowResumeAdState(false);
    ad->ShowRewardedVideo();
    return;
  }
  if (items_.adsRequested()) {
    KitMessenger::Instance().Send(MESSAGE_ADSDK_ERROR_EVENT, AdSdkError::rewardvideo_show_nofill);
  }
}

void AdFullscreenShows::ShowRewardInterstitial(AdResultCallback callback) {
  // Stored before any check, so that each path that shows nothing can end in the RunOnce below.
  rvIntiCallback_ = std::move(callback);
  if (AdConfig::Instance().showRVInti()) {
    if (AdBase* ad = PickRVIntiAdapter()) {
      SetShowResumeAdState(false);
      ad->ShowRewardedInterstitial();
      return;
    }
    if (items_.adsRequested()) {
      KitMessenger::Instance().Send(MESSAGE_ADSDK_ERROR_EVENT, AdSdkError::rewardinti_show_nofill);
    }
  }
  // Reached when the format is switched off or no adapter was picked; the caller then hears false
  // before this call returns.
  RunOnce(rvIntiCallback_, false);
}

void AdFullscreenShows::OnRewardedFinished() {
  if (rewardedCallback_) {
    // This empties the slot, so an OnRewardedOver that follows for the same video finds nothing to
    // run and cannot send false after true.
    RunOnce(rewardedCallback_, true);
  } else {
    KitMessenger::Instance().Send(MESSAGE_REWARDED_VIDEO_COMPLETE);
  }
}

// ---- readiness -------------------------------------------------------------------------------

bool AdFullscreenShows::IsInterstitialReady() { return PickInterstitialAdapter(nullptr) != nullptr; }

bool AdFullscreenShows::IsVideoReady() {
  return AdConfig::Instance().showRewardedVideo() && GetVideoReadyCount() > 0;
}

bool AdFullscreenShows::IsRewardInterstitialReady() {
  if (!AdConfig::Instance().showRVInti()) return false;
  const auto& ads = items_.adItems();
  return std::any_of(ads.begin(), ads.end(), [](const auto& e) { return e.second->IsRVInterstitalLoaded(); });
}

bool AdFullscreenShows::IsRectangleReady() {
  if (!AdConfig::Instance().showRectangle()) {
    AdSdkLog("IsRectangleReady is showRectangle: false");
    return false;
  }
  // Rectangles share this rating block with interstitials; the two rewarded readiness tests do not
  // look at it.
  if (AdsAfterRateBlocked()) {
    AdSdkLog("IsRectangleReady user not rated.");
    return false;
  }
  const auto& ads = items_.adItems();
  return std::any_of(ads.begin(), ads.end(), [](const auto& e) { return e.second->IsRectangleLoaded(); });
}

int AdFullscreenShows::GetVideoReadyCount() {
  const auto& ads = items_.adItems();
  return static_cast<int>(std::count_if(ads.begin(), ads.end(), [](const auto& e) { return e.second->IsVideoLoaded(); }));
}

}  // namespace kit
