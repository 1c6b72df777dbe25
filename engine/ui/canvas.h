#pragma once
// Canvases: a root node that covers the screen, whose units map to pixels through one uniform
// scale factor. Under a canvas, world coordinates are screen pixels (origin lower left, y up),
// so drawing and hit testing need no further conversion.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace engine {

class Node;
class Scene;

class Canvas : public Behaviour {
 public:
  // Draw order between canvases: higher on top; equal orders keep scene order.
  int sortingOrder = 0;

  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);
  // The canvas's size in its own units (the screen divided by the scale factor).
  Vec2 canvasSize() const;
  // Screen pixels (lower-left origin) to canvas units from the canvas's lower-left corner.
  Vec2 ScreenToCanvas(Vec2 screenPoint) const;
  // The screen's safe area in canvas units, and its insets from each edge.
  Rect SafeAreaInCanvas() const;
  struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;
  };
  Insets SafeAreaInsets() const;

  // Places the node over the whole screen; runs on wake and when the screen changes.
  void Fit();

  void Awake() override { Fit(); }
  void OnEnable() override { Fit(); }
  void Update() override;

 private:
  float scaleFactor_ = 1.f;
  int fittedRevision_ = -1;
  float fittedScale_ = 0.f;
};

// Picks the canvas's scale factor from the screen size.
class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{720.f, 1280.f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.f;  // 0 = match width, 1 = match height, blended between
  float scaleFactor = 1.f;         // for ConstantPixelSize

  float ComputeScaleFactor(Vec2 screenSize) const;
  // Applies the factor to the Canvas on the same node (done every frame as well).
  void Refresh();

  void Awake() override { Refresh(); }
  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }
};

// Root nodes in draw order (and so hit-test order reversed): canvases by sortingOrder, a
// root without a Canvas counting as order 0; equal orders keep scene order.
std::vector<Node*> RootsInDrawOrder(const Scene& scene);

}  // namespace engine
