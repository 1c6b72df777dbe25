#pragma once
// Connects the game core to the app: the settings it reads, the sounds it plays, the play count,
// and the analytics and ad glue it calls. Installed once at start-up.
#include <string_view>

#include "core/app_hooks.h"

namespace app {

void InstallCoreHooks();

// The sound of each effect the core plays.
std::string_view CoreSoundName(core::CoreSound sound);

}  // namespace app
