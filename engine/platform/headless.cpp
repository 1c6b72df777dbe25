/*
 * Draws off-screen: Make builds a surface and the software renderer for it as a pair, Create and
 * Resize both go through Make, and a failure there leaves the current pair in place.
 */
#include "engine/platform/headless.h"

#include "engine/log/log.h"

namespace engine {

std::unique_ptr<HeadlessPlatform> HeadlessPlatform::Create(int width, int height, std::string* error) {
  auto p = std::make_unique<HeadlessPlatform>();
  if (!p->Make(width, height, error)) return nullptr;
  return p;
}

bool HeadlessPlatform::Make(int width, int height, std::string* error) {
  SurfacePtr surface = NewSurface(width, height);
  // Without a surface no renderer is tried, so the one check below covers both failures.
  SdlRendererPtr renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
  if (!renderer) {
    if (error) *error = "Headless: cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                        " picture: " + SDL_GetError();
    return false;
  }
  renderer_ = std::move(renderer);  // the old renderer goes before its surface
  surface_ = std::move(surface);
  return true;
}

bool HeadlessPlatform::Resize(int width, int height) {
  // An unchanged size keeps the renderer, and with it everything made from it.
  if (width == surface_->w && height == surface_->h) return false;
  std::string error;
  if (!Make(width, height, &error)) {
    Log::Error(error);
    return false;
  }
  return true;
}

bool HeadlessPlatform::SaveScreenshot(const std::filesystem::path& file) { return SavePng(surface_.get(), file); }

}  // namespace engine
