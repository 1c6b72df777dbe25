/*
 * Checks line breaking, UTF-8 conversion and rendered text. The layout tests need no font, because
 * a fixed-width measure lets the expected breaks be counted by hand. The TextEngineTest cases use
 * a default-constructed engine with real faces, render styled runs, and read pixels back from the
 * surface. Where they also call Layout, it gets the same runs and style as Render, so that segment
 * positions and line counts describe the picture. Glyph shapes depend on the font, so those tests
 * look for ink, limits and tolerances instead of exact images.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/text/text_engine.h"
#include "engine/text/text_layout.h"
#include "render_fixture.h"

using engine::Color;
using engine::TextLine;
using engine::TextRun;

namespace {

// Every character 10 px wide, so line breaks can be checked by hand; CJK ideographs and
// kana "come from" face 1.
class FixedMeasure : public engine::TextMeasure {
 public:
  // Two face numbers are enough to force a segment split wherever the script changes.
  int FaceFor(char32_t cp) override { return engine::IsCjkBreakable(cp) ? 1 : 0; }
  // Counts code points, not bytes, so a three-byte ideograph is 10 wide just like a Latin letter.
  int Width(int, std::string_view utf8) override { return int(engine::DecodeUtf8(utf8).size()) * 10; }
};

// Glues the segments of a line back together, so the break cases compare only where lines end and
// not how faces divide them.
std::vector<std::string> Lines(const std::string& text, int maxWidth) {
  FixedMeasure m;
  std::vector<std::string> out;
  for (const TextLine& line : engine::LayoutLines({TextRun{text, Color::White()}}, m, maxWidth)) {
    std::string s;
    for (const auto& seg : line.segments) s += seg.text;
    out.push_back(s);
  }
  return out;
}

using V = std::vector<std::string>;

// At 10 px a character "one two" needs 70 and fits in 80, while adding "three" would need 130.
// Four ideographs would fill 40 exactly, but the full stop would then open the next line, so 界
// moves down with it. "Score: 你" is 80 wide, so it fits at 80 and breaks after the colon at 70.
// Empty text gives no lines at all, yet an empty paragraph between two newlines keeps its own
// empty line.
TEST(TextLayoutTest, BreaksAtSpacesBetweenCjkCharactersAndInsideOverlongWords) {
  const struct {
    const char* text;
    int width;
    V lines;
  } cases[] = {
      {"one two three", 80, {"one two", "three"}},
      {"one two three", 0, {"one two three"}},          // no wrapping
      {"one   two", 40, {"one", "two"}},                // spaces at a break vanish
      {"  indented", 200, {"  indented"}},              // leading spaces of a paragraph stay
      {"abcdefghij", 40, {"abcd", "efgh", "ij"}},       // a word wider than the line
      {"a\nb\n\nc", 200, {"a", "b", "", "c"}},
      {"你好世界。", 40, {"你好世", "界。"}},  // closing punctuation stays with its character
      {"Score: 你好", 80, {"Score: 你", "好"}},  // CJK breaks anywhere
      {"Score: 你好", 70, {"Score:", "你好"}},
      {"", 100, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text;
}

// The second run is one colour but two faces, so two runs become three segments. The last one
// starts after three characters, at 3 x 10 = 30, and ends the line at 40.
TEST(TextLayoutTest, SegmentsSplitWhereTheFontOrTheColourChanges) {
  FixedMeasure m;
  const Color red(1, 0, 0), white = Color::White();
  const auto lines = engine::LayoutLines({{"ab", white}, {"c你", red}}, m, 0);
  ASSERT_EQ(lines.size(), 1u);
  const auto& s = lines[0].segments;
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].text, "ab");
  EXPECT_EQ(s[1].text, "c");
  EXPECT_EQ(s[1].color, red);
  EXPECT_EQ(s[2].text, "你");
  EXPECT_EQ(s[2].face, 1);
  EXPECT_EQ(s[2].x, 30);
  EXPECT_EQ(lines[0].width, 40);
}

// In these cases a bad sequence costs one U+FFFD per undecodable byte: the two-byte overlong form
// gives two and the three-byte surrogate gives three.
TEST(TextLayoutTest, BrokenUtf8ReadsAsReplacementCharacters) {
  EXPECT_EQ(engine::DecodeUtf8("a\xC3\xA9z"), U"a\u00E9z");
  EXPECT_EQ(engine::DecodeUtf8("\xF0\x9F\x83\x8F"), U"\U0001F0CF");
  EXPECT_EQ(engine::DecodeUtf8("a\xC3"), U"a\uFFFD");          // cut short
  EXPECT_EQ(engine::DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");   // overlong '/'
  EXPECT_EQ(engine::DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a surrogate
  std::string back;
  // Iterating over the literal also visits its terminating zero; the test on cp keeps that from
  // being appended to the result.
  for (char32_t cp : U"é你\U0001F0CF") if (cp) engine::AppendUtf8(back, cp);
  EXPECT_EQ(back, "é你\U0001F0CF");
}

TEST(FontSetTest, AMissingFontNamesThePackageToInstall) {
  rendertest::TempDir empty;
  std::string error;
  EXPECT_FALSE(engine::FontSet::Find(empty.path(), &error));
  EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos) << error;

  // This switch is static and outlasts the test, so it is turned back on below. A failed EXPECT
  // does not return early, so that line is still reached.
  engine::Log::SetStderr(false);
  engine::TextEngine none{std::nullopt};
  EXPECT_FALSE(none.ok());
  EXPECT_FALSE(none.Render({TextRun{"x", Color::White()}}, {}).surface);  // draws nothing, no crash
  engine::Log::SetStderr(true);
}

class TextEngineTest : public ::testing::Test {
 protected:
  engine::TextEngine text;

  // Columns of a rendered picture that hold any ink.
  static std::vector<bool> InkColumns(SDL_Surface* s) {
    // One flag per pixel column, so a segment's x range can be used directly as indices. Alpha
    // above 0 counts, which includes faint antialiased edges.
    std::vector<bool> ink(size_t(s->w), false);
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x)
        if (rendertest::PixelAt(s, x, y).a > 0) ink[size_t(x)] = true;
    return ink;
  }
};

TEST_F(TextEngineTest, CjkAndHangulComeFromTheFallbackFace) {
  ASSERT_TRUE(text.ok());
  engine::FontSet& fonts = *text.fonts();
  // Stops here with the package name, since the fallback checks below would otherwise fail without
  // saying why.
  ASSERT_FALSE(fonts.files().fallback.empty()) << "fonts-wqy-microhei is not installed";
  EXPECT_EQ(fonts.FaceFor(U'A'), engine::FontSet::Face::Primary);
  EXPECT_EQ(fonts.FaceFor(U'Ж'), engine::FontSet::Face::Primary);
  EXPECT_EQ(fonts.FaceFor(U'中'), engine::FontSet::Face::Fallback);
  EXPECT_EQ(fonts.FaceFor(U'한'), engine::FontSet::Face::Fallback);
  EXPECT_EQ(fonts.FaceFor(U'ア'), engine::FontSet::Face::Fallback);

  engine::TextRenderStyle style;
  style.pixelSize = 24;
  const auto mixed = text.Render({TextRun{"Aa 中文 한국어", Color::White()}}, style);
  ASSERT_TRUE(mixed.surface);
  // Every glyph drew something: no empty boxes where a face had nothing.
  const auto lines = text.Layout({TextRun{"Aa 中文 한국어", Color::White()}}, style);
  // With a single line, a segment's x alone tells which columns of the picture belong to it.
  ASSERT_EQ(lines.size(), 1u);
  const auto ink = InkColumns(mixed.surface.get());
  for (const auto& seg : lines[0].segments) {
    if (seg.text == " ") continue;
    bool any = false;
    for (int x = seg.x; x < seg.x + seg.width; ++x) any = any || ink[size_t(x)];
    EXPECT_TRUE(any) << seg.text;
  }
}

TEST_F(TextEngineTest, LinesAlignWrapAndTruncateToTheirBox) {
  engine::TextRenderStyle style;
  style.pixelSize = 20;
  style.wrapWidth = 60;
  const std::vector<TextRun> runs{{"aaa bbbbbbb c", Color::White()}};
  const auto all = text.Render(runs, style);
  ASSERT_TRUE(all.surface);
  const int lines = int(text.Layout(runs, style).size());
  EXPECT_EQ(lines, 3);

  // The limit is half the full height, so a renderer that ignored maxHeight would return twice
  // what the next check allows.
  style.maxHeight = all.height / 2;  // room for about one line and a half
  const auto cut = text.Render(runs, style);
  EXPECT_LT(cut.height, all.height / 2 + 1);
  style.maxHeight = 1;  // never less than the first line
  EXPECT_TRUE(text.Render(runs, style).surface);

  // Centred lines leave the same room on both sides of the narrower lines.
  style.maxHeight = 0;
  style.alignment = engine::TextAnchor::UpperCenter;
  const auto centred = text.Render({{"WWWWW\ni", Color::White()}}, style);
  ASSERT_TRUE(centred.surface);
  // The height of one line at this size, so the scan below starts under the first line and
  // measures only what follows it.
  const int row = int(TTF_FontLineSkip(text.fonts()->Get(engine::FontSet::Face::Primary, 20, false, false)));
  // Leftmost and rightmost strong ink over the scanned rows; -1 means nothing was found, which the
  // ASSERT below turns into a failure.
  int first = -1, last = -1;
  for (int y = row; y < centred.height; ++y)
    for (int x = 0; x < centred.width; ++x)
      if (rendertest::PixelAt(centred.surface.get(), x, y).a > 128) {
        if (first < 0 || x < first) first = x;
        last = std::max(last, x);
      }
  ASSERT_GE(first, 0);
  // The left gap is first and the right gap is width - 1 - last. In a 60 px picture with ink from
  // 27 to 32 both are 27. The tolerance allows for side bearings and rounding.
  EXPECT_NEAR(first, centred.width - 1 - last, 3);
}

TEST_F(TextEngineTest, TaggedRunsKeepTheirColours) {
  engine::TextRenderStyle style;
  style.pixelSize = 30;
  const auto r = text.Render({{"H", Color(1, 0, 0)}, {"H", Color(0, 0, 1, 0.5f)}}, style);
  ASSERT_TRUE(r.surface);
  int red = 0, blue = 0, blueAlpha = 0;
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      const auto c = rendertest::PixelAt(r.surface.get(), x, y);
      if (c.a == 0) continue;
      // Edge pixels are counted too as long as their colour is pure, because only alpha should
      // vary along a glyph's edge.
      if (c.r == 255 && c.b == 0) ++red;
      // The comma keeps both updates under the one condition. The maximum is taken because edge
      // pixels have less alpha than the glyph's solid inside, where 0.5 x 255 gives about 128.
      if (c.b == 255 && c.r == 0) ++blue, blueAlpha = std::max(blueAlpha, c.a);
    }
  EXPECT_GT(red, 20);
  EXPECT_GT(blue, 20);
  EXPECT_NEAR(blueAlpha, 128, 2);  // the tag's own alpha
}

}  // namespace
