/*
 * Turns pointer positions and values from code into one clamped value and moves the fill and
 * handle anchors to match. Pointer input runs through FollowPointer and SetNormalizedValue into
 * Set, which stores the value, refreshes the visuals and only then tells listeners, so they see a
 * slider already up to date.
 */
#include "engine/ui/slider.h"

#include <cmath>
#include <utility>

#include "engine/scene/node.h"

namespace engine {
namespace {
bool Vertical(Slider::Direction d) {
  return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom;
}
bool Reversed(Slider::Direction d) {
  return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
}  // namespace

void Slider::SetRange(float min, float max) {
  if (max < min) std::swap(min, max);
  min_ = min;
  max_ = max;
  Set(value_, true);
  // Set returns early when the value still fits, but its fraction may have changed: 5 is 0.5 of
  // 0..10 and 0.25 of 0..20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  whole_ = on;
  Set(value_, true);
}

float Slider::Clamped(float v) const {
  // NaN and both infinities become the minimum.
  if (!std::isfinite(v)) v = min_;
  v = Clamp(v, min_, max_);
  return whole_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  v = Clamped(v);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const { return max_ == min_ ? 0.f : (value_ - min_) / (max_ - min_); }

void Slider::SetNormalizedValue(float t) { SetValue(Lerp(min_, max_, Clamp01(t))); }

void Slider::Awake() {
  Selectable::Awake();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const int axis = Vertical(direction) ? 1 : 0;
  const bool reversed = Reversed(direction);
  // Replaces the slider's axis in a copy, leaving the cross-axis anchors alone.
  auto along = [axis](Vec2 v, float value) {
    (axis == 0 ? v.x : v.y) = value;
    return v;
  };
  if (Node* fill = fillRect.Get()) {
    Vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
    // At t = 0.25 a reversed fill spans 0.75..1 and the handle sits at 0.75.
    lo = along(lo, reversed ? 1.f - t : 0.f);
    hi = along(hi, reversed ? 1.f : t);
    fill->SetAnchors(lo, hi);
  }
  if (Node* handle = handleRect.Get()) {
    const float at = reversed ? 1.f - t : t;
    handle->SetAnchors(along(handle->anchorMin(), at), along(handle->anchorMax(), at));
  }
}

void Slider::FollowPointer(const PointerEventData& e) {
  const Node* area = &node();
  if (Node* h = handleRect.Get(); h && h->parent()) {
    area = h->parent();
  } else if (Node* f = fillRect.Get(); f && f->parent()) {
    area = f->parent();
  }
  const Rect r = area->worldRect();
  const bool vertical = Vertical(direction);
  const float span = vertical ? r.h : r.w;
  // An area without extent keeps the value and avoids dividing by zero.
  if (span <= 0.f) return;
  float t = vertical ? (e.position.y - r.y) / span : (e.position.x - r.x) / span;
  if (Reversed(direction)) t = 1.f - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) FollowPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) FollowPointer(e);
}

}  // namespace engine
