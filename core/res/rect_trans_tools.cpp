/*
 * Finds the game's root node and converts between screen points and rectangles. The root lookup is
 * cached and serves both the canvas query and the game-root conversion, while the other functions
 * work on whatever node they are given and accept null.
 */
#include "core/res/rect_trans_tools.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/weak.h"
#include "engine/ui/canvas.h"

namespace core {
namespace {
// A weak reference, so a root that has been destroyed reads as null and is looked up again.
engine::Weak<engine::Node> g_gameRoot;
}

engine::Node* RectTransTools::GetGameRoot() {
  if (engine::Node* root = g_gameRoot.Get()) return root;
  engine::Scene* scene = engine::Scene::Current();
  engine::Node* root = scene ? scene->FindWithTag(GAME_ROOT_TAG) : nullptr;
  // A failed search stores null, so the next call simply searches again.
  g_gameRoot = root;
  return root;
}

engine::Canvas* RectTransTools::GetGameRootCanvas() {
  engine::Node* root = GetGameRoot();
  return root ? root->GetComponentInParent<engine::Canvas>() : nullptr;
}

bool RectTransTools::ScreenPointToLocalPoint(const engine::Node* rect, engine::Vec2 screenPoint,
                                             engine::Vec2& localPoint) {
  // On failure localPoint keeps its old value; callers must check the result.
  if (!rect) return false;
  localPoint = rect->InverseTransformPoint({screenPoint.x, screenPoint.y, 0.f}).xy();
  return true;
}

bool RectTransTools::ScreenPointToLocalPointInGameRoot(engine::Vec2 screenPoint, engine::Vec2& localPoint) {
  return ScreenPointToLocalPoint(GetGameRoot(), screenPoint, localPoint);
}

engine::Rect RectTransTools::RectTransformToScreenSpace(const engine::Node* rect) {
  if (!rect) return {};
  const auto corners = rect->GetWorldCorners();
  const engine::Vec2 lo = corners[0].xy();
  // Corners 0 and 2 are diagonal opposites, so their difference gives width and height.
  const engine::Vec2 hi = corners[2].xy();
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransTools::RectangleContainsScreenPoint(const engine::Node* rect, engine::Vec2 screenPoint) {
  return rect && RectTransformToScreenSpace(rect).Contains(screenPoint);
}

}  // namespace core
