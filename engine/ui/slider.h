#pragma once
// A value in a range set by pressing or dragging along the control.
// onValueChanged reports every real change (from the pointer or from code).
#include "engine/input/pointer.h"
#include "engine/scene/weak.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Node;

class Slider : public Selectable, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  UIEvent<float> onValueChanged;
  // The filled part (anchored from the start to the value) and the handle (anchored at the
  // value), both optional; the pointer maps onto the handle's parent, else the fill's
  // parent, else this node.
  Weak<Node> fillRect;
  Weak<Node> handleRect;
  Direction direction = Direction::LeftToRight;

  void SetRange(float min, float max);  // the value is clamped into the new range
  bool wholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool on);

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

  void Awake() override;

 private:
  void Set(float v, bool notify);
  float Clamped(float v) const;
  void UpdateVisuals();
  void FollowPointer(const PointerEventData& e);

  float min_ = 0.f;
  float max_ = 1.f;
  bool whole_ = false;
  float value_ = 0.f;
};

}  // namespace engine
