#pragma once
// The kit's one entry point for start-up. In a fixed order it brings up the kit settings and
// log mask, the platform's service check, the analytics back ends and the configuration
// providers; once the configuration is ready, the consent check, then the ad facade and the
// local notifications. It also owns the quit window of the back key and the closing of kit
// dialogs on back, the upgrade prompt and the supplier of the ad-break view.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/routine/routine.h"
#include "engine/scene/weak.h"
#include "kit/ads/ad_base.h"
#include "kit/notifications/notification_manager.h"
#include "kit/util/kit_host.h"
#include "services/http/http_client.h"
#include "services/platform/dependency_check.h"

namespace engine {
class Node;
}  // namespace engine

namespace kit {

class PellQuitWindow;
class SelfAdQuitDialog;
struct PellSdkSettings;

using AdLogicGetAdBreakItemCallback = std::function<engine::Node*()>;

class AdLogicManager : public engine::Singleton<AdLogicManager> {
 public:
  static constexpr std::string_view HOST_NAME = "AdLogicManager";
  static constexpr std::string_view TEST_DEVICES_FILE = "test_devices.txt";
  static constexpr std::string_view GROUP_APP_OPTS = "app_opts";
  static constexpr std::string_view KEY_FORCE_REDIRECT = "force_redirect";
  static constexpr std::string_view KEY_REDIRECT_URL = "redirect_url";
  static constexpr int FORCE_REDIRECT_ONE_BUTTON = 3;
  static constexpr int FORCE_REDIRECT_TWO_BUTTONS = 2;
  static constexpr std::string_view UPGRADE_TITLE = "Upgrade";
  static constexpr std::string_view UPGRADE_TEXT = "There is a New Version Available. \n Get new Version now!";

  AdLogicManager();
  ~AdLogicManager();

  // ---- start-up ----------------------------------------------------------------------------
  void InitWithCmpCheck(engine::Node* root, NotificationSettingCallback callback, bool initSkipNtf,
                        bool autoShowBanner, bool cmpByRemoteConfig);
  void InitWithCmpCheck(engine::Node* root, bool autoShowBanner, bool cmpByRemoteConfig);
  // the older start-up, without the consent check
  void Init(engine::Node* root, float delayInitAds, NotificationSettingCallback callback, bool initSkipNtf,
            bool autoShowBanner);
  void Init(engine::Node* root) { Init(root, 0, nullptr, false, true); }
  void Init(engine::Node* root, bool autoShowBanner) { Init(root, 0, nullptr, false, autoShowBanner); }
  void Init(engine::Node* root, NotificationSettingCallback callback) { Init(root, 0, std::move(callback), false, true); }
  void Init(engine::Node* root, float delayInitAds) { Init(root, delayInitAds, nullptr, false, true); }
  void OnInit(float delayInitAds, bool autoShowBanner);
  void InitNotification(NotificationSettingCallback callback);

  // ---- back key and dialogs ------------------------------------------------------------------
  void ShowQuit();
  // Closes every open kit dialog; true when one was open. (The back key itself reaches the
  // topmost open dialog first, through the event system.)
  bool CloseSelfAdDialog();
  void ShowUpgradeDialog(engine::Node* parent = nullptr);
  engine::Node* GetAdBreakItem();
  const std::vector<std::string>& GetAdTestDevices() const { return testDevices; }
  // The adapter of a provider name; null for a name this kit does not know.
  static std::unique_ptr<AdBase> CreateAdItem(const std::string& name);

  // ---- state --------------------------------------------------------------------------------
  bool CloudReady() const { return cloudReady_; }
  bool initSkipNtf() const { return initSkipNtf_; }
  bool inited() const { return inited_; }
  bool adsCreated() const { return adsCreated_; }
  engine::Node* adCanvas() const { return adCanvas_.Get(); }
  PellQuitWindow* quitWindow() const;
  SelfAdQuitDialog* quitAdDialog() const;

  AdLogicGetAdBreakItemCallback adBreakItemCallback;
  std::vector<std::string> testDevices;
  bool autoShowBanner = true;
  bool cmpByRemoteConfig = true;
  static const PellSdkSettings* sdkSettings;

 private:
  engine::Node* Host();
  void InitSetting();
  void StartDependencyCheck(std::function<void()> then);
  void OnDependencyCheckResult(services::DependencyStatus status);
  void InitAnalytics();
  void InitRemoteConfig();
  void OnAdConfigReady();
  void OnConsentStart();
  void OnConsentResultByRemoteConfig(int result);
  void OnConsentResult(int result);
  void CreateAds();
  void InitAdSdk();
  void InitNotificationManager();
  bool NoKitDialogOpen() const;
  bool IsQuitDialogShowing() const;
  engine::Routine LoadTestDevicesRoutine();
  engine::Routine DelayInitAdsRoutine(float delayInitAds, bool autoShowBanner);

  KitHost host_{std::string(HOST_NAME)};
  engine::Weak<engine::Node> hostNode_;
  engine::Weak<engine::Node> adCanvas_;
  bool inited_ = false;
  bool adsCreated_ = false;
  bool cloudReady_ = false;
  bool initSkipNtf_ = false;
  NotificationSettingCallback notificationSettingCallback_;
  engine::Weak<SelfAdQuitDialog> quitAdDialog_;
  engine::Weak<PellQuitWindow> quitWindow_;
  services::HttpClient http_;
};

}  // namespace kit
