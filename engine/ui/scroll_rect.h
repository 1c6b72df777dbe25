#pragma once
// A scroll area: content larger than its viewport moves with drags and the wheel, clamped so
// the viewport never shows past the content's edges. A drag that begins on a button in the
// list scrolls and releases the button without a click. The content must be a child of the
// viewport; give the viewport a RectMask2D to clip what lies outside.
#include "engine/core/math.h"
#include "engine/input/pointer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/weak.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Node;

class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  static constexpr float DEFAULT_WHEEL_STEP = 40.f;  // canvas units per wheel step

  Weak<Node> content;
  Weak<Node> viewport;  // this node when empty
  bool horizontal = true;
  bool vertical = true;
  float scrollSensitivity = DEFAULT_WHEEL_STEP;
  // Reports the normalized position after every move.
  UIEvent<Vec2> onValueChanged;

  // 0..1 on each axis: x 0 = left edge shown, y 0 = bottom edge shown, 1 = the other edge.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  // Pulls the content back inside the limits (after its size changed).
  void Clamp();

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 private:
  Node* View() const;
  // Content and view rectangles in the viewport's own space.
  bool Bounds(Rect& contentBounds, Rect& view) const;
  // Moves the content to the anchored position, clamped; reports when it moved.
  void MoveTo(Vec2 anchored);
  Vec2 LocalPoint(Vec2 screenPoint) const;

  bool dragging_ = false;
  Vec2 dragStartPointer;
  Vec2 dragStartContent;
};

}  // namespace engine
