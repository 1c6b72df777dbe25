#pragma once
// No display: SDL's software renderer draws into a surface of the chosen size, which a
// screenshot saves. Needs no video driver at all.
#include <memory>
#include <string>

#include "engine/platform/platform.h"
#include "engine/render/sdl_ptr.h"

namespace engine {

class HeadlessPlatform : public Platform {
 public:
  // Null (with `error` set) when the surface or renderer cannot be made.
  static std::unique_ptr<HeadlessPlatform> Create(int width, int height, std::string* error = nullptr);
  HeadlessPlatform() = default;  // empty until Create sizes it

  bool headless() const override { return true; }
  SDL_Renderer* renderer() const override { return renderer_.get(); }
  int width() const override { return surface_->w; }
  int height() const override { return surface_->h; }
  float dpi() const override { return 0.f; }
  void Poll(double, std::vector<PlatformEvent>&) override {}
  void Present() override {}
  bool Resize(int width, int height) override;
  bool SaveScreenshot(const std::filesystem::path& file) override;

  SDL_Surface* surface() const { return surface_.get(); }

 private:
  bool Make(int width, int height, std::string* error);

  // Declared after the surface it draws into, so it is destroyed first.
  SurfacePtr surface_;
  SdlRendererPtr renderer_;
};

}  // namespace engine
