#pragma once
// What the program runs on: a window on the desktop, or an off-screen surface (headless). A
// platform gives the SDL_Renderer to draw with, reports what happened (pointer, keys, size,
// going to the background) as platform events in window pixels, and saves screenshots.
#include <SDL.h>

#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct PlatformEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,       // steps: y > 0 away from the user
    Back,        // the back key (Escape)
    TurnDevice,  // the rotate key
    Resized,     // the output's new pixel size
    Pause,       // minimised: the program went to the background
    Resume,
    Quit,        // the window was closed
    Expose,      // the picture must be drawn again
  };
  Kind kind;
  Vec2 position;  // window pixels, origin top left
  Vec2 steps;
  int width = 0;
  int height = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  virtual bool headless() const = 0;
  virtual SDL_Renderer* renderer() const = 0;
  // Output size in pixels.
  virtual int width() const = 0;
  virtual int height() const = 0;
  // Dots per inch of the display; 0 when unknown.
  virtual float dpi() const = 0;

  // Appends what happened since the last call; waits up to waitSeconds for the first event.
  virtual void Poll(double waitSeconds, std::vector<PlatformEvent>& out) = 0;
  // Any thread: ends a wait in Poll early.
  virtual void Wake() {}
  virtual void Present() = 0;
  // Shows what changed since the last present: these regions (output pixels) of the picture;
  // nothing when there are none.
  virtual void PresentChanged(const std::vector<SDL_Rect>& regions) {
    if (!regions.empty()) Present();
  }
  // True when the output keeps its pixels from one frame to the next, so only what changed
  // needs drawing again.
  virtual bool keepsPicture() const { return false; }
  // The output takes a new pixel size (the screen was turned). True when the SDL_Renderer
  // was replaced, so everything made with the old one must be made again.
  virtual bool Resize(int width, int height) = 0;
  // Saves what was last drawn (before Present) as a PNG.
  virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
};

// Writes a PNG aside and renames it over `file`, so a reader never sees half a picture.
bool SavePng(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace engine
