/*
 * Checks child placement by layout groups and content movement by a scroll rect, with expected
 * values in screen pixels and y pointing up. Layout tests build a panel of small children, set the
 * group's fields, call SetLayout and compare the children's world rectangles in child order.
 * Scroll tests queue drags and wheel turns, run a frame and read where the content's edges ended
 * up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

using engine::Node;
using engine::Rect;

namespace {

class LayoutTest : public uitest::UiFixture {
 protected:
  // A 300 x 200 panel at (50, 500) with `count` 40 x 30 children.
  Node* Panel(int count) {
    Node* panel = Box("Panel", 50, 500, 300, 200, nullptr, false);
    for (int i = 0; i < count; ++i) Box("C" + std::to_string(i), 0, 0, 40, 30, panel, false);
    return panel;
  }
  // Leaves inactive children out, so expected lists hold only the children that take part in the
  // layout.
  std::vector<Rect> Rects(Node* panel) {
    std::vector<Rect> out;
    for (const auto& c : panel->children()) {
      if (c->activeSelf()) out.push_back(c->worldRect());
    }
    return out;
  }
};

// The first cell's bottom is 700 - 5 - 50 = 645. Flexible has 290 of width left after padding: two
// cells need 210 and three need 320, so two go in a row. In the centred case the 320 wide block
// overhangs that space by 15 on each side and starts at x = 45. Its rightmost cell is at 45 + 220
// = 265, and filling starts there, in the lower row.
TEST_F(LayoutTest, GridPlacesCellsByCornerAxisAndConstraint) {
  using G = engine::GridLayoutGroup;
  // Panel top edge is at y = 700, left edge at x = 50; padding 10 left, 5 top.
  const struct {
    const char* name;
    G::Corner corner;
    G::Axis axis;
    G::Constraint constraint;
    engine::TextAnchor align;
    std::vector<Rect> expected;
  } cases[] = {
      {"flexible fills rows of what fits",
       G::Corner::UpperLeft, G::Axis::Horizontal, G::Constraint::Flexible, engine::TextAnchor::UpperLeft,
       {{60, 645, 100, 50}, {170, 645, 100, 50}, {60, 585, 100, 50}, {170, 585, 100, 50}, {60, 525, 100, 50}}},
      {"two fixed rows, filled down first",
       G::Corner::UpperLeft, G::Axis::Vertical, G::Constraint::FixedRowCount, engine::TextAnchor::UpperLeft,
       {{60, 645, 100, 50}, {60, 585, 100, 50}, {170, 645, 100, 50}, {170, 585, 100, 50}, {280, 645, 100, 50}}},
      {"three fixed columns from the lower right, centred",
       G::Corner::LowerRight, G::Axis::Horizontal, G::Constraint::FixedColumnCount, engine::TextAnchor::MiddleCenter,
       {{265, 542.5f, 100, 50}, {155, 542.5f, 100, 50}, {45, 542.5f, 100, 50}, {265, 602.5f, 100, 50},
        {155, 602.5f, 100, 50}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Node* panel = Panel(5);
    auto* grid = panel->AddComponent<G>();
    grid->padding = {10, 0, 5, 0};
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    grid->startCorner = c.corner;
    grid->startAxis = c.axis;
    grid->constraint = c.constraint;
    // Flexible also gets 3 here and still places two in a row, so the count has no influence on
    // it.
    grid->constraintCount = c.constraint == G::Constraint::FixedRowCount ? 2 : 3;
    grid->childAlignment = c.align;
    grid->SetLayout();
    EXPECT_EQ(Rects(panel), c.expected);
    panel->Destroy();
    // Destroy takes effect in the frame, so this removes the old panel before the next case adds
    // its own.
    Frame();
  }
}

TEST_F(LayoutTest, RowsAndColumnsShareSpaceAndAlign) {
  // A row of three: own sizes, centred in the panel, vertically at the bottom.
  Node* row = Panel(3);
  auto* h = row->AddComponent<engine::HorizontalLayoutGroup>();
  h->spacing = 10;
  h->childForceExpandWidth = false;
  h->childAlignment = engine::TextAnchor::LowerCenter;
  h->SetLayout();
  // Three widths of 40 and two gaps of 10 make 140, so the row starts at 50 + (300 - 140) / 2 =
  // 130.
  EXPECT_EQ(Rects(row), (std::vector<Rect>{{130, 500, 40, 30}, {180, 500, 40, 30}, {230, 500, 40, 30}}));

  // The same row with the width controlled and expanded: 300 - 2 x 10 shared by three.
  h->childControlWidth = true;
  h->childForceExpandWidth = true;
  row->GetChild(1)->SetActive(false);  // inactive children take no place
  h->SetLayout();
  // The two active children have one gap between them: (300 - 10) / 2 = 145 each, the second
  // starting at 50 + 145 + 10 = 205.
  EXPECT_EQ(Rects(row), (std::vector<Rect>{{50, 500, 145, 30}, {205, 500, 145, 30}}));

  // A column with padding, heights controlled by a preferred size, widths stretched.
  Node* col = Panel(2);
  col->GetChild(0)->AddComponent<engine::LayoutElement>()->preferredHeight = 60;
  auto* v = col->AddComponent<engine::VerticalLayoutGroup>();
  v->padding = {5, 5, 10, 0};
  v->spacing = 4;
  v->childControlHeight = true;
  v->childForceExpandHeight = false;
  v->childControlWidth = true;
  v->SetLayout();
  // The first child's top is 10 below 700, so its bottom is 690 - 60 = 630. The second has no
  // preferred height and gets 0, but the spacing of 4 before it still counts.
  EXPECT_EQ(Rects(col), (std::vector<Rect>{{55, 630, 290, 60}, {55, 626, 290, 0}}));
  EXPECT_EQ(v->PreferredSize(1), 10 + 60 + 4 + 0);
}

TEST_F(LayoutTest, ContentSizeFitterGrowsTheContentWithItsItems) {
  Node* content = Panel(7);
  auto* grid = content->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  auto* fit = content->AddComponent<engine::ContentSizeFitter>();
  fit->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  grid->SetLayout();
  // Seven items in three columns need three rows of 50, so the fitter replaces the panel's height
  // of 200.
  EXPECT_EQ(content->rect().h, 150.f);  // three rows
}

// The view spans y = 200 to 600 and the content is 1000 high, so 600 pixels can be scrolled and
// the content's top moves between 600 and 1200.
class ScrollTest : public uitest::UiFixture {
 protected:
  ScrollTest() {
    view = Box("View", 0, 200, 400, 400);
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    content = Box("Content", 0, -400, 400, 1000, view, false);  // top edge at the view's top
    scroll->content = content;
  }
  float ContentTop() const { return content->worldRect().yMax(); }
  Node* view;
  engine::ScrollRect* scroll;
  Node* content;
};

TEST_F(ScrollTest, DragAndWheelScrollTheContentWithinItsEdges) {
  Down(100, 300);
  Move(100, 400);  // drag up by 100: the content follows
  Frame();
  EXPECT_FLOAT_EQ(ContentTop(), 700);
  Move(100, 2000);  // far past the end: the bottom edge stops at the view's bottom
  Up(100, 2000);
  Frame();
  EXPECT_FLOAT_EQ(content->worldRect().yMin(), 200);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.f);

  events.QueueWheel(Win(100, 300), {0, 1});  // wheel up: back towards the top
  Frame();
  // One notch moves the content down by one step, away from the bottom edge; the 100 notches that
  // follow are clamped at the top.
  EXPECT_FLOAT_EQ(content->worldRect().yMin(), 200 - engine::ScrollRect::DEFAULT_WHEEL_STEP);
  events.QueueWheel(Win(100, 300), {0, 100});
  Frame();
  EXPECT_FLOAT_EQ(ContentTop(), 600);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.f);

  scroll->SetNormalizedPosition({0, 0.5f});
  // Position 1 is the top edge and 0 the bottom edge, so the middle puts the content's top at (600
  // + 1200) / 2 = 900.
  EXPECT_FLOAT_EQ(ContentTop(), 900);
}

TEST_F(ScrollTest, ContentSmallerThanTheViewStaysPut) {
  content->SetSizeDelta({400, 300});
  // Taken after the resize, so any difference at the end can only come from the drag.
  const Rect before = content->worldRect();
  Down(100, 500);
  Move(100, 300);
  Up(100, 300);
  Frame();
  EXPECT_EQ(content->worldRect(), before);
}

}  // namespace
