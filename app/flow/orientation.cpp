/*
 * Stateless conversions between the stored setting, the screen codes and the device codes, plus
 * the notch test. OrientationLayout uses them to decide whether a turn needs a new layout and
 * whether margins apply.
 */
#include "app/flow/orientation.h"

namespace app {

// Cases are listed instead of casting, so a stray stored 7 or -1 becomes Portrait and never an
// enum value without a name.
MyOrientation MyOrientationFromInt(int value) {
  switch (value) {
    case int(MyOrientation::Landscape): return MyOrientation::Landscape;
    case int(MyOrientation::Auto): return MyOrientation::Auto;
    default: return MyOrientation::Portrait;
  }
}

MyOrientation ScreenOrientationTools::ScreenOrientationToMyOrientation(engine::ScreenOrientation code) {
  return engine::IsLandscape(code) ? MyOrientation::Landscape : MyOrientation::Portrait;
}

// LandscapeLeft and LandscapeRight match, so turning between them needs no relayout.
bool ScreenOrientationTools::IsSameLayout(engine::ScreenOrientation a, engine::ScreenOrientation b) {
  return engine::IsLandscape(a) == engine::IsLandscape(b);
}

// Flat and unknown readings have no screen counterpart and end as Unknown.
engine::ScreenOrientation ScreenOrientationTools::DeviceOrientationToScreenOrientation(engine::DeviceOrientation code) {
  switch (code) {
    case engine::DeviceOrientation::Portrait: return engine::ScreenOrientation::Portrait;
    case engine::DeviceOrientation::PortraitUpsideDown: return engine::ScreenOrientation::PortraitUpsideDown;
    case engine::DeviceOrientation::LandscapeLeft: return engine::ScreenOrientation::LandscapeLeft;
    case engine::DeviceOrientation::LandscapeRight: return engine::ScreenOrientation::LandscapeRight;
    default: return engine::ScreenOrientation::Unknown;
  }
}

bool IsSafeAreaShifted(DevicePlatform platform, const engine::Rect& safeArea) {
  if (platform == DevicePlatform::Android) return false;
  // Only the origin counts: a safe area starting at (0, 34) is shifted, one starting at (0, 0) is
  // not, whatever its size.
  return safeArea.x != 0.f || safeArea.y != 0.f;
}

bool IsSafeAreaShifted(DevicePlatform platform) {
  return IsSafeAreaShifted(platform, engine::Screen::Instance().safeArea());
}

}  // namespace app
