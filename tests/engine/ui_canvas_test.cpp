/*
 * Checks how canvas units relate to screen pixels. The first test calls ComputeScaleFactor
 * directly with a table of screens, so it needs no scene. The second attaches a scaler to the
 * fixture's canvas and follows the factor through canvas size, node rectangles, pointer conversion
 * and safe area insets, before and after the screen is turned.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "ui_fixture.h"

using engine::CanvasScaler;
using engine::Rect;
using engine::Vec2;

namespace {

// For 1080 x 2400 the ratios are 1080 / 720 = 1.5 and 2400 / 1280 = 1.875; Expand takes the
// smaller and Shrink the larger. The halfway blend is geometric: 2 and 0.5 give 1, where a plain
// average would give 1.25.
TEST(CanvasScalerTest, OneUniformFactorFromTheReferenceResolution) {
  CanvasScaler s;
  s.referenceResolution = {720, 1280};
  const struct {
    CanvasScaler::ScreenMatchMode mode;
    float match;
    Vec2 screen;
    float factor;
  } cases[] = {
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.f, {1080, 2400}, 1.5f},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.f, {1080, 2400}, 1.875f},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, {1440, 640}, 1.f},  // 2x and 0.5x blend to 1x
      {CanvasScaler::ScreenMatchMode::Expand, 0.f, {1080, 2400}, 1.5f},
      {CanvasScaler::ScreenMatchMode::Shrink, 0.f, {1080, 2400}, 1.875f},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.f, {360, 640}, 0.5f},
  };
  for (const auto& c : cases) {
    s.screenMatchMode = c.mode;
    s.matchWidthOrHeight = c.match;
    EXPECT_NEAR(s.ComputeScaleFactor(c.screen), c.factor, 1e-5f);
  }
  s.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  s.scaleFactor = 2.f;
  EXPECT_EQ(s.ComputeScaleFactor({1, 1}), 2.f);
}

class CanvasTest : public uitest::UiFixture {};

TEST_F(CanvasTest, CanvasUnitsMapToPixelsAndFollowTheScreen) {
  auto* scaler = canvasNode->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {200, 400};  // the 400 x 800 screen is 2x
  // Applies the new reference at once; without it the factor would be checked before any frame had
  // run.
  scaler->Refresh();
  EXPECT_EQ(canvas->scaleFactor(), 2.f);
  EXPECT_EQ(canvas->canvasSize(), Vec2(200, 400));
  // A child filling the canvas covers the screen in pixels.
  engine::Node* panel = scene.CreateNode("Panel", canvasNode);
  panel->StretchToParent();
  EXPECT_EQ(panel->worldRect(), Rect(0, 0, 400, 800));
  EXPECT_EQ(canvas->ScreenToCanvas({100, 200}), Vec2(50, 100));

  // Turning the screen refits on the next frame, with the reference resolution swapped.
  engine::Screen::Instance().SetOrientation(engine::ScreenOrientation::LandscapeLeft);
  scaler->referenceResolution = {400, 200};
  Frame();
  EXPECT_EQ(panel->worldRect(), Rect(0, 0, 800, 400));
  EXPECT_EQ(canvas->canvasSize(), Vec2(400, 200));

  // The area spans 40 to 760 of 800 pixels, leaving 40 on each side, which is 20 canvas units at
  // factor 2.
  engine::Screen::Instance().SetSafeArea({40, 0, 720, 400});
  const auto insets = canvas->SafeAreaInsets();
  EXPECT_EQ(insets.left, 20.f);
  EXPECT_EQ(insets.right, 20.f);
  EXPECT_EQ(insets.top, 0.f);
  EXPECT_EQ(insets.bottom, 0.f);
}

}  // namespace
