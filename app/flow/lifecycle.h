#pragma once
// The game's life beside play: it is saved when the app goes to the background, before the quit
// window opens and once the board rests after a change; some seconds after every resume the
// day-N login is considered.
#include "app/flow/auto_save.h"
#include "engine/routine/routine.h"
#include "engine/scene/weak.h"

namespace core {
class GameController;
}
namespace engine {
class Behaviour;
}

namespace app {

class Lifecycle {
 public:
  static constexpr double DAY_LOGIN_DELAY = 5.0;

  // `host` runs the routines and the frame step; the controller is read at each save.
  Lifecycle(engine::Behaviour& host, const engine::Weak<core::GameController>& controller)
      : host_(host), controller_(controller) {}

  // Nothing while the board is missing; the moves under way land first.
  void SaveGame();
  // Once a frame: the save of a board that came to rest.
  void Update();
  void OnApplicationPause(bool paused);
  // The day-N login, DAY_LOGIN_DELAY from now.
  void LogDayLoginLater();

 private:
  static engine::Routine DayLoginRoutine();

  engine::Behaviour& host_;
  const engine::Weak<core::GameController>& controller_;
  // Saves once the board rests after a change: a desktop run may end without a pause.
  AutoSave autoSave_;
};

}  // namespace app
