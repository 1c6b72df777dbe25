/*
 * Keeps the installed hooks in one HookSet, created on first use so that it is ready whenever a
 * caller comes.
 */
#include "kit/util/game_hooks.h"

#include <utility>

#include "engine/core/hook_set.h"
#include "engine/core/singletons.h"

namespace kit {
namespace {

GameHooks Defaults() { return GameHooks{}; }

engine::HookSet<GameHooks>& Installed() {
  static engine::HookSet<GameHooks> set(&Defaults);
  return set;
}

}  // namespace

// Exists for its initialiser, which enters ResetGameHooks into the engine's common reset.
[[maybe_unused]] const bool joined = engine::Singletons::JoinForRun(&ResetGameHooks);

void InstallGameHooks(GameHooks hooks) { Installed().Install(std::move(hooks), &GameHooks::currentLanguage); }

void ResetGameHooks() { Installed().Reset(); }

const GameHooks& GetGameHooks() { return Installed().Get(); }

}  // namespace kit
