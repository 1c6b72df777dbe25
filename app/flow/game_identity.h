#pragma once
// The game's names as the program around it uses them. The data folder, log and lock file
// keep these names so a player's stored files stay where they are.
#include "engine/runner/game_identity.h"

namespace app {

inline const engine::GameIdentity GAME_IDENTITY{
    .title = "Spider",
    .programName = "spider",
    .folderName = "spider",
    .logFileName = "spider.log",
    .lockFileName = "spider.lock",
};

}  // namespace app
