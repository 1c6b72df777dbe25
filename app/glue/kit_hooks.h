#pragma once
// Answers the kit's questions from the game's settings. Installed once at start-up.

namespace app {

void InstallKitHooks();

}  // namespace app
