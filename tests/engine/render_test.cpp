/*
 * Builds small user interface scenes, draws them with the real renderer and checks the pixels and
 * counters that come out. The usual path is to write a PNG, load it as a sprite, put it on a node
 * made by Box or ImageBox, call Draw and read the frame back with At. The scene, canvas, resources
 * and renderer come from the shared fixture, so a change to a node shows only after the next Draw.
 * Positions count from the lower left corner with y growing upwards, and the expected pixels
 * follow from the box numbers, so the two must be changed together.
 */
#include <algorithm>
#include <fstream>

#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "render_fixture.h"

using engine::Color;
using engine::Image;
using engine::Node;
using rendertest::Rgba;

namespace {

const Rgba BLACK{0, 0, 0, 255};
const Rgba RED{255, 0, 0, 255};
const Rgba GREEN{0, 255, 0, 255};
const Rgba BLUE{0, 0, 255, 255};
const Rgba WHITE{255, 255, 255, 255};

class RenderTest : public rendertest::RenderFixture {
 protected:
  // Writes the file before loading it, because LoadSprite takes the picture's size from the PNG on
  // disk. The name serves as both file name and resource path, so two pictures in one test need
  // different names.
  engine::SpritePtr Solid(const std::string& name, Rgba c, int w = 8, int h = 8) {
    rendertest::WriteSolidPng(assets.path(), name, w, h, c);
    return res.LoadSprite(name);
  }
};

TEST_F(RenderTest, PicturesLandOnTheirNodesInSiblingOrder) {
  Image* blue = ImageBox("Blue", 10, 10, 50, 50, Color(0, 0, 1));  // no sprite: a solid rectangle
  // A child's position counts from its parent's corner: 10 + 35 puts it on pixels 45 to 54. Pixel
  // (50, 50) therefore lies in the blue, green and red boxes at once, and shows which of them is
  // drawn last.
  ImageBox("Child", 35, 35, 10, 10, Color(0, 1, 0), &blue->node());
  Image* red = ImageBox("Red", 40, 40, 50, 50);
  red->SetSprite(Solid("red", RED));
  Draw();

  EXPECT_EQ(At(9, 30), BLACK);
  EXPECT_EQ(At(10, 30), BLUE);  // edges are exact
  EXPECT_EQ(At(15, 15), BLUE);
  EXPECT_EQ(At(50, 50), RED);   // the later sibling covers the earlier one's child
  EXPECT_EQ(At(89, 89), RED);
  EXPECT_EQ(At(90, 89), BLACK);
  EXPECT_EQ(At(100, 100), BLACK);

  // As first sibling, red is drawn before blue and blue's child. The same three boxes now give the
  // opposite result in the overlap, pixels 40 to 59, while (70, 70) is covered by red alone.
  red->node().SetAsFirstSibling();
  Draw();
  EXPECT_EQ(At(50, 50), GREEN);  // a child over its parent, now over the red one too
  EXPECT_EQ(At(42, 42), BLUE);
  EXPECT_EQ(At(70, 70), RED);
}

TEST_F(RenderTest, ColourTintsThePictureAndItsAlphaBlends) {
  const auto white = Solid("white", WHITE);
  Image* green = ImageBox("Green", 0, 0, 40, 40, Color(0, 1, 0));
  green->SetSprite(white);
  ImageBox("Blue", 100, 0, 40, 40, Color(0, 0, 1));
  // Spans x 50 to 129, so x 70 blends with the black background and x 120 with the blue box. Half
  // of 255 is 127.5: red comes to about 128 over either, and 127 of the blue remains. Near is used
  // because the rounding may go either way.
  Image* half = ImageBox("HalfRed", 50, 0, 80, 40, Color(1, 0, 0, 0.5f));
  half->SetSprite(white);
  Image* clear = ImageBox("Clear", 0, 0, 40, 40, Color(1, 1, 1, 0));
  clear->SetSprite(white);
  Image* disabled = ImageBox("Disabled", 150, 100, 40, 40, Color(0, 0, 1));
  // The tint multiplies each channel of the box's own colour: blue 1 x 0.5 gives about 128, and
  // red and green stay 0.
  disabled->SetTint(Color(0.5f, 0.5f, 0.5f, 1.f));  // a control's state tint multiplies in
  Draw();

  EXPECT_EQ(At(20, 20), GREEN);  // an invisible picture changes nothing
  EXPECT_TRUE(rendertest::Near(At(70, 20), Rgba{128, 0, 0, 255})) << At(70, 20);
  EXPECT_TRUE(rendertest::Near(At(120, 20), Rgba{128, 0, 127, 255})) << At(120, 20);
  EXPECT_TRUE(rendertest::Near(At(170, 120), Rgba{0, 0, 128, 255})) << At(170, 120);
}

TEST_F(RenderTest, ClippersKeepChildrenInsideAndNestedClipsIntersect) {
  Node* outer = Box("Outer", 20, 20, 60, 60);
  outer->AddComponent<engine::RectMask2D>();
  ImageBox("Red", -20, -20, 200, 200, Color(1, 0, 0), outer);
  // Lands at 20 + 30 = 50, on pixels 50 to 149. With the outer clip on 20 to 79, the green child
  // can show only on 50 to 79, although it is far larger than both.
  Node* inner = Box("Inner", 30, 30, 100, 100, outer);
  inner->AddComponent<engine::RectMask2D>();
  ImageBox("Green", -100, -100, 400, 400, Color(0, 1, 0), inner);
  // A mask that hides its own picture still clips.
  Image* masked = ImageBox("Masked", 120, 120, 40, 40, Color(0, 0, 1));
  masked->node().AddComponent<engine::Mask>()->showMaskGraphic = false;
  // Covers pixels 110 to 129 across and 110 to 169 up before clipping. The mask on 120 to 159
  // leaves a strip 10 wide and 40 high, so the rest of the mask's box shows whether its own blue
  // was drawn.
  ImageBox("White", -10, -10, 20, 60, Color::White(), &masked->node());
  Draw();

  EXPECT_EQ(At(19, 50), BLACK);
  EXPECT_EQ(At(25, 25), RED);
  EXPECT_EQ(At(55, 55), GREEN);  // inside both clips
  EXPECT_EQ(At(79, 79), GREEN);
  EXPECT_EQ(At(80, 80), BLACK);  // inside the inner rectangle, outside the outer one
  EXPECT_EQ(At(45, 45), RED);    // inside the outer only

  EXPECT_EQ(At(125, 125), WHITE);
  EXPECT_EQ(At(125, 150), WHITE);
  EXPECT_EQ(At(140, 140), BLACK);  // the mask's own picture is hidden
  EXPECT_EQ(At(115, 125), BLACK);  // the child's part outside the mask
}

TEST_F(RenderTest, InactiveNodesAndDisabledGraphicsAreNotDrawn) {
  // Three ways to be hidden: the node switched off, only the graphic component switched off, and
  // an ancestor switched off while the child itself stays active.
  ImageBox("Off", 0, 0, 50, 50, Color(1, 0, 0))->node().SetActive(false);
  ImageBox("Disabled", 60, 0, 50, 50, Color(1, 0, 0))->SetEnabled(false);
  Node* parent = Box("Parent", 120, 0, 50, 50);
  ImageBox("UnderOff", 0, 0, 50, 50, Color(1, 0, 0), parent);
  parent->SetActive(false);
  Draw();
  EXPECT_EQ(At(25, 25), BLACK);
  EXPECT_EQ(At(85, 25), BLACK);
  EXPECT_EQ(At(145, 25), BLACK);
}

TEST_F(RenderTest, NineSlicedFramesKeepTheirCornersAndStretchTheRest) {
  // 30 x 30: red corners, green edges, blue centre, a border of 10 on every side.
  auto zone = [](int v) { return v < 10 ? 0 : (v < 20 ? 1 : 2); };
  rendertest::WritePng(assets.path(), "frame", 30, 30, [&](int x, int y) {
    // Counts the axes on which the pixel lies in an outer third. (4, 4) gives 2, a corner; (15, 4)
    // gives 1, an edge; (15, 15) gives 0, the centre.
    const int edges = (zone(x) != 1) + (zone(y) != 1);
    return edges == 2 ? RED : (edges == 1 ? GREEN : BLUE);
  });
  // The border comes from this file beside the picture and is read by LoadSprite, so it must exist
  // before the load. Without it the sprite has no border to slice by.
  std::ofstream(assets.path() / "frame.json") << R"({"border": [10, 10, 10, 10]})";
  const auto frame = res.LoadSprite("frame");
  ASSERT_TRUE(frame && frame->HasBorder());

  // In a box of 120 x 60 the corners keep their 10 pixels, so the centre stretches over x 10 to
  // 109 and y 10 to 49. The probes at x 13 and x 115 sit just inside and outside those limits.
  Image* sliced = ImageBox("Sliced", 0, 0, 120, 60);
  sliced->SetSprite(frame);
  sliced->SetType(Image::Type::Sliced);
  Image* hollow = ImageBox("Hollow", 0, 100, 120, 60);
  hollow->SetSprite(frame);
  hollow->SetType(Image::Type::Sliced);
  hollow->fillCenter = false;
  // The contrast case: 30 pixels drawn on 60 double everything, so the corner reaches 20 pixels in
  // and the probe 13 pixels in is still red, where the sliced frame is already green.
  Image* simple = ImageBox("Simple", 130, 0, 60, 60);
  simple->SetSprite(frame);
  Draw();

  EXPECT_EQ(At(4, 4), RED);
  EXPECT_EQ(At(115, 55), RED);
  EXPECT_EQ(At(13, 4), GREEN);    // just past the corner: the corner did not stretch
  EXPECT_EQ(At(60, 4), GREEN);
  EXPECT_EQ(At(4, 30), GREEN);
  EXPECT_EQ(At(60, 30), BLUE);
  EXPECT_EQ(At(60, 130), BLACK);  // no centre
  EXPECT_EQ(At(60, 104), GREEN);
  EXPECT_EQ(At(130 + 13, 4), RED);  // a simple picture scales its corners with it
}

TEST_F(RenderTest, CanvasAndNodeScalesMapUnitsToPixels) {
  canvas->SetScaleFactor(0.5f);
  ImageBox("Half", 20, 20, 100, 100, Color(1, 0, 0));  // pixels 10..59
  Node* parent = Box("Parent", 200, 0, 40, 40);
  parent->SetLocalScale(2.f);
  ImageBox("Doubled", 0, 0, 20, 20, Color(0, 1, 0), parent);  // 20 units at 2 x 0.5: 20 pixels
  rendertest::WritePng(assets.path(), "halves", 8, 8, [](int x, int) { return x < 4 ? RED : BLUE; });
  Image* mirrored = ImageBox("Mirrored", 200, 200, 80, 40);  // pixels 100..139, 100..119
  mirrored->SetSprite(res.LoadSprite("halves"));
  // The pivot moves to the middle of the lower edge so that the negative scale flips the picture
  // in place. The position must follow it: left edge 200 plus half the width of 80 is 240. Flipped
  // about its left edge, the box would land on the pixels left of 100.
  mirrored->node().SetPivot({0.5f, 0.f});
  mirrored->node().SetAnchoredPosition({240, 200});
  mirrored->node().SetLocalScale(engine::Vec3{-1.f, 1.f, 1.f});  // turned over: right half first
  Draw();
  EXPECT_EQ(At(10, 10), RED);
  EXPECT_EQ(At(59, 59), RED);
  EXPECT_EQ(At(60, 60), BLACK);
  // The parent's pivot (its lower left) is at 100 px; its child spans 20 px from there.
  EXPECT_EQ(At(101, 1), GREEN);
  EXPECT_EQ(At(119, 19), GREEN);
  EXPECT_EQ(At(121, 5), BLACK);
  EXPECT_EQ(At(102, 110), BLUE);
  EXPECT_EQ(At(137, 110), RED);
}

TEST_F(RenderTest, RawImagesShowTheirUvPartAndFollowANewDownload) {
  rendertest::TempDir downloads;
  rendertest::WritePng(downloads.path(), "pic", 20, 10, [](int x, int) { return x < 10 ? RED : BLUE; });
  const auto texture = res.LoadTextureFile(downloads.path() / "pic.png");
  ASSERT_TRUE(texture);
  auto* raw = Box("Raw", 0, 0, 50, 50)->AddComponent<engine::RawImage>();
  raw->SetTexture(texture);
  // Starts at half the width and takes half of it: columns 10 to 19 of the 20, which are all blue.
  // Any red in the box would mean the whole picture was used.
  raw->SetUvRect({0.5f, 0.f, 0.5f, 1.f});
  auto* empty = Box("Empty", 100, 0, 50, 50)->AddComponent<engine::RawImage>();
  empty->SetColor(Color(0, 1, 0));
  Draw();
  EXPECT_EQ(At(5, 25), BLUE);
  EXPECT_EQ(At(45, 25), BLUE);
  EXPECT_EQ(At(125, 25), GREEN);  // no picture yet: its colour

  rendertest::WriteSolidPng(downloads.path(), "pic", 20, 10, GREEN);
  // The path stays the same, so the version is what tells the new file from the old one. It is
  // raised by hand because the test overwrites the file without loading it again.
  ++texture->version;  // downloaded again over the old file
  raw->SetDirty();
  Draw();
  EXPECT_EQ(At(25, 25), GREEN);
}

TEST_F(RenderTest, FilledImagesShowTheirAmountFromTheirOrigin) {
  const auto white = Solid("white", WHITE);
  // Sets up a red box of 40 x 40 that shows only part of itself. What the origin number means
  // depends on the method: 0 is left or bottom and 1 is right for the straight fills, while 2 is
  // the top for the full circle.
  auto fill = [&](const char* name, float x, float y, Image::FillMethod m, int origin, float amount) {
    Image* img = ImageBox(name, x, y, 40, 40, Color(1, 0, 0));
    img->SetSprite(white);
    img->SetType(Image::Type::Filled);
    img->SetFillMethod(m);
    img->SetFillOrigin(origin);
    img->SetFillAmount(amount);
    return img;
  };
  fill("Left", 0, 0, Image::FillMethod::Horizontal, 0, 0.5f);
  fill("Right", 50, 0, Image::FillMethod::Horizontal, 1, 0.5f);
  fill("Bottom", 100, 0, Image::FillMethod::Vertical, 0, 0.25f);
  // A quarter of the circle is 90 degrees, so clockwise from the top it fills x 20 to 39 and y 120
  // to 139. The probes in two other quarters catch a wrong start or a wrong direction.
  fill("Clock", 0, 100, Image::FillMethod::Radial360, 2, 0.25f);  // from the top, clockwise
  fill("Empty", 150, 0, Image::FillMethod::Horizontal, 0, 0.f);
  Draw();
  EXPECT_EQ(At(5, 20), RED);
  EXPECT_EQ(At(35, 20), BLACK);
  EXPECT_EQ(At(55, 20), BLACK);
  EXPECT_EQ(At(85, 20), RED);
  EXPECT_EQ(At(120, 5), RED);
  EXPECT_EQ(At(120, 15), BLACK);
  EXPECT_EQ(At(30, 130), RED);    // the upper right quarter
  EXPECT_EQ(At(10, 130), BLACK);  // upper left
  EXPECT_EQ(At(30, 110), BLACK);  // lower right
  EXPECT_EQ(At(170, 20), BLACK);
}

// Guards the caches behind a still or moving screen. The build counters start afresh with each
// Draw, while textPicturesTotal keeps adding up. Position and colour must cost no new picture; new
// words or a new size must cost exactly one.
TEST_F(RenderTest, UnchangedFramesMakeNoNewPicturesOrTexts) {
  const auto red = Solid("red", RED);
  Image* a = ImageBox("A", 0, 0, 30, 30);
  a->SetSprite(red);
  Image* b = ImageBox("B", 40, 0, 30, 30);
  b->SetSprite(red);  // same picture, same size: one texture
  auto* text = Box("Label", 0, 100, 150, 40)->AddComponent<engine::Text>();
  text->SetText("Score 10");
  text->SetFontSize(20);
  Draw();
  EXPECT_EQ(renderer->stats().pictureBuilds, 1);
  EXPECT_EQ(renderer->stats().textPictures, 1);

  Draw();
  EXPECT_EQ(renderer->stats().pictureBuilds, 0);
  EXPECT_EQ(renderer->stats().textPictures, 0);

  a->node().SetAnchoredPosition({100, 50});  // moved, same size
  text->SetColor(Color(1, 1, 0, 0.5f));      // a fade or a tint reuses the text's picture
  Draw();
  EXPECT_EQ(renderer->stats().pictureBuilds, 0);
  EXPECT_EQ(renderer->stats().textPictures, 0);

  text->SetText("Score 20");
  // Only A changes size, so one picture is built for 60 x 60 while B goes on using the 30 x 30
  // one. The text total reaches 2: one for each wording, none for the colour change.
  a->node().SetSizeDelta({60, 60});
  Draw();
  EXPECT_EQ(renderer->stats().pictureBuilds, 1);
  EXPECT_EQ(renderer->stats().textPictures, 1);
  EXPECT_EQ(renderer->stats().textPicturesTotal, 2u);
}

TEST_F(RenderTest, TextIsDrawnInItsColourInsideItsBox) {
  auto* text = Box("Label", 20, 20, 160, 60)->AddComponent<engine::Text>();
  text->SetText("<color=#FF0000>Red</color> Green");
  text->SetFontSize(30);
  text->SetColor(Color(0, 1, 0));
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  Draw();
  int red = 0, green = 0, outside = 0;
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      const Rgba c = At(x, y);
      const bool inBox = x >= 20 && x < 180 && y >= 20 && y < 80;
      // Anything that is not background counts as ink, so even faint edge pixels are caught
      // outside the box. The colour tests below take strong pixels only, since the soft edges of
      // letters are mixed with black.
      if (c == BLACK) continue;
      if (!inBox) ++outside;
      if (c.r > 200 && c.g < 50) ++red;
      if (c.g > 200 && c.r < 50) ++green;
    }
  }
  EXPECT_GT(red, 30);
  EXPECT_GT(green, 30);
  EXPECT_EQ(outside, 0);
}

TEST_F(RenderTest, ABestFitTextShrinksIntoItsBoxAndNoFurther) {
  // Gives the column of the rightmost pixel with ink, or -1 for an empty frame. The later check
  // for more than 100 therefore also fails if the text vanishes.
  auto inkRight = [&] {
    int right = -1;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        if (At(x, y) != BLACK) right = std::max(right, x);
    return right;
  };
  auto* text = Box("Label", 10, 20, 120, 60)->AddComponent<engine::Text>();
  text->SetText("Einstellungen");
  text->SetFontSize(40);
  text->SetColor(Color(1, 1, 1));
  text->SetHorizontalOverflow(engine::Text::HorizontalWrap::Overflow);
  Draw();
  EXPECT_GT(inkRight(), 130);  // spills out
  // The only change between the two draws, so it is what lets the text shrink from 40 towards 12.
  // The box ends at 10 + 120 = 130.
  text->SetMinFontSize(12);
  Draw();
  EXPECT_LE(inkRight(), 130);
  EXPECT_GT(inkRight(), 100);  // only as small as it must be
}

TEST_F(RenderTest, ClearPixelsLeaveNoDarkFringeWhenScaledUp) {
  // Clear pixels painted black, beside white ones: filtering must not pull the black in.
  rendertest::WritePng(assets.path(), "edge", 4, 4, [](int x, int) { return x < 2 ? WHITE : Rgba{0, 0, 0, 0}; });
  ImageBox("Paper", 0, 0, W, H);
  // Each source pixel becomes 20 wide, so white ends and clear begins at x 40. Over white paper
  // the whole row must stay white; black bleeding in from the clear half would show as a dip
  // around that column.
  ImageBox("Edge", 0, 0, 80, 80)->SetSprite(res.LoadSprite("edge"));
  Draw();
  int darkest = 255;
  for (int x = 0; x < 80; ++x) darkest = std::min(darkest, At(x, 40).r);
  EXPECT_GE(darkest, 250);
}

TEST_F(RenderTest, AnUnreadablePictureIsSkippedWithAWarning) {
  // A valid header (the resources read only that) over missing pixel data.
  rendertest::WriteSolidPng(assets.path(), "broken", 8, 8, RED);
  // A PNG's signature and header chunk take 33 bytes, so 40 keeps the size readable and cuts the
  // file before its pixels. Loading succeeds and the failure comes only when the picture is drawn.
  std::filesystem::resize_file(assets.path() / "broken.png", 40);
  const auto broken = res.LoadSprite("broken");
  ASSERT_TRUE(broken);
  ImageBox("Broken", 0, 0, 50, 50)->SetSprite(broken);
  ImageBox("After", 60, 0, 50, 50, Color(0, 1, 0));
  engine::Log::Capture log;
  Draw();
  // The second frame meets the same broken picture again. The count below must still be 1, or a
  // bad file would add a warning to the log every frame.
  Draw();
  EXPECT_EQ(At(25, 25), BLACK);
  EXPECT_EQ(At(85, 25), GREEN);
  EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                          [](const engine::LogLine& l) { return l.text.find("broken.png") != std::string::npos; }),
            1);
}

}  // namespace
