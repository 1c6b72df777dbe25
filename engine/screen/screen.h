#pragma once
// The screen as the game sees it: pixel size, dpi, safe area, the screen orientation code the
// game sets, and the device orientation that a test or a key binding turns. Setting a
// landscape code on a tall screen (or a portrait code on a wide one) swaps the width and
// height and asks the window backend for the new size.
#include <functional>

#include "engine/core/math.h"
#include "engine/core/singleton.h"

namespace engine {

// Platform codes; the game converts between them by their numbers.
enum class ScreenOrientation : int {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

enum class DeviceOrientation : int {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  FaceUp = 5,
  FaceDown = 6,
};

bool IsLandscape(ScreenOrientation o);
bool IsLandscape(DeviceOrientation o);

class Screen : public Singleton<Screen> {
 public:
  static constexpr float DEFAULT_DPI = 160.f;  // when the platform reports none
  static constexpr int DEFAULT_WIDTH = 720;     // a phone-shaped portrait start
  static constexpr int DEFAULT_HEIGHT = 1280;

  // size and density
  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return {float(width_), float(height_)}; }
  // The platform's report of the window size (resize, start-up). Does not call the resize hook.
  void SetSize(int width, int height);
  // The player gave the window this size: a change between a tall and a wide shape is the
  // device turning (as the rotate key does), unless the screen had that shape already
  // because the game or the device asked for it.
  void WindowResized(int width, int height);
  float dpi() const { return dpi_; }
  void SetDpi(float dpi);  // 0, negative or not a number: DEFAULT_DPI

  // safe area, in pixels with the origin at the lower left; the whole screen unless set
  Rect safeArea() const;
  void SetSafeArea(const Rect& area);
  void ClearSafeArea();

  // orientation
  // The code last set; AutoRotation stays the reported code while the shape follows the device.
  ScreenOrientation orientation() const { return orientation_; }
  void SetOrientation(ScreenOrientation o);
  DeviceOrientation deviceOrientation() const { return device_; }
  // The device orientation source (tests, the window's rotate key).
  void SetDeviceOrientation(DeviceOrientation o);
  // Turns the device between portrait and landscape left (the rotate key).
  void TurnDevice();

  // The window backend's hook: called with the new size when an orientation swaps it.
  void SetResizeHandler(std::function<void(int, int)> handler) { resize_ = std::move(handler); }
  // Bumped on every change of size, safe area or orientation, so canvases know to refit.
  int revision() const { return revision_; }

 private:
  void Shape(bool landscape);

  int width_ = DEFAULT_WIDTH;
  int height_ = DEFAULT_HEIGHT;
  float dpi_ = DEFAULT_DPI;
  bool hasSafeArea_ = false;
  Rect safeArea_;
  ScreenOrientation orientation_ = ScreenOrientation::Portrait;
  DeviceOrientation device_ = DeviceOrientation::Portrait;
  std::function<void(int, int)> resize_;
  int revision_ = 0;
};

}  // namespace engine
