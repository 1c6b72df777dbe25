#pragma once
// Pointer events and the handler interfaces a component implements to receive them.
// A component takes part by deriving from Behaviour and from the interfaces it needs:
//
//   class Table : public engine::Behaviour, public engine::IPointerDownHandler,
//                 public engine::IPointerUpHandler { ... };
//
// Events go to the object under the pointer or, when it has no handler for them, to its
// nearest ancestor that has one.
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/scene/weak.h"

namespace engine {

struct PointerEventData {
  // Positions in screen pixels, origin at the lower left, y up (world units under a canvas).
  Vec2 position;
  Vec2 delta;          // movement since the previous pointer event
  Vec2 pressPosition;  // where the pointer went down
  Vec2 scrollDelta;    // wheel steps: y > 0 scrolls up/away from the user
  // The topmost hittable object under the pointer now, and the one hit at the press.
  Weak<Node> pointerCurrentRaycast;
  Weak<Node> pointerPressRaycast;
  // The object that took the press (the pointer-down handler, else the click handler),
  // and the one that takes the drag events.
  Weak<Node> pointerPress;
  Weak<Node> pointerDrag;
  bool dragging = false;
  bool eligibleForClick = false;
  bool pressed = false;  // the button is held
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};

// Press and release on the same object without a drag beginning in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};

// At the press, on the object that would take a drag (a scroll area stops its motion here).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};

// The drag target: an object takes drags only when it (or an ancestor) implements this.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};

}  // namespace engine
