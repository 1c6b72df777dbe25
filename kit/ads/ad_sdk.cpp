#include "kit/ads/ad_sdk.h"

#include <algorithm>

#include "engine/core/wall_clock.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/thread/main_thread.h"
#include "kit/config/ad_config.h"
#include "kit/util/kit_messenger.h"
#include "kit/util/package_installed_utils.h"
#include "kit/util/debug_lines.h"
#include "kit/util/pell_log.h"
#include "kit/util/utils.h"
#include "kit/util/version.h"
#include "services/common/url_text.h"
#include "services/device/device_bridge.h"

namespace kit {

AdBannerPosition AdSdk::BANNER_POSITION = AdBannerPosition::Bottom;
RemoteMode AdSdk::REMOTECONFIG_MODE = RemoteMode::Engine;

namespace {

constexpr const std::vector<std::string>* NO_EXCLUSIONS = nullptr;

// Drains the facade's queue once a frame, on the main thread.
class AdSdkDriver : public engine::Behaviour {
 public:
  void Update() override {
    if (AdSdk::HasInstance()) AdSdk::Instance().RunQueuedActions();
  }
};

}  // namespace

AdSdk::AdSdk() = default;

AdSdk::~AdSdk() {
  // Routines and delayed calls of the facade point at it: end them with it.
  if (engine::Node* node = hostNode_.Get()) {
    node->StopAllRoutines();
    node->scene().timers().CancelOwnedBy(node);
    engine::Destroy(node);
  }
}

engine::Node* AdSdk::Host() {
  engine::Node* node = host_.Get([](bool paused) {
    if (AdSdk::HasInstance()) AdSdk::Instance().OnApplicationPause(paused);
  });
  if (node && !node->GetComponent<AdSdkDriver>()) node->AddComponent<AdSdkDriver>();
  hostNode_ = node;
  return node;
}

void AdSdk::Log(std::string_view message) const {
  if (!DebugLinesOn()) return;
  PellLog::Debug(TAG, "[" + std::string(Version::ADSDK_VERSION) + "] " + std::string(message));
}

int64_t AdSdk::Now() { return engine::WallClock::UnixMillis(); }

// ---- start ---------------------------------------------------------------------------------

void AdSdk::Init(engine::Node* root, AdCreateAdItemCallback factory, bool autoShowBanner) {
  adCanvas_ = root;
  createAdItem_ = std::move(factory);
  autoShowBanner_ = autoShowBanner;
  if (initialised_) {
    Log("AdSdk Already init ads!");
    for (auto& [name, ad] : adItems_) ad->ChangeParent(root);
    return;
  }
  initialised_ = true;
  pauseTime_ = Now();
  if (engine::Node* host = Host()) host->StartRoutine(AdSdkStartRoutine());
}

engine::Routine AdSdk::AdSdkStartRoutine() {
  AdConfig& config = AdConfig::Instance();
  int waits = 0;
  while (!config.ready()) {
    co_await engine::WaitSeconds(CONFIG_POLL_SECONDS);
    if (++waits == CONFIG_POLL_LIMIT) {
      KitMessenger::Instance().Send(MESSAGE_ADSDK_ERROR_EVENT, AdSdkError::fetch_remoteconfig_error);
    }
  }
  PellLog::IntegrationLog("Init...AdSdk...");
  ForceRedirect();
  const std::string& version = services::DeviceBridge::Instance().AppVersion();
  if (config.skip_version() == version) {
    Log("Application.version: " + version + ", con version: " + config.skip_version());
    co_return;
  }
  if (config.mediation() == AdConfig::MEDIATION_OPEN || config.mediation2() == AdConfig::MEDIATION_OPEN) {
    PellLog::IntegrationLog("Init...AdSdk, DoInitMediationAds");
    DoInitMediationAds();
  } else {
    PellLog::IntegrationLog("Init...AdSdk, DoInitAds");
    DoInitAds();
  }
}

void AdSdk::ForceRedirect() {
  AdConfig& config = AdConfig::Instance();
  const std::string& url = config.redirect_url();
  if (config.force_redirect() != 1 || url.empty()) return;
  if (PackageInstalledUtils::IsInstalled(Utils::GetUrlParameter(url, REDIRECT_ID_PARAMETER))) return;
  // The opener refuses anything but web and store links.
  services::DeviceBridge::Instance().OpenUrl(services::UrlUnescape(url));
}

AdBase* AdSdk::Keep(std::unique_ptr<AdBase> item) {
  if (!item) return nullptr;
  ownedAdItems_.push_back(std::move(item));
  return ownedAdItems_.back().get();
}

void AdSdk::PutAdItem(const std::string& name, AdBase* item) {
  for (auto& entry : adItems_) {
    if (entry.first == name) {
      if (currentBanner_ == entry.second) currentBanner_ = nullptr;
      entry.second = item;  // a repeated name takes the earlier entry's place
      return;
    }
  }
  adItems_.emplace_back(name, item);
}

void AdSdk::TakeOwnAdapter(AdBase* item) {
  ParseRecommendOpt();
  selfAdItem_ = item;
  showSelfAd_ = true;
}

void AdSdk::DoInitAds() {
  if (!createAdItem_) {
    PellLog::IntegrationLog("Init...AdSdk Error! createAdItem is null");
    return;
  }
  auto callback = [this](AdBase* ad, AdBase::AdEvent event) { OnAdItemEvent(ad, event); };
  for (const std::string& name : AdConfig::Instance().providers()) {
    AdBase* item = Keep(createAdItem_(name));
    if (!item) continue;
    if (name == OWN_PROVIDER) TakeOwnAdapter(item);
    if (item->IsMediationClass()) continue;  // not used without mediation
    item->SetBannerPosition(BANNER_POSITION);
    item->Init(adCanvas_.Get(), callback);
    PutAdItem(name, item);
  }
  isAdInited_ = true;
  KitMessenger::Instance().Send(MESSAGE_ADSDK_ADITEMS_READY);
  PellLog::IntegrationLog("Init...AdSdk, AdItems Ready. count:" + std::to_string(adItems_.size()));
  RequestAllFormats();
}

void AdSdk::DoInitMediationAds() {
  if (!createAdItem_) {
    PellLog::IntegrationLog("Init...AdSdk Error! createAdItem is null");
    return;
  }
  std::vector<std::pair<std::string, AdBase*>> waterfall;
  std::vector<std::pair<std::string, AdBase*>> mediation;
  for (const std::string& name : AdConfig::Instance().mediation_providers()) {
    AdBase* item = Keep(createAdItem_(name));
    if (name == OWN_PROVIDER) TakeOwnAdapter(item);
    if (!item) continue;
    (item->IsMediationClass() ? mediation : waterfall).emplace_back(name, item);
    item->SetBannerPosition(BANNER_POSITION);
    PutAdItem(name, item);
  }
  auto callback = [this](AdBase* ad, AdBase::AdEvent event) { OnAdItemEvent(ad, event); };
  for (auto& [name, item] : waterfall) {
    item->Init(adCanvas_.Get(), callback);
    Log("DoInitMediationAds waterfall adList : " + name);
  }
  for (auto& [name, item] : mediation) {
    item->Init(adCanvas_.Get(), callback);
    Log("DoInitMediationAds mediation adList : " + name);
  }
  isAdInited_ = true;
  PellLog::IntegrationLog("Init...AdSdk, AdItems Ready. mediation count:" + std::to_string(mediation.size()));
  KitMessenger::Instance().Send(MESSAGE_ADSDK_ADITEMS_READY);
}

void AdSdk::ParseRecommendOpt() {
  const AdConfig::Opts opts = AdConfig::Instance().GetOpts(RECOMMEND_GROUP);
  if (AdConfig::GetOptAsInt(opts, "exe", 0) <= 0) return;
  const std::string ids = AdConfig::GetOptAsString(opts, "ids", "");
  if (ids.empty()) return;
  size_t pieces = 0;
  size_t start = 0;
  for (;;) {
    const size_t end = ids.find(RECOMMEND_SEPARATOR, start);
    recommendAds_.push_back(ids.substr(start, end == std::string::npos ? std::string::npos : end - start));
    ++pieces;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  Log("ParseRecommendOpt recommendAds: " + std::to_string(recommendAds_.size()) + ", ids_str: " + ids +
      ", ids: " + std::to_string(pieces));
}

void AdSdk::RequestAllFormats() {
  for (auto& [name, ad] : adItems_) {
    if (adIsMuteCallback && adIsMuteCallback()) ad->SetMute();
    ad->RequestBanner();
    ad->RequestInterstitial();
    ad->RequestVideo();
    ad->RequestRVInti();
  }
  adsRequested_ = true;
}

AdBase* AdSdk::FindAdItem(std::string_view name) const {
  for (const auto& [key, ad] : adItems_)
    if (key == name) return ad;
  return nullptr;
}

// ---- events --------------------------------------------------------------------------------

void AdSdk::EnqueueMainThreadAction(AdActionQueue::Action action) {
  if (mainThreadActions_.Enqueue(std::move(action))) engine::MainThread::Post([] {});
}

void AdSdk::OnAdItemEvent(AdBase* ad, AdBase::AdEvent event) {
  EnqueueMainThreadAction([this, ad, event] { FireEvent(ad, event); });
}

void AdSdk::RunOnce(AdResultCallback& callback, bool value) {
  AdResultCallback run = std::move(callback);
  callback = nullptr;
  if (run) run(value);
}

void AdSdk::FireEvent(AdBase* ad, AdBase::AdEvent event) {
  using E = AdBase::AdEvent;
  if (!ad) {
    Log("FireEvent Error ad is null!");
    return;
  }
  Log("FireEvent:" + ad->ToString() + ",event:" + std::string(AdBase::EventName(event)));
  KitMessenger::Instance().Send(MESSAGE_ADSDK_EVENT, AdSdkEventArgs{ad, event});
  switch (event) {
    case E::banner_loaded:
      RefreshIfWanted();
      break;
    case E::interstitial_closed:
    case E::interstitial_show_failed:
      RunOnce(interstitialCallback_, event == E::interstitial_closed);
      RefreshIfWanted();
      SetShowResumeAdState(true);
      break;
    case E::rvinterstitial_closed:
      RefreshIfWanted();
      SetShowResumeAdState(true);
      break;
    case E::rewardvideo_finished:
      if (rewardedCallback_) {
        RunOnce(rewardedCallback_, true);
      } else {
        KitMessenger::Instance().Send(MESSAGE_REWARDED_VIDEO_COMPLETE);
      }
      RefreshIfWanted();
      break;
    case E::rewardvideo_show_failed:
      RunOnce(rewardedCallback_, false);
      // Nothing is on screen after a failed show, so a resume ad may come again.
      SetShowResumeAdState(true);
      break;
    case E::rewardvideo_closed:
      RunOnce(rewardedCallback_, false);
      SetShowResumeAdState(true);
      break;
    case E::rvinterstitial_show_failed:
      RunOnce(rvIntiCallback_, false);
      SetShowResumeAdState(true);
      break;
    case E::rvinterstitial_finished:
      RunOnce(rvIntiCallback_, true);
      break;
    case E::mediation_inited:
      if (!mediationInited_ && ad->IsMediationClass()) {
        mediationInited_ = true;
        RequestAllFormats();
      }
      break;
    default:
      break;
  }
}

// ---- banner --------------------------------------------------------------------------------

void AdSdk::RefreshIfWanted() {
  if (autoShowBanner_ || bannerWanted_) RefreshBanner();
}

bool AdSdk::CanShowBanner() {
  const bool can = !checkShowBannerCallback || checkShowBannerCallback();
  Log("CanShowBanner : " + std::string(BoolText(can)));
  return can;
}

void AdSdk::RefreshBanner() {
  if (!AdConfig::Instance().showBanner() || AdsAfterRateBlocked() || IsRemoveAd() || !CanShowBanner()) return;
  AdBase* best = nullptr;
  for (auto& [name, ad] : adItems_) {
    if (!ad->IsBannerLoaded()) continue;
    Log(" ad = " + ad->ToString() + ", IsBannerLoaded = True, priority = " + std::to_string(ad->priorityBanner));
    if (!best || ad->priorityBanner > best->priorityBanner) best = ad;
  }
  if (!best) return;
  if (currentBanner_ && currentBanner_->ToString() != best->ToString()) {
    Log("Hide Current banner : " + currentBanner_->ToString());
    HideCurrentBanner();
  }
  Log("Refresh banner!");
  currentBanner_ = best;
  best->ShowBanner();
  bannerWanted_ = true;
  NotifyBannerState();
  KitMessenger::Instance().Send(MESSAGE_ADSDK_EVENT, AdSdkEventArgs{best, AdBase::AdEvent::banner_show});
}

void AdSdk::HideBanner() {
  bannerWanted_ = false;
  HideCurrentBanner();
}

void AdSdk::HideCurrentBanner() {
  if (bannerStateCallback) bannerStateCallback(false);
  if (currentBanner_) {
    currentBanner_->HideBanner();
    currentBanner_ = nullptr;
  }
}

void AdSdk::NotifyBannerState() {
  if (bannerStateCallback) bannerStateCallback(currentBanner_ && currentBanner_->IsBannerLoaded());
}

// ---- orientation, switches, pause ---------------------------------------------------------------

void AdSdk::SetOrientation(bool isLandscape, bool hideBanner, bool force, float delay) {
  isLandscape_ = isLandscape;
  Log("SetOrientation isLandscape:" + std::string(BoolText(isLandscape)) +
      ",force:" + std::string(BoolText(force)) + "hideBanner:" + std::string(BoolText(hideBanner)));
  if (hideBanner) {
    bannerWanted_ = false;
    HideCurrentBanner();
  }
  if (force && isAdInited_) DelayCallback(delay, [this] { RequestAllFormats(); });
}

void AdSdk::SetMute() {
  for (auto& [name, ad] : adItems_) ad->SetMute();
}

void AdSdk::SetAdItemActive(const std::string& name, bool active) {
  if (AdBase* ad = FindAdItem(name)) ad->SetActive(active);
}

void AdSdk::SetShowResumeAdState(bool state) {
  showResumeAdState_ = state;
  Log("SetShowResumeAdState:" + std::string(BoolText(state)));
}

void AdSdk::DelayCallback(float seconds, std::function<void()> callback) {
  engine::Node* host = Host();
  if (!host) return;
  host->After(std::max(0.f, seconds), [callback = std::move(callback)] {
    if (callback) callback();
  });
}

void AdSdk::OnApplicationPause(bool paused) {
  if (!isAdInited_) return;
  if (paused) {
    pauseTime_ = Now();
  } else {
    ShowResumeAd();
  }
  for (auto& [name, ad] : adItems_) ad->OnPause(paused);
}

void AdSdk::ShowResumeAd() {
  AdConfig& config = AdConfig::Instance();
  const int mode = config.adResume();
  if (mode < RESUME_AD_INTERSTITIAL || !showResumeAdState_) return;
  const int64_t away = pauseTime_ ? Now() - *pauseTime_ : 0;
  if (away < static_cast<int64_t>(config.video_menu()) * MILLIS_PER_MINUTE) return;
  switch (mode) {
    case RESUME_AD_INTERSTITIAL:
      ShowInterstitial(NO_EXCLUSIONS, nullptr);
      break;
    case RESUME_AD_VIDEO:
      if (IsVideoReady()) {
        ShowRewardedVideo(nullptr);
      } else {
        ShowInterstitial(NO_EXCLUSIONS, nullptr);
      }
      break;
    case RESUME_AD_OPEN:
      if (adOpenShowCallback) adOpenShowCallback();
      break;
    default:
      break;
  }
}

// ---- self-promotion gate ---------------------------------------------------------------------

bool AdSdk::IsShowSelfAd() {
  if (checkShowSelfAdCallback) showSelfAd_ = checkShowSelfAdCallback();
  return showSelfAd_;
}

}  // namespace kit
