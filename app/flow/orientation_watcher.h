#pragma once
// The device watcher: polls the screen size and the device orientation every CheckDelay seconds
// and raises an event when either changes. Flat and unknown readings are ignored.
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/screen/screen.h"
#include "engine/ui/ui_event.h"

namespace app {

class DeviceOrientationChange : public engine::Behaviour {
 public:
  static constexpr double CheckDelay = 0.15;

  engine::UIEvent<> OnResolutionChange;
  engine::UIEvent<> OnOrientationChange;
  // While true the poll reports nothing.
  bool lockOrientation = false;
  // Screen width and height last seen.
  engine::Vec2 resolution;
  // The device orientation last reported, read by the flow director's handler.
  static engine::DeviceOrientation orientation;
  bool isAlive = false;

  void Start() override;
  void OnDestroy() override { isAlive = false; }

 private:
  engine::Routine Poll();
};

}  // namespace app
