/*
 * Keeps the callbacks through which the core reaches the application in one set shared by the
 * whole process, with Defaults() as the fallback. Installing also hands the play-time hook on to
 * the level store, while readers go through GetAppHooks().
 */
#include "core/app_hooks.h"

#include <utility>

#include "core/levels/level_manager.h"
#include "engine/core/hook_set.h"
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
  // Asks the screen on each call, so the answer follows a change of orientation.
  h.isScreenLandscape = [] { return engine::IsLandscape(engine::Screen::Instance().orientation()); };
  return h;
}

engine::HookSet<AppHooks>& Installed() {
  // A function-local static is built on first call, so it does not depend on initialisation order
  // between source files.
  static engine::HookSet<AppHooks> set(&Defaults);
  return set;
}

}  // namespace

void InstallAppHooks(AppHooks hooks) {
  Installed().Install(std::move(hooks), &AppHooks::getLeftHand, &AppHooks::getAutoHint, &AppHooks::getRestrictedDeal,
                      &AppHooks::getDifficulty, &AppHooks::playSound, &AppHooks::playTime, &AppHooks::logLevelStart,
                      &AppHooks::logLevelReplay, &AppHooks::resetShowAdOnMainDeal, &AppHooks::isScreenLandscape);
  // The level store picks easy levels for new players by this count.
  LevelManager::Instance().SetPlayTimeHook(Installed().Get().playTime);
}

void ResetAppHooks() { Installed().Reset(); }

const AppHooks& GetAppHooks() { return Installed().Get(); }

}  // namespace core
