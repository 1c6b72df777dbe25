/*
 * Covers what text and image components work out before anything is drawn: colour runs from tagged
 * text, the rectangle a picture fills, and which changes the scene counts. The parser is called
 * directly with a table, while the component tests use nodes from the UI fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using engine::Color;
using engine::Rect;
using engine::TextRun;

namespace {

// Closing a tag returns to the colour outside it, so z after the nested y is red again and not the
// base colour. An unclosed tag colours the rest of the text. Tags that are malformed, unknown or
// unmatched stay visible as plain text.
TEST(RichTextTest, ColourTagsSplitTheTextIntoRuns) {
  const Color base = Color::White();
  const Color red{1, 0, 0, 1};
  const Color halfGreen{0, 1, 0, 128.f / 255.f};
  const struct {
    const char* text;
    std::vector<TextRun> runs;
  } cases[] = {
      {"", {}},
      {"plain", {{"plain", base}}},
      {"a<color=#FF0000>b</color>c", {{"a", base}, {"b", red}, {"c", base}}},
      {"<color=#ff0000>x<color=#00FF0080>y</color>z</color>", {{"x", red}, {"y", halfGreen}, {"z", red}}},
      {"<color=#FF0000>open to the end", {{"open to the end", red}}},
      {"中<color=#FF0000>文</color>", {{"中", base}, {"文", red}}},
      // Not colour tags: kept as text.
      {"<b>bold</b>", {{"<b>bold</b>", base}}},
      {"<color=red>x</color>", {{"<color=red>x</color>", base}}},
      {"<color=#12>x", {{"<color=#12>x", base}}},
      {"a</color>b", {{"a</color>b", base}}},
      {"1 < 2 <color=#FF0000", {{"1 < 2 <color=#FF0000", base}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto runs = engine::ParseRichText(c.text, base);
    // Must stop on a mismatch, because the loop below indexes both lists by the same counter.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text);
      EXPECT_TRUE(engine::Near(runs[i].color, c.runs[i].color)) << i;
    }
  }
}

class GraphicsTest : public uitest::UiFixture {};

TEST_F(GraphicsTest, TextRunsUseItsColourAndCanIgnoreTags) {
  auto* text = Box("Label", 0, 0, 100, 20, nullptr, false)->AddComponent<engine::Text>();
  text->color = Color{0, 0, 1, 1};
  text->SetText("a<color=#FF0000>b</color>");
  // Untagged text takes the component's own colour as its base.
  EXPECT_EQ(text->Runs().front().color, (Color{0, 0, 1, 1}));
  text->SetSupportRichText(false);
  ASSERT_EQ(text->Runs().size(), 1u);
  EXPECT_EQ(text->Runs()[0].text, "a<color=#FF0000>b</color>");
}

TEST_F(GraphicsTest, ImageFillAndAspect) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->rect = {0, 0, 200, 100};  // 2:1
  auto* image = Box("Pic", 0, 0, 100, 100)->GetComponent<engine::Image>();
  image->SetSprite(sprite);
  EXPECT_EQ(image->DrawRect({0, 0, 100, 100}), Rect(0, 0, 100, 100));
  image->SetPreserveAspect(true);
  // A 2:1 picture in a 100 x 100 box is limited by width, so it is 50 high and centred at y = 25.
  // In the 400 x 100 box below, height limits it to 200 wide, centred at x = 100.
  EXPECT_EQ(image->DrawRect({0, 0, 100, 100}), Rect(0, 25, 100, 50));
  EXPECT_EQ(image->DrawRect({0, 0, 400, 100}), Rect(100, 0, 200, 100));
  image->SetFillAmount(1.5f);
  EXPECT_EQ(image->fillAmount(), 1.f);
  image->SetFillAmount(-1.f);
  EXPECT_EQ(image->fillAmount(), 0.f);
  image->SetNativeSize();
  EXPECT_EQ(image->node().rect().size(), engine::Vec2(200, 100));
  // Read after the earlier setters, so the comparison covers only the repeated SetSprite.
  const uint64_t before = scene.changeSerial();
  image->SetSprite(sprite);  // the same picture is no change
  EXPECT_EQ(scene.changeSerial(), before);
}

}  // namespace
