// Drawing only what changed: a renderer that redraws the changed regions of a kept picture
// must end every frame with exactly the pixels of one that draws everything.
#include <cstring>
#include <functional>
#include <string>

#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "render_fixture.h"

using engine::Color;
using engine::Image;
using engine::Node;
using engine::Renderer;
using rendertest::Rgba;

namespace {

class RenderDamageTest : public rendertest::RenderFixture {
 protected:
  RenderDamageTest() {
    renderer->SetRedraw(Renderer::Redraw::Changed);
    wholePlatform = engine::HeadlessPlatform::Create(W, H);
    whole = std::make_unique<Renderer>(wholePlatform->renderer());
  }

  engine::SpritePtr Picture(const std::string& name, int w, int h, const std::function<Rgba(int, int)>& paint) {
    rendertest::WritePng(assets.path(), name, w, h, paint);
    return res.LoadSprite(name);
  }

  // Both renderers draw the scene; the pixels must be the same everywhere.
  void DrawBoth() {
    renderer->Render(scene);
    whole->Render(scene);
    SDL_Surface* a = platform->surface();
    SDL_Surface* b = wholePlatform->surface();
    int differing = 0;
    for (int y = 0; y < H; ++y)
      differing += std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                               static_cast<Uint8*>(b->pixels) + y * b->pitch, size_t(W) * 4) != 0;
    EXPECT_EQ(differing, 0) << "rows differing from a whole redraw";
  }

  // The damaged pixels of the last frame.
  long DamagedArea() const {
    long area = 0;
    for (const SDL_Rect& r : renderer->damage()) area += long(r.w) * r.h;
    return area;
  }
  bool Damaged(int x, int y) const {  // screen coordinates, origin lower left
    const SDL_Point p{x, H - 1 - y};
    for (const SDL_Rect& r : renderer->damage())
      if (SDL_PointInRect(&p, &r)) return true;
    return false;
  }

  std::unique_ptr<engine::HeadlessPlatform> wholePlatform;
  std::unique_ptr<Renderer> whole;
};

TEST_F(RenderDamageTest, EachChangeRedrawsItsRegionAndLeavesTheSamePictureAsAWholeRedraw) {
  // A backdrop with a gradient, overlapping half-transparent pictures, a text and a clip.
  ImageBox("Bg", 0, 0, W, H)->SetSprite(Picture("bg", 50, 50, [](int x, int y) {
    return Rgba{x * 5, y * 5, 100, 255};
  }));
  const auto ring = Picture("ring", 16, 16, [](int x, int y) {
    const int d = (x - 8) * (x - 8) + (y - 8) * (y - 8);
    return Rgba{255, 200, 0, d < 64 ? (d > 30 ? 255 : 90) : 0};
  });
  Image* a = ImageBox("A", 20, 20, 40, 40);
  a->SetSprite(ring);
  Image* b = ImageBox("B", 40, 30, 40, 40, Color(0.2f, 0.4f, 1.f, 0.6f));
  b->SetSprite(ring);
  Node* clip = Box("Clip", 100, 100, 60, 60);
  clip->AddComponent<engine::RectMask2D>();
  Image* clipped = ImageBox("Clipped", -20, -20, 50, 50, Color(1, 0, 0, 0.7f), clip);
  auto* text = Box("Clock", 10, 160, 120, 30)->AddComponent<engine::Text>();
  text->SetFontSize(20);
  text->SetText("00:01");
  DrawBoth();
  EXPECT_EQ(DamagedArea(), long(W) * H);  // the first frame is drawn whole

  DrawBoth();
  EXPECT_TRUE(renderer->damage().empty());
  EXPECT_EQ(renderer->stats().draws, 0);

  struct Step {
    const char* what;
    std::function<void()> change;
    int x, y;  // a point that must be redrawn
  };
  const Step steps[] = {
      {"a picture moves", [&] { a->node().SetAnchoredPosition({25, 22}); }, 22, 22},
      {"a tint fades", [&] { b->SetColor(Color(0.2f, 0.4f, 1.f, 0.3f)); }, 60, 50},
      {"the clock ticks", [&] { text->SetText("00:02"); }, 30, 175},
      {"a clipped child moves", [&] { clipped->node().SetAnchoredPosition({10, 10}); }, 115, 115},
      {"siblings swap", [&] { b->node().SetSiblingIndex(1); }, 50, 40},
      {"one hides", [&] { a->node().SetActive(false); }, 30, 30},
      {"and shows again", [&] { a->node().SetActive(true); }, 30, 30},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    DrawBoth();
    EXPECT_TRUE(Damaged(s.x, s.y));
    EXPECT_LT(DamagedArea(), long(W) * H / 4);
    EXPECT_FALSE(Damaged(190, 5));  // far from every change
  }

  renderer->SetClearColor(Color(0, 0, 1));
  whole->SetClearColor(Color(0, 0, 1));
  DrawBoth();
  EXPECT_EQ(DamagedArea(), long(W) * H);
}

TEST_F(RenderDamageTest, ALostPictureIsDrawnWholeAndABackBufferOnlyWhenSomethingChanged) {
  Image* a = ImageBox("A", 20, 20, 40, 40, Color(0, 1, 0));
  DrawBoth();
  renderer->Invalidate();  // uncovered: nothing changed, but the output lost its pixels
  DrawBoth();
  EXPECT_EQ(DamagedArea(), long(W) * H);

  renderer->SetRedraw(Renderer::Redraw::WhenChanged);
  DrawBoth();
  EXPECT_TRUE(renderer->damage().empty());
  a->node().SetAnchoredPosition({30, 20});
  DrawBoth();
  EXPECT_EQ(DamagedArea(), long(W) * H);  // a back buffer holds nothing of the last frame

  renderer->ClearCaches();  // textures made again: the same pixels, drawn whole once
  DrawBoth();
  EXPECT_EQ(DamagedArea(), long(W) * H);
}

}  // namespace
