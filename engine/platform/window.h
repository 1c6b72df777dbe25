#pragma once
// The desktop: one resizable SDL window, phone-shaped (portrait) at the start, with a hardware
// renderer where the display has a graphics card. Where it has none (a virtual display, a
// remote desktop) OpenGL would run on the processor and load a large driver, so the window
// draws in software into its own surface instead and shows only the regions that changed.
// The mouse is the single pointer (held-button movement only), Escape the back key, F5 turns
// the device, minimising pauses, closing quits.
#include <memory>
#include <string>

#include "engine/platform/platform.h"
#include "engine/render/sdl_ptr.h"

namespace engine {

class WindowPlatform : public Platform {
 public:
  // The phone shape the window starts in, scaled down to fit the display when it is smaller.
  static constexpr int PHONE_WIDTH = 450;
  static constexpr int PHONE_HEIGHT = 800;
  static constexpr float DISPLAY_FILL = 0.9f;  // of the usable display height, at most
  static constexpr SDL_Keycode BACK_KEY = SDLK_ESCAPE;
  static constexpr SDL_Keycode TURN_KEY = SDLK_F5;
  // The window's icon, under the assets root.
  static constexpr const char* ICON_FILE = "Texture/UI/app_icon.png";
  // Frames closer together than this belong to one run (an animation, a drag); runs that
  // last at least RUN_LOG_SECONDS are logged with their frame rate.
  static constexpr double RUN_GAP_SECONDS = 0.1;
  static constexpr double RUN_LOG_SECONDS = 1.0;

  // width/height 0: the phone shape. Null (with `error` set) without a display.
  static std::unique_ptr<WindowPlatform> Create(const std::string& title, int width, int height,
                                                std::string* error = nullptr);
  // A desktop message box for an error that stops the program before its window opens.
  static void ShowError(const std::string& title, const std::string& text);
  WindowPlatform() = default;  // empty until Create opens it
  ~WindowPlatform() override;

  bool headless() const override { return false; }
  SDL_Renderer* renderer() const override { return renderer_.get(); }
  int width() const override;
  int height() const override;
  float dpi() const override { return dpi_; }
  void Poll(double waitSeconds, std::vector<PlatformEvent>& out) override;
  void Wake() override;
  void Present() override;
  void PresentChanged(const std::vector<SDL_Rect>& regions) override;
  bool keepsPicture() const override { return surface_; }
  bool Resize(int width, int height) override;
  bool SaveScreenshot(const std::filesystem::path& file) override;

 private:
  bool Open(const std::string& title, int width, int height, std::string* error);
  void Translate(const SDL_Event& e, std::vector<PlatformEvent>& out);
  // Window points to output pixels (they differ on high-density displays).
  Vec2 ToPixels(int x, int y) const;

  void CountFrame();
  void SetIcon();

  bool videoInit_ = false;
  bool surface_ = false;  // drawing in software into the window's surface
  WindowPtr window_;
  SdlRendererPtr renderer_;  // destroyed before the window
  float dpi_ = 0.f;
  bool minimised_ = false;
  Uint32 wakeEvent_ = 0;
  // the current run of frames presented back to back, for the log
  int runFrames_ = 0;
  Uint64 runStart_ = 0;
  Uint64 lastFrame_ = 0;
};

}  // namespace engine
