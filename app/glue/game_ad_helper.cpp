#include "app/glue/game_ad_helper.h"

#include "engine/core/singletons.h"

namespace app {

[[maybe_unused]] const bool joined = engine::Singletons::JoinForRun(&GameAdHelper::ResetForTests);

namespace {

struct AdGlueState {
  bool inited = false;
  AdCheckShowBannerCallback bannerCheck;
  AdCheckShowSelfAdCallback selfAdCheck;
};

AdGlueState& State() {
  static AdGlueState state;
  return state;
}

}  // namespace

void GameAdHelper::Init(AdCheckShowBannerCallback bannerCheck, AdCheckShowSelfAdCallback selfAdCheck) {
  auto& s = State();
  s.inited = true;
  s.bannerCheck = std::move(bannerCheck);
  s.selfAdCheck = std::move(selfAdCheck);
}

void GameAdHelper::SetOrientation(bool /*isLandscape*/) {}
void GameAdHelper::ShowInterstitial() {}
void GameAdHelper::ShowInterstitialOnMainDeal() {}
void GameAdHelper::ResetShowAdOnMainDeal() {}

bool GameAdHelper::IsInited() { return State().inited; }
const AdCheckShowBannerCallback& GameAdHelper::BannerCheck() { return State().bannerCheck; }
const AdCheckShowSelfAdCallback& GameAdHelper::SelfAdCheck() { return State().selfAdCheck; }
void GameAdHelper::ResetForTests() { State() = AdGlueState{}; }

}  // namespace app
