#pragma once
// The orientation vocabulary: the game's own choice and the conversions between the platform's
// screen and device codes, which rely on the codes' numbers.
#include "engine/core/math.h"
#include "engine/screen/screen.h"

namespace app {

// The value stored in the orientation setting; the layout in force is only ever the first two.
enum class MyOrientation { Portrait = 0, Landscape = 1, Auto = 2 };

// A stored setting value as a choice; anything unknown reads as Portrait.
MyOrientation MyOrientationFromInt(int value);

struct ScreenOrientationTools {
  // Landscape for the two landscape codes, Portrait for every other code.
  static MyOrientation ScreenOrientationToMyOrientation(engine::ScreenOrientation code);
  // Both landscape, or both not.
  static bool IsSameLayout(engine::ScreenOrientation a, engine::ScreenOrientation b);
  // The same number for the four upright and sideways codes, Unknown for the rest.
  static engine::ScreenOrientation DeviceOrientationToScreenOrientation(engine::DeviceOrientation code);
};

// Which phone rules the safe-area code follows. The desktop has no notch, but its screen model
// can report a safe area (tests, a simulated notch), so it follows the phone that has one.
enum class DevicePlatform { Desktop, Android, IPhone };

// The screen's safe area is shifted from the lower-left corner on a platform that has notches.
bool IsSafeAreaShifted(DevicePlatform platform, const engine::Rect& safeArea);
bool IsSafeAreaShifted(DevicePlatform platform = DevicePlatform::Desktop);

}  // namespace app
