#pragma once
// The few questions the kit asks of the game that hosts it. The game installs these at start-up;
// until then (and in kit tests) the defaults answer: sound on, banners allowed, notifications on.
// A kit component that needs another answer adds a member here, with its default.
#include <functional>
#include <string>

namespace kit {

struct GameHooks {
  std::function<bool()> isMuted = [] { return false; };
  std::function<bool()> isBannerAllowed = [] { return true; };
  std::function<bool()> isNotificationOn = [] { return true; };
  // The game's interface language, named as the kit's text table names its columns.
  std::function<std::string()> currentLanguage = [] { return std::string("English"); };
};

// Installs the hooks: start from GameHooks{} so the members the game leaves alone keep their
// defaults; a member set empty is put back to its default.
void InstallGameHooks(GameHooks hooks);
// Back to the defaults (joined to engine::Singletons::ResetAll).
void ResetGameHooks();
// Every member is callable.
const GameHooks& GetGameHooks();

}  // namespace kit
