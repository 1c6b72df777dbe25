/*
 * Runs start-up as a chain of callbacks and opens or closes the kit's quit, upgrade and ad-break
 * views. InitWithCmpCheck stores its arguments and starts the dependency check, whose answer
 * brings up analytics and the configuration; the ready message then starts the consent check,
 * which ends in CreateAds. The older Init shares the first steps but goes through OnInit and
 * creates the ads a frame later. Both share the inited_ flag, so the first start-up wins.
 * Callbacks that arrive later find the manager through Instance() and read the stored members.
 */
#include "kit/startup/ad_logic_manager.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "kit/ads/ad_max_m.h"
#include "kit/ads/ad_sdk.h"
#include "kit/analytics/analytics_manager.h"
#include "kit/analytics/cloud_analytics.h"
#include "kit/analytics/ga_analytics.h"
#include "kit/config/ad_config.h"
#include "kit/config/cloud_remote_config.h"
#include "kit/config/default_config.h"
#include "kit/config/engine_remote_config.h"
#include "kit/consent/consent_manager.h"
#include "kit/dialogs/pell_common_msg_dialog.h"
#include "kit/dialogs/pell_quit_window.h"
#include "kit/selfad/pell_ad_break.h"
#include "kit/selfad/self_ad_quit_dialog.h"
#include "kit/selfad/self_ad_wrapper.h"
#include "kit/util/bool_text.h"
#include "kit/util/kit_messenger.h"
#include "kit/util/pell_log.h"
#include "kit/util/pell_sdk_settings.h"
#include "kit/util/utils.h"
#include "services/common/url_text.h"
#include "services/device/device_bridge.h"

namespace kit {

// Null until InitSetting has run and again after the destructor; it can stay null in between if no
// settings are found.
const PellSdkSettings* AdLogicManager::sdkSettings = nullptr;

AdLogicManager::AdLogicManager() = default;

// The listeners on the kit's messenger reach the instance through Instance(),
// so they hold nothing of this one; the messenger may already be gone when the program ends.
AdLogicManager::~AdLogicManager() {
  // The host's routines point at this object: they end with it.
  if (engine::Node* node = hostNode_.Get()) {
    node->StopAllRoutines();
    engine::Destroy(node);
  }
  sdkSettings = nullptr;
}

// Keeps the node in hostNode_ as well, so the destructor can find it without asking host_, which
// would create a node if none were left. Returns null while there is no current scene, hence the
// checks at the callers.
engine::Node* AdLogicManager::Host() {
  engine::Node* node = host_.Get();
  hostNode_ = node;
  return node;
}

// ---- start-up with the consent check -------------------------------------------------------------

void AdLogicManager::InitWithCmpCheck(engine::Node* root, bool autoShow, bool cmpByRemote) {
  InitWithCmpCheck(root, nullptr, false, autoShow, cmpByRemote);
}

void AdLogicManager::InitWithCmpCheck(engine::Node* root, NotificationSettingCallback callback, bool skipNtf,
                                      bool autoShow, bool cmpByRemote) {
  if (inited_) return;
  // Added before the chain that leads to AdConfig::Init begins, so the ready message finds its
  // listener even if it is sent during that call.
  KitMessenger::Instance().AddListener(std::string(AdConfig::MESSAGE_ADCONFIG_READY),
                                       [] { AdLogicManager::Instance().OnAdConfigReady(); });
  InitSetting();
  PellLog::IntegrationLog("InitExceptAd...");
  adCanvas_ = root;
  notificationSettingCallback_ = std::move(callback);
  autoShowBanner = autoShow;
  cmpByRemoteConfig = cmpByRemote;
  initSkipNtf_ = skipNtf;
  inited_ = true;
  // Comes last: the callbacks read adCanvas_, autoShowBanner and the other members set above,
  // whether the check answers at once or later.
  StartDependencyCheck([] {
    AdLogicManager& self = AdLogicManager::Instance();
    self.InitAnalytics();
    self.InitRemoteConfig();
  });
}

// The status is recorded before the continuation runs, because InitAnalytics and InitRemoteConfig
// branch on cloudReady_. The continuation runs for a failed check too.
void AdLogicManager::StartDependencyCheck(std::function<void()> then) {
  PellLog::IntegrationLog("Init...CheckAndFixDependenciesAsync...");
  services::DependencyCheck::CheckAndFixDependenciesAsync([then = std::move(then)](services::DependencyStatus status) {
    AdLogicManager::Instance().OnDependencyCheckResult(status);
    then();
  });
}

void AdLogicManager::OnDependencyCheckResult(services::DependencyStatus status) {
  // Any status but Available counts as not ready; start-up then goes on without the cloud
  // analytics and the cloud configuration.
  cloudReady_ = status == services::DependencyStatus::Available;
  if (!cloudReady_) {
    PellLog::Error("Could not resolve all cloud dependencies: " + std::string(services::DependencyStatusName(status)));
  }
  PellLog::IntegrationLog(std::string("Init...CloudReady:") + BoolText(cloudReady_));
}

void AdLogicManager::InitAnalytics() {
  PellLog::IntegrationLog("Init...InitAnalytics...");
  std::vector<AnalyticsManager::BackEnd> list;
  list.push_back(std::make_shared<GaAnalytics>());
  PellLog::IntegrationLog("GaAnalytics");
  if (cloudReady_) {
    list.push_back(std::make_shared<CloudAnalytics>(cloudReady_));
    PellLog::IntegrationLog("CloudAnalytics");
  }
  AnalyticsManager::Instance().Init(std::move(list));
}

void AdLogicManager::InitRemoteConfig() {
  PellLog::IntegrationLog("Init...InitRemoteConfig...");
  std::vector<AdConfig::ProviderPtr> list;
  list.push_back(std::make_shared<DefaultConfig>());
  list.push_back(std::make_shared<EngineRemoteConfig>());
  if (cloudReady_) list.push_back(std::make_shared<CloudRemoteConfig>(cloudReady_));
  // The mode is the one InitSetting copied from the settings, so InitSetting has to run earlier.
  AdConfig::Instance().Init(std::move(list), AdSdk::REMOTECONFIG_MODE);
}

void AdLogicManager::OnAdConfigReady() {
  PellLog::IntegrationLog("Init...OnAdConfigReady ");
  ConsentManager& consent = ConsentManager::Instance();
  // Set before either check is started, so that OnConsentStart can be reported from within it.
  consent.SetConsentInfoStartCallback([] { AdLogicManager::Instance().OnConsentStart(); });
  PellLog::IntegrationLog("Init...CheckConsentInformation Start");
  if (cmpByRemoteConfig) {
    consent.CheckConsentInformationByRemoteConfig([](int r) { AdLogicManager::Instance().OnConsentResultByRemoteConfig(r); });
  } else {
    consent.CheckConsentInformation([](int r) { AdLogicManager::Instance().OnConsentResult(r); });
  }
}

void AdLogicManager::OnConsentStart() {
  const bool canReqAds = ConsentManager::Instance().CanRequestAds();
  PellLog::IntegrationLog(std::string("Init...CheckConsentInformation Start canReqAds:") + BoolText(canReqAds));
  // If ads may already be requested at this point, they are created without waiting for the
  // result; the result's own call to CreateAds then does nothing.
  if (canReqAds) CreateAds();
}

void AdLogicManager::OnConsentResultByRemoteConfig(int result) {
  PellLog::IntegrationLog("Init...CheckConsentInformation ByRemoteConfig result:" + std::to_string(result));
  CreateAds();
}

void AdLogicManager::OnConsentResult(int result) {
  PellLog::IntegrationLog("Init...CheckConsentInformation result:" + std::to_string(result));
  CreateAds();
}

void AdLogicManager::CreateAds() {
  // OnConsentStart and a result handler can both arrive here in one start-up; the flag lets the
  // first through, so the ad facade and the notifications are set up once on this path.
  if (adsCreated_) return;
  InitAdSdk();
  adsCreated_ = true;
  if (!initSkipNtf_) InitNotificationManager();
}

void AdLogicManager::InitAdSdk() {
  AdSdk& ads = AdSdk::Instance();
  ads.Init(adCanvas_.Get(), &AdLogicManager::CreateAdItem, autoShowBanner);
  // Routed through GetAdBreakItem, which looks up the game's own callback on each call, so a game
  // may assign that callback after start-up.
  ads.adBreakItemCallback = [] { return AdLogicManager::Instance().GetAdBreakItem(); };
}

void AdLogicManager::InitNotificationManager() {
  PellLog::IntegrationLog("Init...NotificationManager...");
  NotificationManager::Instance().Init(notificationSettingCallback_);
}

void AdLogicManager::InitNotification(NotificationSettingCallback callback) {
  // A null callback keeps the one given at start-up. This is also the way to set up notifications
  // after a start-up that skipped them.
  if (callback) notificationSettingCallback_ = std::move(callback);
  InitNotificationManager();
}

// Static, so InitAdSdk can pass it as a plain function that needs no instance.
std::unique_ptr<AdBase> AdLogicManager::CreateAdItem(const std::string& name) {
  if (name == SelfAdWrapper::NAME) return std::make_unique<SelfAdWrapper>();
  if (name == AdMaxM::NAME) return std::make_unique<AdMaxM>();
  return nullptr;
}

// ---- settings and test devices ------------------------------------------------------------------

void AdLogicManager::InitSetting() {
  PellLog::Info("InitSetting...");
  sdkSettings = PellSdkSettings::Instance();
  if (sdkSettings) {
    sdkSettings->LogInfo();
    AdSdk::REMOTECONFIG_MODE = sdkSettings->remoteConfigMode;
    // The mask is built from nothing, so a flag left off in the settings silences its level: with
    // only the debug and exception flags on, it holds Enable_Debug and Enable_Error. Without
    // settings, the mask and the configuration mode stay as they were.
    int mask = PellLog::Enable_None;
    if (sdkSettings->isDebugLogEnable) mask |= PellLog::Enable_Debug;
    if (sdkSettings->isInfoLogEnable) mask |= PellLog::Enable_Info;
    if (sdkSettings->isWarringLogEnable) mask |= PellLog::Enable_Warning;
    if (sdkSettings->isExceptionLogEnable) mask |= PellLog::Enable_Error;
    PellLog::SetLogType(mask);
  }
  // Start-up does not wait for this file: testDevices stays empty until the routine has finished,
  // and also when there is no host node.
  if (engine::Node* node = Host()) node->StartRoutine(LoadTestDevicesRoutine());
}

engine::Routine AdLogicManager::LoadTestDevicesRoutine() {
  std::shared_ptr<const services::HttpRequest> request = http_.Get(Utils::UriForStreamingAssets(std::string(TEST_DEVICES_FILE)));
  while (!request->done()) {
    co_await engine::NextFrame();
    // The request is polled once per frame through http_, a member of this manager, so the routine
    // must not outlive it; the destructor stops the host's routines for that reason.
    http_.Poll();
  }
  const services::HttpResult& result = request->result();
  if (!result.ok) {
    PellLog::Debug("LoadTestDevices error:" + result.error);
    co_return;
  }
  // Without this return, the loop below would add one empty entry for an empty file, since it
  // stores a piece before it tests for the end.
  if (result.body.empty()) co_return;
  size_t start = 0;
  // Splits at newlines, with one entry more than there are newlines: "a", newline, "b" gives "a"
  // and "b". The text after the last newline is stored too, and nothing is trimmed.
  for (;;) {
    const size_t at = result.body.find('\n', start);
    testDevices.push_back(result.body.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
}

// ---- the older start-up -------------------------------------------------------------------------

void AdLogicManager::Init(engine::Node* root, float delayInitAds, NotificationSettingCallback callback, bool skipNtf,
                          bool autoShow) {
  if (inited_) return;
  InitSetting();
  PellLog::IntegrationLog("Init...");
  adCanvas_ = root;
  notificationSettingCallback_ = std::move(callback);
  initSkipNtf_ = skipNtf;
  inited_ = true;
  // Unlike InitWithCmpCheck, this path adds no listener for the ready message, so no consent check
  // follows. The banner choice travels in the lambda and is stored only just before the ads are
  // set up.
  StartDependencyCheck([delayInitAds, autoShow] { AdLogicManager::Instance().OnInit(delayInitAds, autoShow); });
}

void AdLogicManager::OnInit(float delayInitAds, bool autoShow) {
  InitAnalytics();
  InitRemoteConfig();
  // Here the notifications come before the ads; on the consent path they follow them.
  if (!initSkipNtf_) InitNotificationManager();
  if (engine::Node* node = Host()) node->StartRoutine(DelayInitAdsRoutine(delayInitAds, autoShow));
}

// The delay is handed on as a plain value: one frame passes, whatever it says.
engine::Routine AdLogicManager::DelayInitAdsRoutine(float /*delayInitAds*/, bool autoShow) {
  co_await engine::NextFrame();
  // Must precede InitAdSdk, which passes this member on to the ad facade.
  autoShowBanner = autoShow;
  InitAdSdk();
  co_await engine::NextFrame();
}

// ---- back key and dialogs -----------------------------------------------------------------------

bool AdLogicManager::NoKitDialogOpen() const {
  engine::Node* canvas = adCanvas_.Get();
  // A missing canvas also counts as having no dialog open, so ShowQuit tests the canvas
  // separately.
  return !canvas || canvas->GetComponentsInChildren<PellFloatDialog>().empty();
}

bool AdLogicManager::IsQuitDialogShowing() const {
  const SelfAdQuitDialog* ad = quitAdDialog_.Get();
  const PellQuitWindow* window = quitWindow_.Get();
  // A dialog that still exists but is switched off does not count as showing.
  return (ad && ad->node().activeSelf()) || (window && window->node().activeSelf());
}

PellQuitWindow* AdLogicManager::quitWindow() const { return quitWindow_.Get(); }
SelfAdQuitDialog* AdLogicManager::quitAdDialog() const { return quitAdDialog_.Get(); }

void AdLogicManager::ShowQuit() {
  engine::Node* canvas = adCanvas_.Get();
  if (!canvas || !NoKitDialogOpen()) return;
  if (IsQuitDialogShowing()) {
    if (SelfAdQuitDialog* ad = quitAdDialog_.Get()) ad->Close(true);
    if (PellQuitWindow* window = quitWindow_.Get()) window->Close(true);
    return;
  }
  AdSdk& ads = AdSdk::Instance();
  SelfAdCampaign* campaign = ads.GetQuitSelfAdCampaign();
  // The promotion needs both a campaign and permission to show self ads; if either is lacking, the
  // plain quit window below is used.
  if (campaign && ads.IsShowSelfAd()) {
    if (SelfAdQuitDialog* dialog =
            PellFloatDialog::CreateOnce<SelfAdQuitDialog>(quitAdDialog_, canvas, SelfAdQuitDialog::TEMPLATE_NAME)) {
      // The campaign is set first, so the dialog already has it when it is shown.
      dialog->SetAd(campaign);
      dialog->ShowQuitDialog();
    }
    return;
  }
  if (PellQuitWindow* window = PellFloatDialog::CreateOnce<PellQuitWindow>(quitWindow_, canvas, PellQuitWindow::TEMPLATE_NAME)) {
    window->Show(true);
  }
}

bool AdLogicManager::CloseSelfAdDialog() {
  engine::Node* canvas = adCanvas_.Get();
  if (!canvas) return false;
  // The list is taken before the first Close, so closing cannot disturb the walk, and it still
  // tells afterwards whether anything was open.
  std::vector<PellFloatDialog*> open = canvas->GetComponentsInChildren<PellFloatDialog>();
  for (PellFloatDialog* dialog : open) dialog->Close(true);
  return !open.empty();
}

void AdLogicManager::ShowUpgradeDialog(engine::Node* parent) {
  if (!parent) parent = adCanvas_.Get();
  const AdConfig::Opts opts = AdConfig::Instance().GetOpts(GROUP_APP_OPTS);
  // An absent option reads as 0, which matches neither mode, so no dialog appears. Only 3 (one
  // button) and 2 (two buttons) open one.
  const int mode = AdConfig::GetOptAsInt(opts, KEY_FORCE_REDIRECT, 0);
  // The option holds the address in escaped form, where for example "%2F" stands for a slash.
  const std::string url = services::UrlUnescape(AdConfig::GetOptAsString(opts, KEY_REDIRECT_URL, ""));
  // Holds its own copy of the address, because the dialog may run this after the function has
  // returned.
  auto open = [url] { services::DeviceBridge::Instance().OpenUrl(url); };
  if (mode == FORCE_REDIRECT_ONE_BUTTON) {
    PellCommonMsgDialog::Show(UPGRADE_TITLE, UPGRADE_TEXT, open, parent);
  } else if (mode == FORCE_REDIRECT_TWO_BUTTONS) {
    // The empty second callback selects the form with two buttons; choosing that button triggers
    // no action here.
    PellCommonMsgDialog::Show(UPGRADE_TITLE, UPGRADE_TEXT, open, [] {}, parent);
  }
}

engine::Node* AdLogicManager::GetAdBreakItem() {
  // The game's answer is final: a null from its callback is returned as it is, with no fall back
  // to PellAdBreak.
  if (adBreakItemCallback) return adBreakItemCallback();
  PellAdBreak* view = PellFloatDialog::Create<PellAdBreak>(adCanvas_.Get(), PellAdBreak::TEMPLATE_NAME);
  return view ? &view->node() : nullptr;
}

}  // namespace kit
