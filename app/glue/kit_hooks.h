#pragma once
// Answers the kit's questions from the game's settings, and hands the outside services the
// player's language. Installed once at start-up.

namespace app {

void InstallKitHooks();

}  // namespace app
