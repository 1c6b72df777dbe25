/*
 * Opens an SDL window and picks how to draw in it: an accelerated renderer when HasGraphicsCard
 * allows it, or a software one when it does not or when the first cannot be made. Poll drains
 * SDL's queue through Translate, which turns SDL events into platform events with positions in
 * output pixels. Both ways of presenting end in CountFrame, which logs long runs of frames. Open
 * must succeed before the window is polled, drawn in or resized, as it creates the window and
 * renderer those methods work on.
 */
#include "engine/platform/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/log/log.h"
#include "engine/platform/graphics_card.h"
#include "engine/res/resources.h"
#include "engine/runner/application.h"

namespace engine {
namespace {

// The game takes no typed text, yet SDL opens the X input method at start-up, which parses the
// locale's whole compose table (thousands of lines, a third of opening the window). An empty
// table serves; the variable is put back at once, so programs the game starts keep their own.
class NoComposeTable {
 public:
  // A value the user has set is left alone: set_ records that the variable was absent, so the
  // destructor unsets only what this object added.
  NoComposeTable() : set_(std::getenv(VARIABLE) == nullptr) {
    if (set_) setenv(VARIABLE, "/dev/null", 0);
  }
  ~NoComposeTable() {
    if (set_) unsetenv(VARIABLE);
  }
  NoComposeTable(const NoComposeTable&) = delete;
  NoComposeTable& operator=(const NoComposeTable&) = delete;

 private:
  static constexpr const char* VARIABLE = "XCOMPOSEFILE";
  bool set_;
};

}  // namespace

void WindowPlatform::ShowError(const std::string& title, const std::string& text) {
  // Works before SDL is started; without a display it fails, and standard error has the text.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

std::unique_ptr<WindowPlatform> WindowPlatform::Create(const std::string& title, int width, int height,
                                                       std::string* error) {
  auto p = std::make_unique<WindowPlatform>();
  if (!p->Open(title, width, height, error)) return nullptr;
  return p;
}

// The title handler holds the raw window pointer, so it is removed first. The renderer goes before
// its window and the video subsystem last, as both depend on it. videoInit_ keeps a failed start
// from being matched by a quit.
WindowPlatform::~WindowPlatform() {
  if (window_) Application::SetWindowTitleHandler(nullptr);
  renderer_.reset();
  window_.reset();
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowPlatform::Open(const std::string& title, int width, int height, std::string* error) {
  bool opened = false;
  {
    const NoComposeTable compose;
    opened = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  if (!opened) {
    if (error) *error = std::string("Window: no display (") + SDL_GetError() + "); try --headless";
    return false;
  }
  videoInit_ = true;
  // If either size is missing, both are replaced, so the shape stays that of the phone.
  if (width <= 0 || height <= 0) {
    width = PHONE_WIDTH;
    height = PHONE_HEIGHT;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
      const int fit = int(float(usable.h) * DISPLAY_FILL);
      // With 640 usable rows fit is 576, and the window becomes 450 * 576 / 800 = 324 wide.
      // Multiplying before dividing keeps the integer division from losing the ratio.
      if (fit < height) {
        width = std::max(1, width * fit / height);
        height = fit;
      }
    }
  }
  // SDL reads this hint when a texture is made, so it is set before there is a renderer to make
  // one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // On a high-density display the output can have more pixels than the size given here, which is
  // why width() and height() ask the renderer.
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) {
    if (error) *error = std::string("Window: cannot open a window: ") + SDL_GetError();
    return false;
  }
  if (HasGraphicsCard(window_.get())) {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer_) Log::Info(std::string("Window: no hardware renderer (") + SDL_GetError() + "), drawing in software");
  }
  if (!renderer_) {
    // The window's own surface, never one backed by OpenGL (SDL would load the driver to
    // decide).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    // Set only for the software renderer: it makes keepsPicture() true and lets PresentChanged
    // copy single regions.
    surface_ = renderer_ != nullptr;
  }
  if (!renderer_) {
    if (error) *error = std::string("Window: cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  SetIcon();
  Application::SetWindowTitleHandler([w = window_.get()](const std::string& t) { SDL_SetWindowTitle(w, t.c_str()); });
  float ddpi = 0.f;
  // The index is negative on failure, and the first display then stands in. dpi_ stays 0, meaning
  // unknown, unless a finite positive value comes back.
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_.get()));
  if (SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && std::isfinite(ddpi) && ddpi > 0.f) dpi_ = ddpi;
  wakeEvent_ = SDL_RegisterEvents(1);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  Log::Info("Window: " + std::to_string(width) + "x" + std::to_string(height) + ", drawing with " +
            (info.name ? info.name : "?") + ", " + std::to_string(int(dpi_)) + " dpi");
  return true;
}

int WindowPlatform::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return w;
}

int WindowPlatform::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return h;
}

// Each axis is scaled by output pixels over window points: in a window 450 points wide with 900
// pixels of output, x = 100 becomes 200. A window size of 0 leaves the position unscaled instead
// of dividing by it.
Vec2 WindowPlatform::ToPixels(int x, int y) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  const float sx = ww > 0 ? float(width()) / float(ww) : 1.f;
  const float sy = wh > 0 ? float(height()) / float(wh) : 1.f;
  return {float(x) * sx, float(y) * sy};
}

void WindowPlatform::Poll(double waitSeconds, std::vector<PlatformEvent>& out) {
  SDL_Event e;
  // Rounded up, so a wait of 0.0004 s becomes 1 ms; rounded down it would be a plain poll, and a
  // caller waiting in a loop would spin. Zero or negative time only polls.
  const int waitMs = int(std::ceil(std::max(0.0, waitSeconds) * 1000.0));
  if (waitMs > 0 ? SDL_WaitEventTimeout(&e, waitMs) : SDL_PollEvent(&e)) {
    Translate(e, out);
    while (SDL_PollEvent(&e)) Translate(e, out);
  }
}

void WindowPlatform::Wake() {
  // 0 is the value before Open registers an event type, and Uint32(-1) is what SDL returns when it
  // has none left. Wake then does nothing, and Poll waits out its time.
  if (wakeEvent_ == 0 || wakeEvent_ == Uint32(-1)) return;
  SDL_Event e{};
  e.type = wakeEvent_;
  SDL_PushEvent(&e);  // thread-safe
}

void WindowPlatform::Translate(const SDL_Event& e, std::vector<PlatformEvent>& out) {
  using K = PlatformEvent::Kind;
  switch (e.type) {
    case SDL_QUIT:
      out.push_back({K::Quit, {}, {}});
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // Asked of the renderer, because the event itself carries the size in window points.
          out.push_back({K::Resized, {}, {}, width(), height()});
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          // minimised_ pairs the two events: a repeated minimise gives no second Pause, and
          // maximising a window that was visible gives an Expose but no Resume.
          if (!minimised_) out.push_back({K::Pause, {}, {}});
          minimised_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          if (minimised_) out.push_back({K::Resume, {}, {}});
          minimised_ = false;
          out.push_back({K::Expose, {}, {}});
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          out.push_back({K::Expose, {}, {}});
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
      // A held key counts once, or the device would keep turning at the keyboard's repeat rate.
      if (e.key.repeat) break;
      if (e.key.keysym.sym == BACK_KEY || e.key.keysym.sym == SDLK_AC_BACK) out.push_back({K::Back, {}, {}});
      if (e.key.keysym.sym == TURN_KEY) out.push_back({K::TurnDevice, {}, {}});
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) out.push_back({K::PointerDown, ToPixels(e.button.x, e.button.y), {}});
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) out.push_back({K::PointerUp, ToPixels(e.button.x, e.button.y), {}});
      break;
    case SDL_MOUSEMOTION:
      // A phone has no hover: only movement with the button held is the pointer moving.
      if (e.motion.state & SDL_BUTTON_LMASK) out.push_back({K::PointerMove, ToPixels(e.motion.x, e.motion.y), {}});
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      // With reversed ("natural") scrolling SDL delivers the steps with the opposite sign; turning
      // them back keeps y > 0 away from the user.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      out.push_back({K::Wheel, ToPixels(x, y), {float(e.wheel.x) * flip, float(e.wheel.y) * flip}});
      break;
    }
    default:
      break;  // the wake event and everything else only end the wait
  }
}

void WindowPlatform::SetIcon() {
  const auto file = Resources::Instance().FilePath(ICON_FILE);
  SurfacePtr icon(file ? IMG_Load(file->c_str()) : nullptr);
  if (!icon) {
    Log::Info(std::string("Window: no icon at ") + ICON_FILE);
    return;
  }
  // SDL makes its own copy of the picture, so icon may be freed on return.
  SDL_SetWindowIcon(window_.get(), icon.get());
}

void WindowPlatform::Present() {
  SDL_RenderPresent(renderer_.get());
  CountFrame();
}

void WindowPlatform::PresentChanged(const std::vector<SDL_Rect>& regions) {
  if (regions.empty()) return;
  if (!surface_) {
    Present();
    return;
  }
  // The renderer queues its drawing; without the flush, the latest commands could be missing from
  // the surface when its regions are copied to the window.
  SDL_RenderFlush(renderer_.get());
  SDL_UpdateWindowSurfaceRects(window_.get(), regions.data(), int(regions.size()));
  CountFrame();
}

// A run is closed by the first frame that follows a gap, so its log line appears when the next run
// starts. The time goes from the first frame to the last, without the gap: 31 frames 0.04 s apart
// are logged as 31 frames in 1.20 s.
void WindowPlatform::CountFrame() {
  const Uint64 now = SDL_GetPerformanceCounter();
  const double hz = double(SDL_GetPerformanceFrequency());
  if (runFrames_ > 0 && double(now - lastFrame_) / hz > RUN_GAP_SECONDS) {
    const double seconds = double(lastFrame_ - runStart_) / hz;
    if (seconds >= RUN_LOG_SECONDS) {
      char line[96];
      std::snprintf(line, sizeof line, "Window: %d frames in %.2f s", runFrames_, seconds);
      Log::Info(line);
    }
    runFrames_ = 0;
  }
  if (runFrames_ == 0) runStart_ = now;
  ++runFrames_;
  lastFrame_ = now;
}

bool WindowPlatform::Resize(int width, int height) {
  // Requested in output pixels; the window is sized in points.
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  // Points per pixel, the inverse of ToPixels: with 450 points over 900 pixels the factor is 0.5,
  // and a requested width of 800 pixels becomes 400 points.
  const float sx = this->width() > 0 ? float(ww) / float(this->width()) : 1.f;
  const float sy = this->height() > 0 ? float(wh) / float(this->height()) : 1.f;
  SDL_SetWindowSize(window_.get(), std::max(1, int(std::lround(float(width) * sx))),
                    std::max(1, int(std::lround(float(height) * sy))));
  // The renderer stays the same, so nothing has to be made again; a changed size arrives through
  // Poll as a Resized event.
  return false;
}

bool WindowPlatform::SaveScreenshot(const std::filesystem::path& file) {
  SurfacePtr shot = NewSurface(width(), height());
  // Reads the current render target. After a present the back buffer's content is undefined, so
  // the picture has to be taken before it.
  if (!shot || SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
    Log::Error(std::string("Screenshot: cannot read the window: ") + SDL_GetError());
    return false;
  }
  return SavePng(shot.get(), file);
}

}  // namespace engine
