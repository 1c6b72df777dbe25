#pragma once
// A headless screen with one canvas (canvas units are pixels unless scaled), a renderer over
// SDL's software renderer, pictures written into a temporary assets folder, and pixel probes
// in screen coordinates (origin lower left, as the scene sees them).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "common/temp_folder.h"
#include "engine/log/log.h"
#include "engine/platform/headless.h"
#include "engine/render/renderer.h"
#include "engine/res/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/screen/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace rendertest {

struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}
inline bool Near(const Rgba& x, const Rgba& y, int eps = 3) {
  return std::abs(x.r - y.r) <= eps && std::abs(x.g - y.g) <= eps && std::abs(x.b - y.b) <= eps;
}

using TempDir = testcommon::TempFolder;

// Writes <dir>/<name>.png of w x h, each pixel from paint(x, y) (y from the top).
inline void WritePng(const std::filesystem::path& dir, const std::string& name, int w, int h,
                     const std::function<Rgba(int, int)>& paint) {
  std::filesystem::create_directories((dir / name).parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < w; ++x) {
      const Rgba c = paint(x, y);
      row[x * 4 + 0] = Uint8(c.r), row[x * 4 + 1] = Uint8(c.g), row[x * 4 + 2] = Uint8(c.b), row[x * 4 + 3] = Uint8(c.a);
    }
  }
  ASSERT_EQ(IMG_SavePNG(s, (dir / (name + ".png")).c_str()), 0);
  SDL_FreeSurface(s);
}

inline void WriteSolidPng(const std::filesystem::path& dir, const std::string& name, int w, int h, Rgba c) {
  WritePng(dir, name, w, h, [c](int, int) { return c; });
}

// The colour at (x, y) of a surface, y from the top.
inline Rgba PixelAt(SDL_Surface* s, int x, int y) {
  Uint32 p = 0;
  std::memcpy(&p, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int W = 200;
  static constexpr int H = 200;

  RenderFixture() {
    engine::Log::SetStderr(false);
    engine::Screen::ResetInstance();
    engine::Screen::Instance().SetSize(W, H);
    platform = engine::HeadlessPlatform::Create(W, H);
    renderer = std::make_unique<engine::Renderer>(platform->renderer());
    res.SetRoot(assets.path());
    canvasNode = scene.CreateNode("Canvas");
    canvas = canvasNode->AddComponent<engine::Canvas>();
  }
  ~RenderFixture() override {
    engine::Screen::ResetInstance();
    engine::Log::SetStderr(true);
  }

  // A node at (x, y, w, h) in canvas units, placed by its lower-left corner from the
  // parent's lower-left corner (the canvas's is the screen's).
  engine::Node* Box(const std::string& name, float x, float y, float w, float h, engine::Node* parent = nullptr) {
    engine::Node* p = parent ? parent : canvasNode;
    engine::Node* n = p->AddChild(name);
    n->SetAnchors({0, 0}, {0, 0});
    n->SetPivot({0, 0});
    n->SetAnchoredPosition({x, y});
    n->SetSizeDelta({w, h});
    return n;
  }
  engine::Image* ImageBox(const std::string& name, float x, float y, float w, float h,
                          engine::Color c = engine::Color::White(), engine::Node* parent = nullptr) {
    auto* img = Box(name, x, y, w, h, parent)->AddComponent<engine::Image>();
    img->SetColor(c);
    return img;
  }

  void Draw() { renderer->Render(scene); }
  // Screen coordinates: origin lower left.
  Rgba At(int x, int y) { return PixelAt(platform->surface(), x, H - 1 - y); }

  TempDir assets;
  engine::Resources res;
  std::unique_ptr<engine::HeadlessPlatform> platform;
  std::unique_ptr<engine::Renderer> renderer;
  engine::Scene scene;
  engine::Node* canvasNode = nullptr;
  engine::Canvas* canvas = nullptr;
};

}  // namespace rendertest
