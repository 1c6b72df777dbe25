#pragma once
// Layout groups place their active children inside their own rectangle (less padding):
// grids of equal cells, or rows and columns. Children are anchored to the group's top-left
// corner. A group lays out when enabled, every frame, and whenever SetLayout is called.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class Node;

// Per-child wishes: leave it out of the layout, or give its preferred and flexible size
// (a negative value means "not set").
class LayoutElement : public Behaviour {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1.f;
  float preferredHeight = -1.f;
  float flexibleWidth = -1.f;
  float flexibleHeight = -1.f;
};

struct RectOffset {
  float left = 0.f;
  float right = 0.f;
  float top = 0.f;
  float bottom = 0.f;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Positions and sizes the children now (after sizing this node when it has a
  // ContentSizeFitter).
  void SetLayout();
  // The size the group needs for its children along one axis (0 = x, 1 = y), given its
  // current size along the other.
  virtual float PreferredSize(int axis) const = 0;

  void OnEnable() override { SetLayout(); }
  void Update() override { SetLayout(); }

 protected:
  virtual void Arrange() = 0;
  std::vector<Node*> LayoutChildren() const;
  // Offset of a block of `required` size along an axis, aligned inside the padded area.
  float StartOffset(int axis, float required) const;
  // Places a child along one axis, `pos` from the group's left (x) or top (y) edge.
  static void Place(Node& child, int axis, float pos, float size);
  static float ChildPreferred(const Node& child, int axis);
  static float ChildFlexible(const Node& child, int axis);
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100.f, 100.f};
  Vec2 spacing;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  float PreferredSize(int axis) const override;

 protected:
  void Arrange() override;

 private:
  // Columns and rows the children take with the group's current size.
  void CellCounts(int count, int& columns, int& rows) const;
};

// Rows (horizontal) or columns (vertical) of children, each at its own size or, when the
// group controls it, at its preferred size with leftover space shared by flexibility.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.f;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  float PreferredSize(int axis) const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void Arrange() override;

 private:
  bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
  float Alignment(int axis) const;
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Sizes its node to the preferred size of the layout group beside it (a list's content
// growing with its items, so a scroll area knows how far it can go).
class ContentSizeFitter : public Behaviour {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Fit();
};

}  // namespace engine
