/*
 * Checks colour parsing, loading a picture into an image, moving a position between two nodes and
 * the frame counter, reading each result from the component or node. The picture routine and the
 * counter advance as the fixture runs frames, so the tests step frames and then look. The colour
 * test needs no scene and runs without the fixture.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/util/show_fps.h"
#include "kit/util/ui_utils.h"
#include "kit/util/util_fixture.h"

using kit::UIUtils;

namespace {
namespace fs = std::filesystem;

class UIUtilsTest : public kittest::KitTest {};

// Six digits leave alpha at 1, and eight digits carry it in the last pair: hex 80 is 128, so
// 128/255. Colour names match without regard to case.
TEST(UIUtilsColor, HtmlColourTextsParseOrWarn) {
  engine::Color c;
  ASSERT_TRUE(UIUtils::TryParseHtmlColor("#FF8000", c));
  EXPECT_FLOAT_EQ(c.r, 1.f);
  EXPECT_NEAR(c.g, 128.f / 255.f, 1e-6);
  EXPECT_FLOAT_EQ(c.b, 0.f);
  EXPECT_FLOAT_EQ(c.a, 1.f);
  ASSERT_TRUE(UIUtils::TryParseHtmlColor("#00000080", c));
  EXPECT_NEAR(c.a, 128.f / 255.f, 1e-6);
  ASSERT_TRUE(UIUtils::TryParseHtmlColor("Yellow", c));
  EXPECT_FLOAT_EQ(c.g, 1.f);
  // The refused forms are empty text, three digits, a letter beyond F, a missing #, seven digits
  // and an unknown word.
  for (const char* bad : {"", "#FFF", "#GG0000", "FF0000", "#FF00001", "reddish"}) {
    // The warnings are expected here, so they are kept off stderr and go to the capture; output is
    // turned on again at the end of each round.
    engine::Log::SetStderr(false);
    engine::Log::Capture log;
    const engine::Color got = UIUtils::ColorWithHtmlStr(bad);
    EXPECT_FLOAT_EQ(got.a, UIUtils::PARSE_FAILURE_COLOR.a) << bad;
    EXPECT_TRUE(log.Contains(std::string("Parse html color str : ") + bad + " error!")) << bad;
    engine::Log::SetStderr(true);
  }
}

TEST_F(UIUtilsTest, SetTextureSetsAReadablePictureAndAlwaysCallsBack) {
  engine::Node* node = scene_->CreateNode("pic");
  auto* image = node->AddComponent<engine::RawImage>();
  fs::path picture;
  // Directory order is unspecified, so the test takes the first PNG it meets and must not rely on
  // which picture that is.
  for (const auto& e : fs::recursive_directory_iterator(SPIDER_ASSETS_DIR))
    if (e.path().extension() == ".png") {
      picture = e.path();
      break;
    }
  ASSERT_FALSE(picture.empty());
  int calls = 0;
  engine::Log::Capture log;
  node->StartRoutine(UIUtils::SetTexture(image, picture.string(), [&] { ++calls; }));
  EXPECT_EQ(calls, 0);  // a frame later, like a finished request
  Frame();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(image->texture());
  // The part after "error:" is empty on success, and the plain path has been turned into a file
  // address.
  EXPECT_TRUE(log.Contains("OnSetTexture www.error: , localUrl: file:///"));

  auto* other = scene_->CreateNode("missing")->AddComponent<engine::RawImage>();
  // The same counter goes from 1 to 2, so the callback also runs when the file is missing. A
  // caller must look at the texture to learn whether loading worked.
  node->StartRoutine(UIUtils::SetTexture(other, (dir_ / "none.png").string(), [&] { ++calls; }));
  Frames(2);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(other->texture());
}

TEST_F(UIUtilsTest, SwitchToRectTransformPutsThePivotOnTheOtherPivot) {
  engine::Node* root = scene_->CreateNode("root");
  root->SetSizeDelta({720, 1280});
  engine::Node* from = root->AddChild("from");
  from->SetSizeDelta({100, 50});
  from->SetAnchoredPosition({120, -300});
  engine::Node* box = root->AddChild("box");
  box->SetSizeDelta({400, 400});
  box->SetAnchoredPosition({-50, 80});
  engine::Node* to = box->AddChild("to");
  to->SetSizeDelta({10, 10});
  to->SetAnchoredPosition({5, 5});
  const engine::Vec2 p = UIUtils::SwitchToRectTransform(*from, *to);
  // The result is an anchored position relative to the parent of "to", so it is assigned as it
  // stands. The parents differ in place and size, which makes equal world positions a real test of
  // the conversion.
  to->SetAnchoredPosition(p);
  EXPECT_NEAR(to->worldPosition().x, from->worldPosition().x, 1e-3);
  EXPECT_NEAR(to->worldPosition().y, from->worldPosition().y, 1e-3);
}

TEST_F(UIUtilsTest, FrameCounterShowsZeroUntilHalfASecondHasPassed) {
  engine::Node* node = scene_->CreateNode("fps");
  auto* counter = node->AddComponent<kit::ShowFPS>();
  // The test creates just the plain node; the label child is built by the component when it is
  // added.
  auto* label = node->FindChild("FPSLabel")->GetComponent<engine::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->fontSize(), kit::ShowFPS::LABEL_FONT_SIZE);
  // 29 frames of 1/60 s make about 0.483 s, short of the half second. Three more reach about 0.533
  // s, and the first measured rate replaces the zero.
  Frames(29, 1.0 / 60);
  EXPECT_EQ(counter->Label(), "FPS:0.00");
  Frames(3, 1.0 / 60);
  EXPECT_NEAR(counter->fps, 60.f, 2.f);
  EXPECT_EQ(label->text().substr(0, 4), "FPS:");
}

}  // namespace
