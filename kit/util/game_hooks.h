#pragma once
// What the kit asks of the game that hosts it and no delegate of the kit carries (the mute
// state, the banner check and the notification setting each come through their own callback).
// The game installs these at start-up; until then (and in kit tests) the defaults answer.
// A kit component that needs another answer adds a member here, with its default.
#include <functional>
#include <string>

namespace kit {

struct GameHooks {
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
