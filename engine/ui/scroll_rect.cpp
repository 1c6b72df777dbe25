#include "engine/ui/scroll_rect.h"

#include "engine/scene/node.h"

namespace engine {

Node* ScrollRect::View() const {
  Node* v = viewport.Get();
  return v ? v : &node();
}

Vec2 ScrollRect::LocalPoint(Vec2 screenPoint) const {
  return View()->InverseTransformPoint(Vec3{screenPoint}).xy();
}

bool ScrollRect::Bounds(Rect& contentBounds, Rect& view) const {
  Node* c = content.Get();
  if (!c) return false;
  Node* v = View();
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (const Vec3& corner : c->GetWorldCorners()) {
    const Vec2 p = v->InverseTransformPoint(corner).xy();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  contentBounds = Rect::MinMax(lo, hi);
  view = v->rect();
  return true;
}

void ScrollRect::MoveTo(Vec2 anchored) {
  Node* c = content.Get();
  if (!c) return;
  const Vec2 before = c->anchoredPosition();
  if (!horizontal) anchored.x = before.x;
  if (!vertical) anchored.y = before.y;
  if (anchored != before) c->SetAnchoredPosition(anchored);
  Rect b, view;
  if (!Bounds(b, view)) return;
  // Along an axis where the content outgrows the view, its edges may not come inside it;
  // where it is smaller it does not move at all.
  Vec2 at = c->anchoredPosition();
  auto clampAxis = [&](float bMin, float bMax, float vMin, float vMax, float& pos, float start) {
    if (bMax - bMin <= vMax - vMin) {
      pos = start;
      return;
    }
    if (bMin > vMin) pos -= bMin - vMin;
    if (bMax < vMax) pos += vMax - bMax;
  };
  clampAxis(b.xMin(), b.xMax(), view.xMin(), view.xMax(), at.x, before.x);
  clampAxis(b.yMin(), b.yMax(), view.yMin(), view.yMax(), at.y, before.y);
  if (at != c->anchoredPosition()) c->SetAnchoredPosition(at);
  if (at != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::Clamp() {
  if (Node* c = content.Get()) MoveTo(c->anchoredPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
  Rect b, view;
  if (!Bounds(b, view)) return {};
  auto axis = [](float bMin, float bSize, float vMin, float vSize) {
    return bSize <= vSize ? 0.f : (vMin - bMin) / (bSize - vSize);
  };
  return {axis(b.xMin(), b.w, view.xMin(), view.w), axis(b.yMin(), b.h, view.yMin(), view.h)};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  Node* c = content.Get();
  Rect b, view;
  if (!c || !Bounds(b, view)) return;
  const Vec2 now = normalizedPosition();
  Vec2 at = c->anchoredPosition();
  if (b.w > view.w) at.x -= (Clamp01(p.x) - now.x) * (b.w - view.w);
  if (b.h > view.h) at.y -= (Clamp01(p.y) - now.y) * (b.h - view.h);
  MoveTo(at);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  Node* c = content.Get();
  if (!c || !isActiveAndEnabled()) return;
  dragging_ = true;
  // From the press, so the content keeps under the finger across the drag threshold too.
  dragStartPointer = LocalPoint(e.pressPosition);
  dragStartContent = c->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !isActiveAndEnabled()) return;
  MoveTo(dragStartContent + (LocalPoint(e.position) - dragStartPointer));
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  Node* c = content.Get();
  if (!c || !isActiveAndEnabled()) return;
  Vec2 steps = e.scrollDelta;
  // A list that only scrolls one way takes the other wheel axis too.
  if (vertical && !horizontal && steps.y == 0.f) steps.y = -steps.x;
  if (horizontal && !vertical && steps.x == 0.f) steps.x = -steps.y;
  // Wheel up shows what lies above: the content moves down (and right for x).
  MoveTo(c->anchoredPosition() - steps * scrollSensitivity);
}

}  // namespace engine
