#pragma once
// Conversions between screen points and the game's rectangles. Under a canvas, world units are
// screen pixels (origin lower left), so a rectangle's screen form is its world rectangle.
#include "engine/core/math.h"

namespace engine {
class Node;
class Canvas;
}

namespace core {

class RectTransTools {
 public:
  static constexpr const char* GAME_ROOT_TAG = "GameRoot";

  // the object tagged "GameRoot" (found again once the cached one is gone), and its canvas
  static engine::Node* GetGameRoot();
  static engine::Canvas* GetGameRootCanvas();

  // a screen point in the local space of a rectangle; false without a rectangle
  static bool ScreenPointToLocalPoint(const engine::Node* rect, engine::Vec2 screenPoint, engine::Vec2& localPoint);
  static bool ScreenPointToLocalPointInGameRoot(engine::Vec2 screenPoint, engine::Vec2& localPoint);
  // from the lower-left to the upper-right world corner
  static engine::Rect RectTransformToScreenSpace(const engine::Node* rect);
  static bool RectangleContainsScreenPoint(const engine::Node* rect, engine::Vec2 screenPoint);
};

}  // namespace core
