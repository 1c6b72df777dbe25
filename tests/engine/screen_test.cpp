/*
 * Gives a Screen a portrait size, changes it through orientation, device and window calls, and
 * reads back what moved with it. Three inputs meet in the same width and height: SetOrientation, a
 * device turn and WindowResized, and the tests pin which of them may change the others. Call order
 * matters in the shape tests, since each expectation builds on the state the calls before it left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/screen/screen.h"

using engine::DeviceOrientation;
using engine::Rect;
using engine::Screen;
using engine::ScreenOrientation;

namespace {

TEST(ScreenTest, SettingTheOrientationChangesCodeAndWindowSizeTogether) {
  Screen s;
  s.SetSize(720, 1280);
  std::vector<std::pair<int, int>> asked;
  // Installed after SetSize, so the list can hold nothing but requests made by the steps below.
  s.SetResizeHandler([&](int w, int h) { asked.emplace_back(w, h); });
  const struct {
    ScreenOrientation code;
    int w, h;
  } steps[] = {
      {ScreenOrientation::LandscapeLeft, 1280, 720},
      {ScreenOrientation::LandscapeRight, 1280, 720},  // same shape: no swap
      {ScreenOrientation::PortraitUpsideDown, 720, 1280},
      {ScreenOrientation::Portrait, 720, 1280},
      {ScreenOrientation::Unknown, 720, 1280},
  };
  for (const auto& step : steps) {
    s.SetOrientation(step.code);
    EXPECT_EQ(s.orientation(), step.code);
    EXPECT_EQ(s.width(), step.w);
    EXPECT_EQ(s.height(), step.h);
  }
  // Five steps give two requests: one when 720x1280 turns to landscape, one when it turns back. A
  // step that keeps the shape must not ask the window again.
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1280, 720}, {720, 1280}}));
}

TEST(ScreenTest, OnlyAFreeRotatingScreenFollowsTheDevice) {
  Screen s;
  s.SetSize(720, 1280);
  s.SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
  EXPECT_EQ(s.width(), 720);  // fixed portrait: the device turns alone
  EXPECT_EQ(s.deviceOrientation(), DeviceOrientation::LandscapeLeft);

  // The device already lies in LandscapeLeft, so switching to AutoRotation must apply that stored
  // turn at once, with no new device event.
  s.SetOrientation(ScreenOrientation::AutoRotation);
  EXPECT_EQ(s.width(), 1280);
  s.SetDeviceOrientation(DeviceOrientation::FaceUp);  // lying flat keeps the shape
  EXPECT_EQ(s.width(), 1280);
  s.TurnDevice();
  EXPECT_EQ(s.deviceOrientation(), DeviceOrientation::LandscapeLeft);  // from flat: to landscape
  s.TurnDevice();
  EXPECT_EQ(s.deviceOrientation(), DeviceOrientation::Portrait);
  EXPECT_EQ(s.width(), 720);
  EXPECT_EQ(s.orientation(), ScreenOrientation::AutoRotation);
}

TEST(ScreenTest, AWindowGivenTheOtherShapeTurnsTheDeviceButNotWhenTheScreenAskedForIt) {
  Screen s;
  s.SetSize(450, 800);
  s.WindowResized(500, 900);  // taller still: no turn
  EXPECT_EQ(s.deviceOrientation(), DeviceOrientation::Portrait);
  const int before = s.revision();
  s.WindowResized(1400, 800);
  EXPECT_EQ(s.deviceOrientation(), DeviceOrientation::LandscapeLeft);
  EXPECT_EQ(s.width(), 1400);
  EXPECT_GT(s.revision(), before);
  s.WindowResized(900, 900);  // square: either way
  EXPECT_EQ(s.deviceOrientation(), DeviceOrientation::LandscapeLeft);
  s.WindowResized(800, 1400);
  EXPECT_EQ(s.deviceOrientation(), DeviceOrientation::Portrait);

  // The game asks for landscape: the window follows, and its report is no turn of the device.
  s.SetOrientation(ScreenOrientation::LandscapeLeft);
  // The swap of 800x1400 must already have happened here; otherwise the report below would be a
  // real change of shape and not an echo of the request.
  ASSERT_EQ(s.width(), 1400);
  s.WindowResized(1400, 800);
  EXPECT_EQ(s.deviceOrientation(), DeviceOrientation::Portrait);
}

TEST(ScreenTest, DpiFallsBackToTheDefaultWhenThePlatformGivesNone) {
  Screen s;
  // NAN compares false with every number, so a plain "dpi <= 0" test would let it through.
  for (float bad : {0.f, -3.f, NAN}) {
    s.SetDpi(bad);
    EXPECT_EQ(s.dpi(), Screen::DEFAULT_DPI);
  }
  s.SetDpi(401.f);
  EXPECT_EQ(s.dpi(), 401.f);
}

TEST(ScreenTest, SafeAreaIsTheWholeScreenUnlessSetAndTurnsWithIt) {
  Screen s;
  s.SetSize(400, 800);
  EXPECT_EQ(s.safeArea(), Rect(0, 0, 400, 800));
  s.SetSize(500, 900);
  EXPECT_EQ(s.safeArea(), Rect(0, 0, 500, 900));
  // A notch of 50 px at the portrait top moves to the left edge in landscape left.
  s.SetSafeArea(Rect(0, 0, 500, 850));
  // The turn makes the screen 900x500. The rect's 850 height becomes its width, and the 50 px left
  // above it (900 - 850) becomes x = 50.
  s.SetOrientation(ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(s.safeArea(), Rect(50, 0, 850, 500));
  s.SetOrientation(ScreenOrientation::Portrait);
  EXPECT_EQ(s.safeArea(), Rect(0, 0, 500, 850));
  const int before = s.revision();
  s.ClearSafeArea();
  EXPECT_GT(s.revision(), before);
}

}  // namespace
