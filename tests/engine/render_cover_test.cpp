// What lies under a later picture that fills the screen with opaque pixels is left out: not
// drawn, not decoded, not laid out. Anything that lets a pixel through keeps it drawn.
#include <fstream>
#include <functional>

#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "render_fixture.h"

using engine::Color;
using engine::Image;
using engine::Node;
using rendertest::Rgba;

namespace {

const Rgba RED{255, 0, 0, 255};
const Rgba GREEN{0, 255, 0, 255};
const Rgba BLUE{0, 0, 255, 255};

class RenderCoverTest : public rendertest::RenderFixture {
 protected:
  engine::SpritePtr Solid(const std::string& name, Rgba c, int w = 8, int h = 8) {
    rendertest::WriteSolidPng(assets.path(), name, w, h, c);
    return res.LoadSprite(name);
  }
  // A root drawn by its canvas order.
  Node* Root(const std::string& name, int order) {
    Node* n = scene.CreateNode(name);
    n->AddComponent<engine::Canvas>()->sortingOrder = order;
    return n;
  }
  int Covered() const { return renderer->stats().covered; }
};

TEST_F(RenderCoverTest, AFullScreenOpaquePictureHidesEverythingDrawnBeforeIt) {
  // Roots made out of their drawing order: the order of the canvases counts.
  Node* overlay = Root("Overlay", 10);
  Node* behind = Root("Behind", -1);
  ImageBox("Behind", 0, 0, 50, 50, Color(1, 1, 0), behind);
  ImageBox("Backdrop", 0, 0, W, H, Color(0, 1, 0));  // the table's own, over "Behind"
  const auto red = Solid("red", RED);
  ImageBox("Card", 10, 10, 50, 50)->SetSprite(red);
  auto* label = Box("Label", 0, 100, 150, 40)->AddComponent<engine::Text>();
  label->SetText("Score 10");
  label->SetFontSize(20);
  const auto blue = Solid("blue", BLUE);
  ImageBox("Cover", 0, 0, W, H, Color::White(), overlay)->SetSprite(blue);
  ImageBox("Bar", 100, 100, 40, 10, Color(1, 0, 0), overlay);  // over the cover: drawn

  Draw();
  EXPECT_EQ(Covered(), 4);
  EXPECT_EQ(renderer->stats().decodes, 1) << "a covered picture was read on the main thread";  // the cover's
  EXPECT_EQ(renderer->stats().textPictures, 0);
  EXPECT_EQ(renderer->stats().draws, 2);
  EXPECT_EQ(At(30, 30), BLUE);
  EXPECT_EQ(At(5, 5), BLUE);
  EXPECT_EQ(At(110, 105), RED);

  overlay->SetActive(false);  // the overlay goes: the table shows, decoded now
  Draw();
  EXPECT_EQ(Covered(), 1);  // only "Behind", under the table's backdrop
  EXPECT_NE(red->texture->backend, nullptr);
  EXPECT_EQ(renderer->stats().textPictures, 1);
  EXPECT_EQ(At(30, 30), RED);
  EXPECT_EQ(At(5, 5), GREEN);
  EXPECT_EQ(At(110, 105), GREEN);

  overlay->SetActive(true);
  Draw();
  EXPECT_EQ(Covered(), 4);
  EXPECT_EQ(renderer->stats().pictureBuilds, 0);  // the cover's picture was kept
  EXPECT_EQ(At(30, 30), BLUE);
}

TEST_F(RenderCoverTest, OnlyWhatHidesEveryPixelCountsAsACover) {
  ImageBox("Under", 0, 0, W, H, Color(1, 0, 0));  // shows red wherever the cover lets it
  const auto blue = Solid("blue", BLUE);
  rendertest::WritePng(assets.path(), "pinhole", W, H, [](int x, int y) {
    return x == 0 && y == 0 ? Rgba{0, 0, 255, 0} : BLUE;  // one clear pixel, top left
  });
  rendertest::WriteSolidPng(assets.path(), "frame", 30, 30, BLUE);
  std::ofstream(assets.path() / "frame.json") << R"({"border": [10, 10, 10, 10]})";
  const auto wide = Solid("wide", BLUE, 8, 4);

  struct Case {
    const char* name;
    std::function<void(Node&)> build;  // under a root drawn last
    bool covers;
    int x, y;  // where the under picture shows through when it does not
  };
  auto full = [&](Node& root) { return ImageBox("Cover", 0, 0, W, H, Color::White(), &root); };
  const Case cases[] = {
      {"solid colour", [&](Node& r) { ImageBox("Cover", 0, 0, W, H, Color(0, 0, 1), &r); }, true, 100, 100},
      {"opaque picture overhanging",
       [&](Node& r) { ImageBox("Cover", -20, -20, W + 40, H + 40, Color::White(), &r)->SetSprite(blue); },
       true, 0, 0},
      {"raw image",
       [&](Node& r) { Box("Cover", 0, 0, W, H, &r)->AddComponent<engine::RawImage>()->SetTexture(blue->texture); },
       true, 100, 100},
      {"a clear pixel", [&](Node& r) { full(r)->SetSprite(res.LoadSprite("pinhole")); }, false, 0, H - 1},
      {"raw image with a clear pixel",
       [&](Node& r) { Box("Cover", 0, 0, W, H, &r)->AddComponent<engine::RawImage>()->SetTexture(res.LoadSprite("pinhole")->texture); },
       false, 0, H - 1},
      {"translucent tint",
       [&](Node& r) {
         Image* c = full(r);
         c->SetSprite(blue);
         c->SetTint(Color(1, 1, 1, 0.99f));
       },
       false, 100, 100},
      {"one pixel short", [&](Node& r) { ImageBox("Cover", 0, 0, W, H - 1, Color(0, 0, 1), &r); }, false, 100, H - 1},
      {"clipped",
       [&](Node& r) {
         Node* mask = Box("Mask", 0, 0, W / 2, H, &r);
         mask->AddComponent<engine::RectMask2D>();
         ImageBox("Cover", 0, 0, W, H, Color(0, 0, 1), mask);
       },
       false, 150, 100},
      {"part filled",
       [&](Node& r) {
         Image* c = full(r);
         c->SetSprite(blue);
         c->SetType(Image::Type::Filled);
         c->SetFillAmount(0.5f);
       },
       false, 150, 100},
      {"hollow frame",
       [&](Node& r) {
         Image* c = full(r);
         c->SetSprite(res.LoadSprite("frame"));
         c->SetType(Image::Type::Sliced);
         c->fillCenter = false;
       },
       false, 100, 100},
      {"kept aspect",
       [&](Node& r) {
         Image* c = full(r);
         c->SetSprite(wide);
         c->SetPreserveAspect(true);  // 200 x 100, centred
       },
       false, 100, 10},
      {"mask hiding its own picture",
       [&](Node& r) {
         Image* c = full(r);
         c->SetSprite(blue);
         c->node().AddComponent<engine::Mask>()->showMaskGraphic = false;
       },
       false, 100, 100},
  };
  int order = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* root = Root(c.name, order++);
    c.build(*root);
    Draw();
    EXPECT_EQ(Covered(), c.covers ? 1 : 0);
    const Rgba seen = At(c.x, c.y);
    if (c.covers) {
      EXPECT_EQ(seen, BLUE);
    } else {
      EXPECT_GT(seen.r, 0) << seen;
    }
    root->SetActive(false);
  }
}

}  // namespace
