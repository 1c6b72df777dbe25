/*
 * Fits a root canvas to the screen so that one canvas unit covers scaleFactor_ pixels.
 * CanvasScaler works out a factor from the screen size on each update and hands it to
 * Canvas::SetScaleFactor, which refits only when the value changes. Canvas::Update also refits
 * when the screen revision or the factor differs from those of the last fit.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/screen/screen.h"

namespace engine {

void Canvas::SetScaleFactor(float factor) {
  if (!(factor > 0.f) || !std::isfinite(factor)) return;  // a zero-sized screen keeps the last one
  if (factor == scaleFactor_) return;
  scaleFactor_ = factor;
  Fit();
}

Vec2 Canvas::canvasSize() const { return Screen::Instance().size() / scaleFactor_; }

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint) const { return screenPoint / scaleFactor_; }

Rect Canvas::SafeAreaInCanvas() const {
  const Rect a = Screen::Instance().safeArea();
  return {a.x / scaleFactor_, a.y / scaleFactor_, a.w / scaleFactor_, a.h / scaleFactor_};
}

Canvas::Insets Canvas::SafeAreaInsets() const {
  const Rect a = SafeAreaInCanvas();
  const Vec2 size = canvasSize();
  // Y runs upward, so the top inset is measured down from the canvas height and the bottom one is
  // yMin itself.
  return {a.xMin(), size.x - a.xMax(), size.y - a.yMax(), a.yMin()};
}

void Canvas::Fit() {
  const Screen& screen = Screen::Instance();
  // Recorded before the early return for nested canvases, or Update would call Fit on them every
  // frame.
  fittedRevision_ = screen.revision();
  fittedScale_ = scaleFactor_;
  Node& n = node();
  if (n.parent()) return;  // a nested canvas lives in its parent's units
  const Vec2 size = screen.size();
  n.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  n.SetPivot({0.5f, 0.5f});
  n.SetAnchoredPosition(size * 0.5f);
  // Size times scale gives the screen again: at factor 1.5 a 1080x1920 screen makes a 720x1280
  // canvas.
  n.SetSizeDelta(size / scaleFactor_);
  n.SetLocalScale(Vec3{scaleFactor_, scaleFactor_, 1.f});
}

void Canvas::Update() {
  if (fittedRevision_ != Screen::Instance().revision() || fittedScale_ != scaleFactor_) Fit();
}

float CanvasScaler::ComputeScaleFactor(Vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
  const float sx = screen.x / referenceResolution.x;
  const float sy = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(sx, sy);
    case ScreenMatchMode::Shrink: return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // The logarithm needs positive ratios; the 0 returned here is refused by SetScaleFactor, so the
  // last good factor stays.
  if (sx <= 0.f || sy <= 0.f) return 0.f;
  // Blend in log space, so halfway between a 2x and a 0.5x fit is 1x.
  const float t = Clamp01(matchWidthOrHeight);
  return std::exp2(Lerp(std::log2(sx), std::log2(sy), t));
}

void CanvasScaler::Refresh() {
  if (Canvas* canvas = node().GetComponent<Canvas>()) {
    canvas->SetScaleFactor(ComputeScaleFactor(Screen::Instance().size()));
  }
}

std::vector<Node*> RootsInDrawOrder(const Scene& scene) {
  std::vector<Node*> roots;
  roots.reserve(scene.roots().size());
  for (const auto& r : scene.roots()) roots.push_back(r.get());
  auto order = [](const Node* n) {
    const Canvas* c = n->GetComponent<Canvas>();
    return c ? c->sortingOrder : 0;
  };
  std::stable_sort(roots.begin(), roots.end(), [&](Node* a, Node* b) { return order(a) < order(b); });
  return roots;
}

}  // namespace engine
