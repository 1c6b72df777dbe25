#include "core/app_hooks.h"

#include "core/levels/level_manager.h"
#include "engine/core/singletons.h"
#include "engine/screen/screen.h"

namespace core {

[[maybe_unused]] const bool joined = engine::Singletons::JoinForRun(&ResetAppHooks);

namespace {

AppHooks Defaults() {
  AppHooks h;
  h.getLeftHand = [] { return false; };
  h.getAutoHint = [] { return false; };
  h.getRestrictedDeal = [] { return false; };
  h.getDifficulty = [] { return 0; };
  h.playSound = [](CoreSound) {};
  h.playTime = [] { return 0; };
  h.logLevelStart = [](GameType, int, int) {};
  h.logLevelReplay = [](GameType, int, int) {};
  h.resetShowAdOnMainDeal = [] {};
  h.isScreenLandscape = [] { return engine::IsLandscape(engine::Screen::Instance().orientation()); };
  return h;
}

AppHooks& Installed() {
  static AppHooks hooks = Defaults();
  return hooks;
}

template <class F>
void Take(F& slot, F& given) {
  if (given) slot = std::move(given);
}

}  // namespace

void InstallAppHooks(AppHooks hooks) {
  AppHooks& h = Installed();
  h = Defaults();
  Take(h.getLeftHand, hooks.getLeftHand);
  Take(h.getAutoHint, hooks.getAutoHint);
  Take(h.getRestrictedDeal, hooks.getRestrictedDeal);
  Take(h.getDifficulty, hooks.getDifficulty);
  Take(h.playSound, hooks.playSound);
  Take(h.playTime, hooks.playTime);
  Take(h.logLevelStart, hooks.logLevelStart);
  Take(h.logLevelReplay, hooks.logLevelReplay);
  Take(h.resetShowAdOnMainDeal, hooks.resetShowAdOnMainDeal);
  Take(h.isScreenLandscape, hooks.isScreenLandscape);
  // The level store picks easy levels for new players by this count.
  LevelManager::Instance().SetPlayTimeHook(h.playTime);
}

void ResetAppHooks() { Installed() = Defaults(); }

const AppHooks& GetAppHooks() { return Installed(); }

}  // namespace core
