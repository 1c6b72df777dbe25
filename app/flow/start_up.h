#pragma once
// The start-up steps that set up the run around the game, for the flow director's sequence: the
// game's managers, the hooks through which the core and the kit ask the game, the level store,
// and the routines the orientation layout calls back.
#include <functional>

#include "engine/scene/weak.h"

namespace core {
class GameController;
}

namespace app {

class OrientationLayout;

struct StartUp {
  static constexpr int FRAME_RATE = 60;
  static constexpr const char* LEVEL_DATABASE = "LevelBase/level.bytes";

  // The localisation, sound and settings managers, in this order; one pointer.
  static void CreateManagers();
  // The core's and the kit's hooks into the game, and the level store's random source.
  static void InstallHooks();
  // The level store with its database (every deal shuffled without one).
  static void OpenLevelStore();
  // The language, then the drag threshold and the frame rate.
  static void InitLanguageAndFrameRate();
  static void InstallOrientationHooks(OrientationLayout& layout, const engine::Weak<core::GameController>& controller,
                                      std::function<bool()> isBoardBusy);
};

}  // namespace app
