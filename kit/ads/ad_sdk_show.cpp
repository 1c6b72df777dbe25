// The facade's full-screen shows: a weighted draw over the loaded adapters, no-fill
// reports, the interstitial show routine with its random delay and ad-break view, pacing
// by count or cool-down, and the readiness tests.
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/wall_clock.h"
#include "engine/scene/node.h"
#include "kit/ads/ad_sdk.h"
#include "kit/config/ad_config.h"
#include "kit/util/kit_messenger.h"
#include "kit/util/pell_log.h"
#include "kit/util/utils.h"

namespace kit {
namespace {


// One entry of the draw list. Priorities 3 and 5 give the sums 3 and 8, so the last sum is also
// the total that Draw uses as its bound.
struct Candidate {
  int sum;  // running sum of the priorities up to and including this adapter
  AdBase* ad;
};

// r drawn uniformly from [0, total), 0 when total is 0.
int Draw(const std::vector<Candidate>& list) { return list.empty() ? 0 : Utils::GetRandomInt(list.back().sum); }

// The rewarded rule: the adapter with the smallest running sum above r.
AdBase* PickAbove(const std::vector<Candidate>& list) {
  // With sums 3 and 8, r runs from 0 to 7: 0 to 2 picks the first adapter, 3 to 7 the second.
  // Walking from the back can stop at the first sum not above r, because the sums do not fall
  // while priorities are not negative. A priority of 0 adds no range and cannot win; if all are 0,
  // or the list is empty, the result is null.
  const int r = Draw(list);
  AdBase* result = nullptr;
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (it->sum <= r) break;
    result = it->ad;
  }
  return result;
}

std::string TimeText(int64_t unixMillis) {
  // The division drops the milliseconds: 5999 becomes second 5.
  const engine::LocalDateTime t = engine::WallClock::ToLocal(unixMillis / AdSdk::MILLIS_PER_SECOND);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

}  // namespace

// ---- choice ----------------------------------------------------------------------------------

AdBase* AdSdk::PickInterstitialAdapter(const std::vector<std::string>* exclude) {
  std::vector<Candidate> list;
  int total = 0;
  for (auto& [name, ad] : adItems_) {
    const bool loaded = ad->IsInterstitalLoaded();
    const int priority = ad->priorityInterstitial;
    // Exclusion compares the whole ToString() name, not the key in adItems_; a null list excludes
    // nothing.
    const bool excluded = exclude && std::find(exclude->begin(), exclude->end(), ad->ToString()) != exclude->end();
    // A priority of 0 or less keeps a loaded adapter out of the list altogether.
    if (loaded && priority > 0 && !excluded) {
      total += priority;
      list.push_back({total, ad});
    }
    // Skipped adapters are logged too, with the total unchanged, so the log shows why one was not
    // a candidate.
    Log("ad = " + ad->ToString() + ", IsInterstitalLoaded = " + std::string(BoolText(loaded)) +
        ", InterstitalPriority = " + std::to_string(priority) + ", total = " + std::to_string(total));
  }
  // Every entry whose sum is at least r becomes the result: the smallest sum >= r.
  const int r = Draw(list);
  // Stays null when no adapter qualified, which ShowInterstitial treats as no fill.
  AdBase* result = nullptr;
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (it->sum >= r) result = it->ad;
  return result;
}

// The rewarded formats share the draw; only the readiness test, the priority and the log
// line's words differ.
AdBase* AdSdk::PickRewardedAdapter(bool (AdBase::*loadedTest)(), int AdBase::*priority, std::string_view prefix,
                                   std::string_view loadedLabel) {
  std::vector<Candidate> list;
  int total = 0;
  for (auto& [name, ad] : adItems_) {
    const bool loaded = (ad->*loadedTest)();
    // Only loaded adapters add to the total, so the shares are split among those that can show
    // now.
    if (loaded) {
      total += ad->*priority;
      list.push_back({total, ad});
    }
    Log(std::string(prefix) + "ad = " + ad->ToString() + ", " + std::string(loadedLabel) + " = " +
        std::string(BoolText(loaded)) + ", priority = " + std::to_string(ad->*priority) +
        ", total = " + std::to_string(total));
  }
  return PickAbove(list);
}

AdBase* AdSdk::PickWeightedAdapter() {
  return PickRewardedAdapter(&AdBase::IsVideoLoaded, &AdBase::priorityVideo, " ", "IsVideoLoaded");
}

AdBase* AdSdk::PickRVIntiAdapter() {
  return PickRewardedAdapter(&AdBase::IsRVInterstitalLoaded, &AdBase::priorityRVInti, "Show Reward Interstitial ",
                             "IsRVInterstitalLoaded");
}

// ---- gates -----------------------------------------------------------------------------------

bool AdSdk::AdsAfterRateBlocked() const { return AdConfig::Instance().adAfterRate() && !PlayerHasRated(); }

// ---- interstitials ---------------------------------------------------------------------------

bool AdSdk::ShowInterstitial(const std::vector<std::string>* exclude, AdResultCallback callback) {
  interstitialCallback_ = std::move(callback);
  if (!AdConfig::Instance().showInterstitial() || AdsAfterRateBlocked() || IsRemoveAd()) return false;
  // True means that an adapter was picked, not that an ad is on screen: the routine may wait
  // first, and the outcome arrives later as an adapter event.
  if (AdBase* ad = PickInterstitialAdapter(exclude)) {
    if (engine::Node* host = Host()) host->StartRoutine(ShowInterstitialRoutine(ad));
    return true;
  }
  // An empty pick counts as no fill only once ads have been requested; a show stopped by the gates
  // above reports nothing.
  if (adsRequested_) KitMessenger::Instance().Send(MESSAGE_ADSDK_ERROR_EVENT, AdSdkError::interstitial_show_nofill);
  return false;
}

engine::Routine AdSdk::ShowInterstitialRoutine(AdBase* ad) {
  const int delay = AdConfig::Instance().show_delay();
  // Waits a whole number of seconds below the setting: a delay of 3 gives 0, 1 or 2.
  if (delay > 0) co_await engine::WaitSeconds(Utils::GetRandomInt(delay));
  // Read once and kept, so a view that was put up is also taken down if the configuration changes
  // during the waits.
  const bool adBreak = IsAdBreakOn(ad->ToString());
  if (adBreak) {
    co_await AdBreakRoutine(true);
    co_await engine::WaitSeconds(AD_BREAK_LEAD_SECONDS);
  }
  // Tested again because the pick may be several seconds old by now.
  if (ad->IsInterstitalLoaded()) {
    // Turned off before the adapter is called, so a return to the app during the show does not
    // bring a resume ad on top.
    SetShowResumeAdState(false);
    ad->ShowInterstitial();
    // Starts the cool-down that ShowSmartInterstitial checks. Only this branch sets it, so an ad
    // lost during the wait does not delay the next attempt.
    lastInterstitialTime_ = Now();
    Log("ShowIntiCD lately : " + TimeText(*lastInterstitialTime_));
  } else {
    // The ad went away during the wait: report the failed show, so the caller hears false
    // and the resume state is not left blocked.
    Log("ShowInterstitial " + ad->ToString() + " has no ad any more");
    OnAdItemEvent(ad, AdBase::AdEvent::interstitial_show_failed);
  }
  // Runs on both branches, so the view also goes away when no ad could be shown. It does not wait
  // for the ad to close.
  if (adBreak) co_await AdBreakRoutine(false);
}

bool AdSdk::IsAdBreakOn(const std::string& name) const {
  // Each configured entry is a fragment that may stand anywhere in the name: "max" matches "maxm".
  for (const std::string& fragment : AdConfig::Instance().adBreaks())
    if (name.find(fragment) != std::string::npos) return true;
  return false;
}

engine::Routine AdSdk::AdBreakRoutine(bool active) {
  // The view is fetched on first need. Without one the routine still takes its one frame, so the
  // show goes on with no view.
  if (!adBreakView_) GetAdBreakView();
  if (engine::Node* view = adBreakView_.Get()) {
    view->SetActive(active);
    // Siblings may have been added since the view was last up, so it is moved to the end each
    // time.
    if (active) view->SetAsLastSibling();
  }
  co_await engine::NextFrame();
}

void AdSdk::GetAdBreakView() {
  if (adBreakView_ || !adBreakItemCallback || !adCanvas_) return;
  engine::Node* view = adBreakItemCallback();
  // A null from the game stores nothing, so the next ad break asks again.
  if (!view) return;
  view->SetParent(adCanvas_.Get(), false);
  view->SetLocalPosition({0.f, 0.f, 0.f});
  view->SetLocalScale(1.f);
  view->SetAsLastSibling();
  // Starts hidden; AdBreakRoutine switches it on and off.
  view->SetActive(false);
  adBreakView_ = view;
}

bool AdSdk::ShowSmartInterstitial(int count, const std::vector<std::string>* exclude, AdResultCallback callback) {
  AdConfig& config = AdConfig::Instance();
  if (!config.showInterstitial()) return false;
  if (config.full_mode() == AdConfig::FULL_MODE_CD) {
    const int cd = config.show_cd();
    // With show_cd at 30, a show 29999 ms ago still blocks and one 30000 ms ago does not. A
    // setting below 1, or no show so far, means no wait.
    if (cd >= 1 && lastInterstitialTime_ &&
        Now() - *lastInterstitialTime_ < static_cast<int64_t>(cd) * MILLIS_PER_SECOND) {
      return false;
    }
  } else {
    const int times = config.show_interval();
    // With show_interval at 3, the counts 0, 3 and 6 pass while 1 and 2 do not. A setting below 1
    // blocks every count, and testing it first keeps the remainder from dividing by zero.
    if (times < 1 || count % times != 0) return false;
  }
  return ShowInterstitial(exclude, std::move(callback));
}

// ---- rewarded --------------------------------------------------------------------------------

void AdSdk::ShowRewardedVideo(AdResultCallback callback) {
  if (!initialised_ || !AdConfig::Instance().showRewardedVideo()) return;
  if (AdBase* ad = PickWeightedAdapter()) {
    // Stored only once an adapter is picked, so a call without fill leaves the callback of an
    // earlier show in place. It is set before the show so that it is there when the events arrive.
    rewardedCallback_ = std::move(callback);
    SetShowResumeAdState(false);
    ad->ShowRewardedVideo();
    return;
  }
  if (adsRequested_) KitMessenger::Instance().Send(MESSAGE_ADSDK_ERROR_EVENT, AdSdkError::rewardvideo_show_nofill);
}

void AdSdk::ShowRewardInterstitial(AdResultCallback callback) {
  rvIntiCallback_ = std::move(callback);
  if (AdConfig::Instance().showRVInti()) {
    if (AdBase* ad = PickRVIntiAdapter()) {
      SetShowResumeAdState(false);
      ad->ShowRewardedInterstitial();
      // Leaves the callback stored: the finished or show-failed event answers it later.
      return;
    }
    if (adsRequested_) KitMessenger::Instance().Send(MESSAGE_ADSDK_ERROR_EVENT, AdSdkError::rewardinti_show_nofill);
  }
  // Reached when the format is switched off or nothing is loaded: the caller hears false at once,
  // since no adapter event will follow.
  RunOnce(rvIntiCallback_, false);
}

// ---- readiness -------------------------------------------------------------------------------

bool AdSdk::IsInterstitialReady() { return PickInterstitialAdapter(nullptr) != nullptr; }

// Counts loaded adapters whatever their priority.
bool AdSdk::IsVideoReady() { return AdConfig::Instance().showRewardedVideo() && GetVideoReadyCount() > 0; }

bool AdSdk::IsRewardInterstitialReady() {
  if (!AdConfig::Instance().showRVInti()) return false;
  return std::any_of(adItems_.begin(), adItems_.end(), [](const auto& e) { return e.second->IsRVInterstitalLoaded(); });
}

bool AdSdk::IsRectangleReady() {
  if (!AdConfig::Instance().showRectangle()) {
    Log("IsRectangleReady is showRectangle: false");
    return false;
  }
  // Rectangles pass the same rating gate as interstitials; the rewarded formats do not.
  if (AdsAfterRateBlocked()) {
    Log("IsRectangleReady user not rated.");
    return false;
  }
  return std::any_of(adItems_.begin(), adItems_.end(), [](const auto& e) { return e.second->IsRectangleLoaded(); });
}

int AdSdk::GetVideoReadyCount() {
  return static_cast<int>(
      std::count_if(adItems_.begin(), adItems_.end(), [](const auto& e) { return e.second->IsVideoLoaded(); }));
}

}  // namespace kit
