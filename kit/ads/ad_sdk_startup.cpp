#include "kit/ads/ad_sdk_startup.h"

#include "kit/ads/ad_event_relay.h"
#include "kit/ads/ad_item_set.h"
#include "kit/ads/ad_sdk_host.h"
#include "kit/ads/ad_sdk_support.h"
#include "kit/ads/ad_self_promotion.h"
#include "kit/config/ad_config.h"
#include "kit/util/kit_messenger.h"
#include "kit/util/package_installed_utils.h"
#include "kit/util/pell_log.h"
#include "kit/util/utils.h"
#include "services/common/url_text.h"
#include "services/device/device_bridge.h"

namespace kit {

bool AdSdkStartup::Init(engine::Node* root, AdCreateAdItemCallback factory) {
  adCanvas_ = root;
  createAdItem_ = std::move(factory);
  if (initialised()) return false;
  stage_ = Stage::Started;
  host_.StartRoutine(AdSdkStartRoutine());
  return true;
}

bool AdSdkStartup::OnMediationInited(AdBase* ad) {
  if (stage_ != Stage::AdaptersMade || !ad->IsMediationClass()) return false;
  stage_ = Stage::MediationReady;
  return true;
}

engine::Routine AdSdkStartup::AdSdkStartRoutine() {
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
    AdSdkLog("Application.version: " + version + ", con version: " + config.skip_version());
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

void AdSdkStartup::ForceRedirect() {
  AdConfig& config = AdConfig::Instance();
  const std::string& url = config.redirect_url();
  if (config.force_redirect() != 1 || url.empty()) return;
  if (PackageInstalledUtils::IsInstalled(Utils::GetUrlParameter(url, REDIRECT_ID_PARAMETER))) return;
  // The opener refuses anything but web and store links.
  services::DeviceBridge::Instance().OpenUrl(services::UrlUnescape(url));
}

void AdSdkStartup::DoInitAds() {
  if (!createAdItem_) {
    PellLog::IntegrationLog("Init...AdSdk Error! createAdItem is null");
    return;
  }
  items_.MakeWaterfall(AdConfig::Instance().providers(), createAdItem_, adCanvas_.Get(), relay_.AdapterCallback(),
                       [this](AdBase* item) { self_.TakeOwnAdapter(item); });
  stage_ = Stage::AdaptersMade;
  KitMessenger::Instance().Send(MESSAGE_ADSDK_ADITEMS_READY);
  PellLog::IntegrationLog("Init...AdSdk, AdItems Ready. count:" + std::to_string(items_.adItems().size()));
  items_.RequestAllFormats();
}

void AdSdkStartup::DoInitMediationAds() {
  if (!createAdItem_) {
    PellLog::IntegrationLog("Init...AdSdk Error! createAdItem is null");
    return;
  }
  const size_t mediation =
      items_.MakeMediation(AdConfig::Instance().mediation_providers(), createAdItem_, adCanvas_.Get(),
                           relay_.AdapterCallback(), [this](AdBase* item) { self_.TakeOwnAdapter(item); });
  stage_ = Stage::AdaptersMade;
  PellLog::IntegrationLog("Init...AdSdk, AdItems Ready. mediation count:" + std::to_string(mediation));
  KitMessenger::Instance().Send(MESSAGE_ADSDK_ADITEMS_READY);
}

}  // namespace kit
