/*
 * Sizes and places the children of a node in grids, rows or columns. SetLayout first lets a
 * ContentSizeFitter on the same node resize it from PreferredSize, then Arrange reads the
 * resulting rectangle and puts each child down through Place, one axis at a time. Axis 0 is x and
 * axis 1 is y throughout, and positions are counted from the left and top edges. Measuring and
 * arranging both start from LayoutChildren, so they agree on which children take part.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {
namespace {

float At(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
float& Ref(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float OwnSize(const Node& n, int axis) { return At(n.rect().size(), axis); }
// Rounds up for a positive divisor: 7 items in rows of 3 need 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace

// ---- LayoutGroup --------------------------------------------------------------------------

void LayoutGroup::SetLayout() {
  // The fitter must run first, since Arrange aligns and shares out space by the node's current
  // size.
  if (auto* fitter = node().GetComponent<ContentSizeFitter>()) fitter->Fit();
  Arrange();
}

std::vector<Node*> LayoutGroup::LayoutChildren() const {
  std::vector<Node*> out;
  for (const auto& c : node().children()) {
    if (!c->activeSelf()) continue;
    const auto* e = c->GetComponent<LayoutElement>();
    // A disabled LayoutElement has no say, so its ignoreLayout flag does not take the child out.
    if (e && e->enabled() && e->ignoreLayout) continue;
    out.push_back(c.get());
  }
  return out;
}

float LayoutGroup::StartOffset(int axis, float required) const {
  const float available = At(node().rect().size(), axis) - (axis == 0 ? padding.horizontal() : padding.vertical());
  const float align = axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
  // With width 300, padding 10 on both sides and 200 required, 80 is left over; a fraction of 0.5
  // starts the content at 50. When the content is too large the leftover is negative, and the same
  // fraction spreads the overflow.
  return (axis == 0 ? padding.left : padding.top) + (available - required) * align;
}

void LayoutGroup::Place(Node& child, int axis, float pos, float size) {
  Vec2 lo = child.anchorMin(), hi = child.anchorMax(), at = child.anchoredPosition(), sd = child.sizeDelta();
  const Vec2 pivot = child.pivot();
  // Anchored to the left edge (x) or the top edge (y) of the group.
  Ref(lo, axis) = Ref(hi, axis) = axis == 0 ? 0.f : 1.f;
  Ref(sd, axis) = size;
  // Turns an edge distance into a pivot position. Downward distances become negative because y
  // points up: pos 20, size 100 and pivot 0.5 give -70.
  Ref(at, axis) = axis == 0 ? pos + size * pivot.x : -pos - size * (1.f - pivot.y);
  // Set only what changed: an unchanged layout must not count as a visible change.
  if (lo != child.anchorMin() || hi != child.anchorMax()) child.SetAnchors(lo, hi);
  if (sd != child.sizeDelta()) child.SetSizeDelta(sd);
  if (at != child.anchoredPosition()) child.SetAnchoredPosition(at);
}

float LayoutGroup::ChildPreferred(const Node& child, int axis) {
  if (const auto* e = child.GetComponent<LayoutElement>(); e && e->enabled()) {
    const float p = axis == 0 ? e->preferredWidth : e->preferredHeight;
    // A negative value means the element sets no preference, so the child's own layout group is
    // asked next.
    if (p >= 0.f) return p;
  }
  // Groups nest through this call: the inner group measures its own children and includes its own
  // padding.
  if (const auto* g = child.GetComponent<LayoutGroup>()) return g->PreferredSize(axis);
  return 0.f;
}

float LayoutGroup::ChildFlexible(const Node& child, int axis) {
  if (const auto* e = child.GetComponent<LayoutElement>(); e && e->enabled()) {
    const float f = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    if (f >= 0.f) return f;
  }
  return 0.f;
}

// ---- GridLayoutGroup --------------------------------------------------------------------

void GridLayoutGroup::CellCounts(int count, int& columns, int& rows) const {
  const Vec2 size = node().rect().size();
  auto fit = [](float space, float cell, float gap) {
    // The small epsilon keeps an exact fit from losing a cell to rounding.
    if (cell + gap <= 0.f) return INT_MAX;
    // Each cell but the last is followed by a gap, so one gap is added to the space before
    // dividing: 320 wide with cells of 100 and gaps of 10 gives 330 / 110 = 3. One cell is
    // reported even when none fits.
    return std::max(1, int(std::floor((space + gap + 0.001f) / (cell + gap))));
  };
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns = std::max(1, constraintCount);
      rows = std::max(1, CeilDiv(count, columns));
      return;
    case Constraint::FixedRowCount:
      rows = std::max(1, constraintCount);
      columns = std::max(1, CeilDiv(count, rows));
      return;
    case Constraint::Flexible:
      columns = fit(size.x - padding.horizontal(), cellSize.x, spacing.x);
      rows = fit(size.y - padding.vertical(), cellSize.y, spacing.y);
      return;
  }
}

float GridLayoutGroup::PreferredSize(int axis) const {
  const int n = int(LayoutChildren().size());
  int columns = 0, rows = 0;
  CellCounts(n, columns, rows);
  if (constraint == Constraint::Flexible) {
    if (axis == 0) {
      // A flexible grid asks for a roughly square width, independent of its current one: 10
      // children want 4 columns.
      columns = std::max(1, int(std::ceil(std::sqrt(float(n)))));
    } else {
      // The height follows from the columns that fit the current width. Capping them at the child
      // count also keeps the INT_MAX of a zero-sized step out of the sum in CeilDiv, where it
      // would overflow.
      rows = std::max(1, CeilDiv(n, std::min(columns, std::max(n, 1))));
    }
  }
  const int cells = axis == 0 ? columns : rows;
  const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  if (n == 0) return pad;
  return pad + cells * At(cellSize, axis) + (cells - 1) * At(spacing, axis);
}

void GridLayoutGroup::Arrange() {
  const std::vector<Node*> kids = LayoutChildren();
  const int n = int(kids.size());
  if (n == 0) return;
  int columns = 0, rows = 0;
  CellCounts(n, columns, rows);
  int perMain, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    // The early return on no children guarantees n is at least 1, which the clamp bounds need.
    perMain = std::clamp(columns, 1, n);
    actualX = perMain;
    actualY = CeilDiv(n, perMain);
  } else {
    perMain = std::clamp(rows, 1, n);
    actualY = perMain;
    actualX = CeilDiv(n, perMain);
  }
  // Measures just the cells in use, so a part-filled grid is aligned by its real extent: 5
  // children at 3 per row make a 3x2 block.
  const Vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                      actualY * cellSize.y + (actualY - 1) * spacing.y};
  const Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  const bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool lower = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int x = startAxis == Axis::Horizontal ? i % perMain : i / perMain;
    int y = startAxis == Axis::Horizontal ? i / perMain : i % perMain;
    // Mirrors the index inside the used block, so with 3 columns the first child goes to column 2
    // and a short last row leaves its gap on the left.
    if (right) x = actualX - 1 - x;
    if (lower) y = actualY - 1 - y;
    Place(*kids[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
    Place(*kids[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
  }
}

// ---- HorizontalOrVerticalLayoutGroup ----------------------------------------------------

float HorizontalOrVerticalLayoutGroup::Alignment(int axis) const {
  return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
  const std::vector<Node*> kids = LayoutChildren();
  const int main = vertical_ ? 1 : 0;
  const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  float total = 0.f;
  for (const Node* k : kids) {
    const float s = Controls(axis) ? ChildPreferred(*k, axis) : OwnSize(*k, axis);
    // Sizes add up along the main axis, while across it the largest child decides.
    total = axis == main ? total + s : std::max(total, s);
  }
  if (axis == main && kids.size() > 1) total += spacing * float(kids.size() - 1);
  return pad + total;
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
  const std::vector<Node*> kids = LayoutChildren();
  if (kids.empty()) return;
  const size_t n = kids.size();
  const int main = vertical_ ? 1 : 0;
  const int cross = 1 - main;
  const Vec2 size = node().rect().size();
  const float innerMain = At(size, main) - (main == 0 ? padding.horizontal() : padding.vertical());
  const float innerCross = At(size, cross) - (cross == 0 ? padding.horizontal() : padding.vertical());

  // Along the row: preferred sizes, then any room left shared by flexibility.
  std::vector<float> pref(n), flex(n);
  // n - 1 is unsigned and would wrap at zero; the return on an empty list above prevents that.
  float total = spacing * float(n - 1), sumFlex = 0.f;
  for (size_t i = 0; i < n; ++i) {
    pref[i] = Controls(main) ? ChildPreferred(*kids[i], main) : OwnSize(*kids[i], main);
    flex[i] = ChildFlexible(*kids[i], main);
    // Expanding gives each child a share of at least 1, while a larger flexibility of its own
    // still counts.
    if (Expands(main)) flex[i] = std::max(flex[i], 1.f);
    total += pref[i];
    sumFlex += flex[i];
  }
  const float surplus = innerMain - total;
  const bool share = surplus > 0.f && sumFlex > 0.f;
  // Shared room fills the whole inner length, so the row starts at the padding. Otherwise the row
  // is aligned as a block, and preferred sizes are not shrunk when they exceed the room.
  float pos = share ? (main == 0 ? padding.left : padding.top) : StartOffset(main, total);
  for (size_t i = 0; i < n; ++i) {
    // A surplus of 90 between flexibilities 1 and 2 adds 30 and 60.
    const float slot = pref[i] + (share ? surplus * flex[i] / sumFlex : 0.f);
    if (Controls(main)) {
      Place(*kids[i], main, pos, slot);
    } else {
      const float own = OwnSize(*kids[i], main);
      // A child whose size is not controlled keeps it and is aligned within its slot: 60 in a slot
      // of 100 moves by 20 at fraction 0.5.
      Place(*kids[i], main, pos + (slot - own) * Alignment(main), own);
    }
    pos += slot + spacing;
  }

  // Across the row: the full inner size when expanding a controlled child, else its size.
  for (Node* k : kids) {
    float s;
    if (Controls(cross)) {
      // Without expanding, the preferred size is capped so that the child does not outgrow the
      // padded area.
      s = Expands(cross) ? innerCross : std::min(ChildPreferred(*k, cross), innerCross);
    } else {
      s = OwnSize(*k, cross);
    }
    // Each child is aligned across the row by its own size, not by that of the largest one.
    Place(*k, cross, StartOffset(cross, s), s);
  }
}

// ---- ContentSizeFitter ------------------------------------------------------------------

void ContentSizeFitter::Fit() {
  // Resizes only this node; the children are placed by the Arrange call that follows in SetLayout.
  const auto* group = node().GetComponent<LayoutGroup>();
  if (!group) return;
  // Width first: a grid's height depends on how many cells fit across.
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 ? horizontalFit : verticalFit) != FitMode::PreferredSize) continue;
    const float want = group->PreferredSize(axis);
    // An equal size is not set again, so a settled layout causes no further resizing here.
    if (want != OwnSize(node(), axis)) node().SetSizeWithCurrentAnchors(axis, want);
  }
}

}  // namespace engine
