/*
 * Holds what the ad adapters share: start-up from the config, gated requests and event reporting.
 * Init reads priorities and ids, then calls DoInit; each Request method checks its config switch
 * and priority, sends a request event and calls the matching Load method. Events reach the
 * callback given to Init through SendEvent, together with the adapter. ToString names the adapter
 * in config keys and log lines.
 */
#include "kit/ads/ad_base.h"

#include <array>

#include "kit/config/ad_config.h"
#include "kit/config/config_log.h"
#include "kit/util/debug_lines.h"
#include "kit/util/pell_log.h"

namespace kit {
namespace {

// Indexed by the value of AdEvent, so the order must follow the enum: a name inserted here without
// the same change there shifts the names after it.
constexpr std::array<std::string_view, AdBase::AD_EVENT_COUNT> EVENT_NAMES = {
    "banner_request",        "banner_loaded",           "banner_failed",
    "banner_click",          "banner_show",             "interstitial_request",
    "interstitial_loaded",   "interstitial_failed",     "interstitial_opened",
    "interstitial_click",    "interstitial_closed",     "interstitial_show_success",
    "interstitial_show_failed", "rewardvideo_request",  "rewardvideo_loaded",
    "rewardvideo_failed",    "rewardvideo_click",       "rewardvideo_opened",
    "rewardvideo_finished",  "rewardvideo_show_failed", "rewardvideo_closed",
    "rvinterstitial_request", "rvinterstitial_loaded",  "rvinterstitial_failed",
    "rvinterstitial_click",  "rvinterstitial_opened",   "rvinterstitial_show_failed",
    "rvinterstitial_finished", "rvinterstitial_closed", "rectangle_request",
    "rectangle_loaded",      "rectangle_failed",        "mediation_inited",
    "banner_is_show",
};


}  // namespace

std::string_view AdBase::EventName(AdEvent event) {
  const int i = static_cast<int>(event);
  return i >= 0 && i < AD_EVENT_COUNT ? EVENT_NAMES[i] : std::string_view();
}

// ---- start -------------------------------------------------------------------------------

void AdBase::Init(engine::Node* parentNode, EventCallback callback) {
  InitBase(parentNode, std::move(callback));
  SetActive(true);
  ReadAdIds();
  // Goes last, so the adapter starts with callback, priorities and ids in place and may send
  // events at once.
  DoInit();
}

void AdBase::InitBase(engine::Node* parentNode, EventCallback callback) {
  const AdConfig& config = AdConfig::Instance();
  retryInterval = config.retry_interval();
  retryTimes = config.retry_times();
  eventCallback = std::move(callback);
  parent = parentNode;
  bannerFailCount = 0;
  intiFailCount = 0;
  videoFailCount = 0;
  rvIntiFailCount = 0;
  bannerLoaded = false;
}

void AdBase::SetActive(bool active) {
  Log("SetActive " + std::string(BoolText(active)));
  if (active) {
    ReadPriorities();
  } else {
    // Zero switches a format off, since the Request methods return unless the priority is above 0.
    priorityBanner = priorityInterstitial = priorityVideo = priorityRectangle = priorityRVInti = 0;
  }
  Log("Priority priorityBanner:" + std::to_string(priorityBanner) +
      ", priorityInterstitial:" + std::to_string(priorityInterstitial) +
      ", priorityVideo:" + std::to_string(priorityVideo) +
      ", priorityRectangle:" + std::to_string(priorityRectangle) +
      ", priorityRVInti:" + std::to_string(priorityRVInti));
}

void AdBase::ReadPriorities() {
  AdConfig& config = AdConfig::Instance();
  const std::string name = ToString();
  auto read = [&](std::string_view group, std::string_view suffix, int current) {
    // The key is the adapter's name plus the suffix: one named "x" looks up "x_b" in banner_opts
    // and "x_rf" in rfull_opts. The current value is passed as the fallback, and after
    // SetActive(false) that is 0.
    return AdConfig::GetOptAsInt(config.GetOpts(group), name + std::string(suffix), current);
  };
  priorityBanner = read("banner_opts", "_b", priorityBanner);
  priorityInterstitial = read("full_opts", "_f", priorityInterstitial);
  priorityVideo = read("video_opts", "_v", priorityVideo);
  priorityRectangle = read("rect_opts", "_r", priorityRectangle);
  priorityRVInti = read("rfull_opts", "_rf", priorityRVInti);
}

void AdBase::ReadAdIds() {
  const std::string name = ToString();
  const AdConfig::Opts ids = AdConfig::Instance().GetOpts(name + std::string(AdConfig::IDS_GROUP_SUFFIX));
  // An empty group leaves the ids and the app key as they were.
  if (ids.empty()) {
    Log("GetAdIds get ad ids failed.");
    return;
  }
  idBanner = AdConfig::GetOptAsString(ids, name + "_b", idBanner);
  idInterstitial = AdConfig::GetOptAsString(ids, name + "_f", idInterstitial);
  idVideo = AdConfig::GetOptAsString(ids, name + "_v", idVideo);
  idRectangle = AdConfig::GetOptAsString(ids, name + "_r", idRectangle);
  idRVInti = AdConfig::GetOptAsString(ids, name + "_rf", idRVInti);
  // Unlike the ids, the app key is given an empty fallback, not its former value.
  appKey = AdConfig::GetOptAsString(ids, "app_key", "");
  // Registered before the line below is logged and before DoInit runs.
  if (!appKey.empty()) PellLog::AddSecret(appKey);
  PellLog::Info(TAG, "AdIds idBanner:" + LoggedId(idBanner) + ",idInterstitail:" + LoggedId(idInterstitial) +
                         ",idVideo:" + LoggedId(idVideo) + ",idRectangle:" + LoggedId(idRectangle) +
                         ",idRVInti:" + LoggedId(idRVInti));
}

void AdBase::PresetBannerPosition(int x, int y) {
  presetBannerX = x;
  presetBannerY = y;
}

// ---- requests ------------------------------------------------------------------------------

void AdBase::RequestBanner() {
  if (!AdConfig::Instance().showBanner() || priorityBanner <= 0) return;
  // Goes out before the load, so it precedes a loaded or failed event that LoadBanner may send at
  // once. A refused request, such as one with priority 0, sends nothing. The four requests below
  // work the same way.
  SendEvent(AdEvent::banner_request);
  LoadBanner();
}

void AdBase::RequestInterstitial() {
  if (!AdConfig::Instance().showInterstitial() || priorityInterstitial <= 0) return;
  SendEvent(AdEvent::interstitial_request);
  LoadInterstitial();
}

void AdBase::RequestVideo() {
  if (!AdConfig::Instance().showRewardedVideo() || priorityVideo <= 0) return;
  SendEvent(AdEvent::rewardvideo_request);
  LoadVideo();
}

void AdBase::RequestRectangle() {
  if (!AdConfig::Instance().showRectangle() || priorityRectangle <= 0) return;
  SendEvent(AdEvent::rectangle_request);
  LoadRectangle();
}

void AdBase::RequestRVInti() {
  if (!AdConfig::Instance().showRVInti() || priorityRVInti <= 0) return;
  SendEvent(AdEvent::rvinterstitial_request);
  LoadRVInti();
}

// ---- for adapters ----------------------------------------------------------------------------

void AdBase::SendEvent(AdEvent event) {
  if (eventCallback) eventCallback(this, event);
}

void AdBase::OnBannerLoadFailed(std::string_view /*message*/) {
  // Cleared before the event, so a handler finds the flag already false. The count goes up after
  // the event: on the first failure since InitBase the handler still reads 0. The two methods
  // below count in the same order.
  bannerLoaded = false;
  SendEvent(AdEvent::banner_failed);
  ++bannerFailCount;
}

void AdBase::OnInterstitialLoadFailed(std::string_view /*message*/) {
  SendEvent(AdEvent::interstitial_failed);
  ++intiFailCount;
}

void AdBase::OnVideoLoadFailed(std::string_view /*message*/) {
  SendEvent(AdEvent::rewardvideo_failed);
  ++videoFailCount;
}

void AdBase::Log(std::string_view message) const {
  // Needs both debugLog and DebugLinesOn; callers build the message string either way.
  if (debugLog && DebugLinesOn()) PellLog::Debug(TAG, ToString() + " " + std::string(message));
}

}  // namespace kit
