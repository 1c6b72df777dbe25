/*
 * Keeps the pixel size in step with two orientation codes, the game's and the device's. The
 * orientation setters change the size only through Shape, which swaps the sides and calls the
 * resize hook; sizes reported from outside go through SetSize, which does not call it.
 */
#include "engine/screen/screen.h"

#include <cmath>
#include <memory>
#include <utility>

namespace engine {
bool IsLandscape(ScreenOrientation o) {
  return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

bool IsLandscape(DeviceOrientation o) {
  return o == DeviceOrientation::LandscapeLeft || o == DeviceOrientation::LandscapeRight;
}

void Screen::SetSize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  ++revision_;
}

void Screen::WindowResized(int width, int height) {
  // A square has no shape of its own, so the device code stands in. Going from 720x1280 to
  // 1280x720, wasWide is false and the result wide, so the device becomes LandscapeLeft.
  const bool wasWide = width_ == height_ ? IsLandscape(device_) : width_ > height_;
  SetSize(width, height);
  if (width == height || (width > height) == wasWide) return;
  device_ = width > height ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
  ++revision_;
}

void Screen::SetDpi(float dpi) { dpi_ = (std::isfinite(dpi) && dpi > 0.f) ? dpi : DEFAULT_DPI; }

Rect Screen::safeArea() const { return hasSafeArea_ ? safeArea_ : Rect(0, 0, float(width_), float(height_)); }

void Screen::SetSafeArea(const Rect& area) {
  hasSafeArea_ = true;
  safeArea_ = area;
  ++revision_;
}

void Screen::ClearSafeArea() {
  hasSafeArea_ = false;
  ++revision_;
}

void Screen::Shape(bool landscape) {
  const bool wide = width_ > height_;
  if (wide == landscape || width_ == height_) return;
  // Turning a quarter: the portrait top edge becomes the landscape left edge, and back.
  if (hasSafeArea_) {
    const Rect a = safeArea_;
    // At 720x1280, an area of (0, 0, 720, 1200) leaves 80 pixels free at the top; turned, x is
    // 1280 - 1200 = 80, giving (80, 0, 1200, 720). The sums need the old sides, so this runs
    // before the swap.
    safeArea_ = landscape ? Rect(float(height_) - (a.y + a.h), a.x, a.h, a.w)
                          : Rect(a.y, float(width_) - (a.x + a.w), a.h, a.w);
  }
  std::swap(width_, height_);
  ++revision_;
  // Called last, so a handler that reports the same size back through SetSize changes nothing.
  if (resize_) resize_(width_, height_);
}

void Screen::SetOrientation(ScreenOrientation o) {
  if (o != orientation_) ++revision_;
  orientation_ = o;
  if (o == ScreenOrientation::AutoRotation) {
    if (device_ >= DeviceOrientation::Portrait && device_ <= DeviceOrientation::LandscapeRight) {
      Shape(IsLandscape(device_));
    }
  } else if (o != ScreenOrientation::Unknown) {
    Shape(IsLandscape(o));
  }
}

void Screen::SetDeviceOrientation(DeviceOrientation o) {
  device_ = o;
  // Only a free-rotating screen turns with the device; face up/down and unknown keep the shape.
  if (orientation_ == ScreenOrientation::AutoRotation && o >= DeviceOrientation::Portrait &&
      o <= DeviceOrientation::LandscapeRight) {
    Shape(IsLandscape(o));
  }
}

void Screen::TurnDevice() {
  SetDeviceOrientation(IsLandscape(device_) ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft);
}

}  // namespace engine
