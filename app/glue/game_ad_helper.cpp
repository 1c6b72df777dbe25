#include "app/glue/game_ad_helper.h"

#include <limits>

#include "app/settings/setting_manager.h"
#include "engine/core/singletons.h"
#include "engine/scene/scene.h"
#include "kit/ads/ad_sdk.h"
#include "kit/startup/ad_logic_manager.h"
#include "kit/util/pell_log.h"
#include "kit/util/pell_player_prefs.h"

namespace app {
namespace {

using kit::PellPlayerPrefs;

struct AdGlueState {
  int showAdOnMainDealTime = 0;
  int interstitialCalls = 0;  // this run's, for the configuration's count pacing
  kit::AdIsMuteCallback isMute;
  kit::NotificationSettingCallback notificationSetting;
};

AdGlueState& State() {
  static AdGlueState state;
  return state;
}

void ResetState() { State() = AdGlueState{}; }
[[maybe_unused]] const bool joined = engine::Singletons::JoinForRun(&ResetState);

}  // namespace

int GameAdHelper::showAdOnMainDealTime() { return State().showAdOnMainDealTime; }

void GameAdHelper::Init(kit::AdCheckShowBannerCallback bannerCheck, kit::AdCheckShowSelfAdCallback selfAdCheck) {
  AdGlueState& s = State();
  s.showAdOnMainDealTime = PellPlayerPrefs::GetInt(DealShowAdTimeKey, 0);
  kit::AdSdk::BANNER_POSITION = kit::AdBannerPosition::Bottom;
  kit::AdSdk& ads = kit::AdSdk::Instance();
  ads.checkShowBannerCallback = std::move(bannerCheck);
  ads.checkShowSelfAdCallback = std::move(selfAdCheck);
  if (!s.isMute) s.isMute = [] { return SettingManager::Instance().GetAdMuted(); };
  ads.adIsMuteCallback = s.isMute;
  if (!s.notificationSetting) {
    s.notificationSetting = [] { return kit::PellNotificationSetting{SettingManager::Instance().GetNotificationOn(), ""}; };
  }
  engine::Scene* scene = engine::Scene::Current();
  engine::Node* canvas = scene ? scene->Find(AD_CANVAS) : nullptr;
  kit::AdLogicManager::Instance().InitWithCmpCheck(canvas, s.notificationSetting, /*initSkipNtf=*/false,
                                                   /*autoShowBanner=*/true, /*cmpByRemoteConfig=*/true);
}

void GameAdHelper::SetOrientation(bool isLandscape) {
  kit::AdSdk::Instance().SetOrientation(isLandscape, /*hideBanner=*/true, /*force=*/true, ORIENTATION_DELAY);
}

// Every call is one chance at an interstitial (one per new game, replay or daily game), the
// first one numbered 1: with the count pacing's `times` n the n-th, 2n-th, ... call may show.
// A call that always passed 0 would let every call show, whatever n says.
void GameAdHelper::ShowInterstitial() {
  int& calls = State().interstitialCalls;
  calls = calls == std::numeric_limits<int>::max() ? 1 : calls + 1;
  kit::AdSdk::Instance().ShowSmartInterstitial(calls, nullptr);
}

void GameAdHelper::ShowInterstitialOnMainDeal() {
  AdGlueState& s = State();
  kit::PellLog::Debug("showAdOnMainDealTime : " + std::to_string(s.showAdOnMainDealTime));
  kit::PellLog::Debug("max deal ad : " + std::to_string(GetMaxDealAdTimes()));
  if (s.showAdOnMainDealTime >= GetMaxDealAdTimes()) return;
  ShowInterstitial();
  ++s.showAdOnMainDealTime;
  PellPlayerPrefs::SaveInt(DealShowAdTimeKey, s.showAdOnMainDealTime);
}

void GameAdHelper::ResetShowAdOnMainDeal() {
  State().showAdOnMainDealTime = 0;
  PellPlayerPrefs::SaveInt(DealShowAdTimeKey, 0);
}

}  // namespace app
