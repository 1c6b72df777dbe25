// Frame time of drawing a table-sized scene with SDL's software renderer at 720 x 1280:
// a backdrop, 104 cards in ten fanned stacks and 30 texts.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/platform/headless.h"
#include "engine/render/renderer.h"
#include "engine/res/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/screen/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fs = std::filesystem;

namespace {

constexpr int SCREEN_W = 720;
constexpr int SCREEN_H = 1280;
constexpr int CARD_W = 180;  // card art as drawn by the art tools
constexpr int CARD_H = 267;
constexpr int FACES = 52;
constexpr int CARDS = 104;
constexpr int STACKS = 10;
constexpr int TEXTS = 30;

void Fill(SDL_Surface* s, SDL_Rect r, Uint8 red, Uint8 green, Uint8 blue) {
  SDL_FillRect(s, &r, SDL_MapRGBA(s->format, red, green, blue, 255));
}

// An atlas of 52 faces and a back, each with clear rounded-off corners, plus a backdrop.
fs::path MakeAssets() {
  // mkdtemp replaces the trailing X characters in place, hence a mutable string rather than a
  // path; on failure the result is an empty path.
  std::string tmpl = (fs::temp_directory_path() / "bench_render_XXXXXX").string();
  if (!mkdtemp(tmpl.data())) return {};
  const fs::path root = tmpl;
  const int cols = 14;
  SDL_Surface* atlas = SDL_CreateRGBSurfaceWithFormat(0, cols * CARD_W, 4 * CARD_H, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(atlas, nullptr, 0);
  std::string index = R"({"image": "cards.png", "sprites": {)";
  for (int i = 0; i <= FACES; ++i) {
    // Sprites fill rows of 14, so 53 of them need four rows. The back, i = 52, lands in column 10
    // of row 3, at x = 1800 and y = 801.
    const int x = (i % cols) * CARD_W, y = (i / cols) * CARD_H;
    // The two overlapping fills form a cross that leaves a 4 x 4 transparent square at each corner
    // of the cell.
    Fill(atlas, {x + 4, y, CARD_W - 8, CARD_H}, 240, 240, 240);
    Fill(atlas, {x, y + 4, CARD_W, CARD_H - 8}, 240, 240, 240);
    Fill(atlas, {x + 12, y + 12, 40, 60}, Uint8(i * 4), 0, Uint8(255 - i * 4));
    const std::string name = i == FACES ? "back" : "face" + std::to_string(i);
    index += (i ? "," : "") + std::string("\"") + name + "\": {\"x\": " + std::to_string(x) +
             ", \"y\": " + std::to_string(y) + ", \"w\": " + std::to_string(CARD_W) + ", \"h\": " +
             std::to_string(CARD_H) + "}";
  }
  index += "}}";
  IMG_SavePNG(atlas, (root / "cards.png").c_str());
  std::ofstream(root / "cards.json") << index;
  SDL_FreeSurface(atlas);
  SDL_Surface* bg = SDL_CreateRGBSurfaceWithFormat(0, SCREEN_W / 2, SCREEN_H / 2, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(bg, nullptr, SDL_MapRGBA(bg->format, 20, 90, 40, 255));
  IMG_SavePNG(bg, (root / "bg.png").c_str());
  SDL_FreeSurface(bg);
  return root;
}

// Member order matters: assets is made before the constructor body loads from it, and destruction
// runs backwards, so the scene goes before the renderer and the renderer before the platform it
// was built on. The cards and texts are plain pointers to objects made in the scene, usable only
// while it lives.
struct Table {
  fs::path assets = MakeAssets();
  engine::Resources res;
  std::unique_ptr<engine::HeadlessPlatform> platform;
  std::unique_ptr<engine::Renderer> renderer;
  engine::Scene scene;
  std::vector<engine::Node*> cards;
  std::vector<engine::Text*> texts;

  Table() {
    engine::Log::SetStderr(false);
    engine::Screen::Instance().SetSize(SCREEN_W, SCREEN_H);
    platform = engine::HeadlessPlatform::Create(SCREEN_W, SCREEN_H);
    renderer = std::make_unique<engine::Renderer>(platform->renderer());
    res.SetRoot(assets);
    engine::Node* canvas = scene.CreateNode("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::Node* bg = canvas->AddChild("Bg");
    bg->StretchToParent();
    bg->AddComponent<engine::Image>()->SetSprite(res.LoadSprite("bg"));
    const auto atlas = res.LoadAtlas("cards");
    // Each stack gets 720 / 10 = 72 units, 66 for the card and 6 for the gap; h keeps the art's
    // proportions, about 97.9.
    const float w = float(SCREEN_W) / STACKS - 6.f;
    const float h = w * CARD_H / CARD_W;
    for (int i = 0; i < CARDS; ++i) {
      const int stack = i % STACKS, depth = i / STACKS;
      engine::Node* card = canvas->AddChild("Card");
      card->SetAnchors({0, 1}, {0, 1});
      card->SetPivot({0, 1});
      card->SetSizeDelta({w, h});
      // Card 57 is in stack 7 at depth 5, so it goes to x = 3 + 7 * 72 = 507 and y = -200 - 5 * 40
      // = -400.
      card->SetAnchoredPosition({3.f + float(stack) * (w + 6.f), -200.f - float(depth) * 40.f});
      // Cards 0 to 49 show the back and 50 to 103 a face; as i % 52 wraps, faces 50 and 51 appear
      // twice.
      const bool up = depth >= 5;
      card->AddComponent<engine::Image>()->SetSprite(atlas->Find(up ? "face" + std::to_string(i % FACES) : "back"));
      cards.push_back(card);
    }
    for (int i = 0; i < TEXTS; ++i) {
      engine::Node* n = canvas->AddChild("Text");
      n->SetAnchors({0, 1}, {0, 1});
      n->SetPivot({0, 1});
      n->SetSizeDelta({220, 40});
      n->SetAnchoredPosition({10.f + float(i % 3) * 240.f, -20.f - float(i / 3) * 110.f});
      auto* t = n->AddComponent<engine::Text>();
      t->SetFontSize(26);
      t->SetText("Score " + std::to_string(i * 37));
      texts.push_back(t);
    }
    renderer->Render(scene);  // warm: pictures scaled, texts drawn once
  }
  ~Table() {
    engine::Screen::ResetInstance();
    // The error_code overload reports a failed removal in ec instead of throwing from the
    // destructor.
    std::error_code ec;
    fs::remove_all(assets, ec);
  }
};

// Nothing changed since the last frame (a redraw after the window was uncovered).
void BM_RenderTableStill(benchmark::State& state) {
  Table t;
  for (auto _ : state) t.renderer->Render(t.scene);
  state.counters["draws"] = t.renderer->stats().draws;
}
BENCHMARK(BM_RenderTableStill)->Unit(benchmark::kMillisecond);

// A run of ten cards dragged across the table, and the clock text ticking every frame.
void BM_RenderTableDragging(benchmark::State& state) {
  Table t;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < 10; ++i) {
      // Takes cards 103 down to 94, the last ones created. Their stacks are 3, 2, 1, 0, 9 and down
      // to 4, so this moves the deepest card of each stack.
      engine::Node* c = t.cards[size_t(CARDS - 1 - i)];
      // x swings by 3 either way while y gains 1 each frame, so no card stays where the previous
      // frame drew it.
      c->SetAnchoredPosition(c->anchoredPosition() + engine::Vec2{frame % 2 ? 3.f : -3.f, 1.f});
    }
    // The frame number makes the string new each time, so no earlier picture of this text fits.
    t.texts[0]->SetText("Time " + std::to_string(frame));
    t.renderer->Render(t.scene);
  }
  state.counters["textPictures"] = double(t.renderer->stats().textPicturesTotal);
}
BENCHMARK(BM_RenderTableDragging)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
