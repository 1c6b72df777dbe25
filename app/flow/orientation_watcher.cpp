/*
 * Start takes the present readings as the baseline and launches Poll, which compares new readings
 * with the stored ones and raises the events. The orientation is static so that OrientationLayout
 * can read it without holding the watcher.
 */
#include "app/flow/orientation_watcher.h"

#include "engine/core/singletons.h"

namespace app {

engine::DeviceOrientation DeviceOrientationChange::orientation = engine::DeviceOrientation::Unknown;
// The constant exists only so that its initialiser registers the reset.
[[maybe_unused]] const bool joined =
    engine::Singletons::JoinForRun([] { DeviceOrientationChange::orientation = engine::DeviceOrientation::Unknown; });

void DeviceOrientationChange::Start() {
  isAlive = true;
  lockOrientation = false;
  orientation = engine::Screen::Instance().deviceOrientation();
  StartRoutine(Poll());
}

engine::Routine DeviceOrientationChange::Poll() {
  resolution = engine::Screen::Instance().size();
  while (isAlive) {
    const engine::Screen& screen = engine::Screen::Instance();
    // Nothing is stored while locked, so a change made meanwhile is reported at the first poll
    // after unlocking if it still differs.
    if (!lockOrientation) {
      if (screen.size() != resolution) {
        resolution = screen.size();
        OnResolutionChange.Invoke();
      }
      const engine::DeviceOrientation now = screen.deviceOrientation();
      const bool ignored = now == engine::DeviceOrientation::Unknown || now == engine::DeviceOrientation::FaceUp ||
                           now == engine::DeviceOrientation::FaceDown;
      // Ignored readings leave the stored value alone: LandscapeLeft, FaceUp, then LandscapeLeft
      // again raises no event.
      if (!ignored && now != orientation) {
        // Stored before the event, because the listener reads this field instead of receiving an
        // argument.
        orientation = now;
        OnOrientationChange.Invoke();
      }
    }
    co_await engine::WaitSeconds(CheckDelay);
  }
}

}  // namespace app
