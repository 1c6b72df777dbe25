#include "kit/util/game_hooks.h"

#include "engine/core/singletons.h"

namespace kit {
namespace {

GameHooks& Installed() {
  static GameHooks hooks;
  return hooks;
}

template <class F>
void Take(F& slot, F& given) {
  if (given) slot = std::move(given);
}

}  // namespace

[[maybe_unused]] const bool joined = engine::Singletons::JoinForRun(&ResetGameHooks);

void InstallGameHooks(GameHooks hooks) {
  GameHooks& h = Installed();
  h = GameHooks{};
  Take(h.currentLanguage, hooks.currentLanguage);
}

void ResetGameHooks() { Installed() = GameHooks{}; }

const GameHooks& GetGameHooks() { return Installed(); }

}  // namespace kit
