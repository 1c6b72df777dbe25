#pragma once
// Keeps the moves of a game that ends without a pause. A desktop program can be killed, crash
// or lose power at any moment, and a game saved only on a pause or the back key loses every
// move made since; so once the board comes to rest after a change (a move, an undo, a deal),
// the game is saved through the pause's own save, at most once an interval, so that quick moves
// share one write and no save lands on a frame that moves cards.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/routine/timers.h"

namespace engine {
class Behaviour;
}

namespace app {

class AutoSave {
 public:
  // The fewest seconds of game time between two saves of its own.
  static constexpr double INTERVAL = 1.0;

  // Once a frame, from `host`'s Update: runs `save` when the game changed since the last save,
  // the board rests and the interval is over; otherwise makes sure the frame that can save comes.
  void Update(engine::Behaviour& host, const std::function<void()>& save);
  // A save made elsewhere (a pause, the back key) stored the game as it is now.
  void Saved(double now);

 private:
  std::optional<uint64_t> saved_;  // none: not looked at yet (the game as restored)
  double lastSave_ = -INTERVAL;
  engine::TimerHandle wake_;
};

}  // namespace app
