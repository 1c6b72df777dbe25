// The template toolkit: placement, controls wired for input, orientation variants, keyed labels
// and the scroll list. The styles here are the toolkit's own, with no pictures at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/template_controls.h"
#include "engine/ui/template_kit.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

namespace Anchor = engine::Anchor;
using engine::Place;

// Hangs the tests' nodes under one box that covers x 0 to 400 and y 200 to 500 in the world. The
// raised lower edge makes a place that ignores its parent's position show up as a wrong y.
class TemplateKitTest : public UiFixture {
 protected:
  // a 400 x 300 box with its lower-left corner at (0, 200)
  TemplateKitTest() { box = engine::MakeNode(*canvasNode, "Box", Place::At(Anchor::BottomLeft, {400.f, 300.f}, {0.f, 200.f})); }
  // Taps the middle of the node's world rect instead of calling a handler, so the click has to
  // find its way through whatever picture lies there.
  void Click(engine::Node& n) {
    const engine::Rect r = n.worldRect();
    Tap(r.x + r.w * 0.5f, r.y + r.h * 0.5f);
  }
  engine::Node* box = nullptr;
};

TEST_F(TemplateKitTest, PlacesPutRectsWhereTheySay) {
  struct Case {
    const char* what;
    Place place;
    engine::Rect expected;  // world, lower-left corner and size
  };
  // Fill takes left, right, top, bottom: 10, 20, 30, 40 give x = 10, y = 200 + 40, width 400 - 30
  // and height 300 - 70. Offsets from an edge or corner point inwards, so top right gives x = 400
  // - 50 - 10 = 340 and y = 500 - 60 - 20 = 420. At the centre they follow the axes: x = 200 - 25
  // + 10 = 185, y = 350 - 30 - 20 = 300.
  const Case cases[] = {
      {"fill with insets", Place::Fill(10, 20, 30, 40), {10, 240, 370, 230}},
      {"inset", Place::Inset(5), {5, 205, 390, 290}},
      {"top right, inwards", Place::At(Anchor::TopRight, {50, 60}, {10, 20}), {340, 420, 50, 60}},
      {"bottom, inwards", Place::At(Anchor::Bottom, {50, 60}, {0, 20}), {175, 220, 50, 60}},
      {"centre, along the axes", Place::Center({50, 60}, {10, -20}), {185, 300, 50, 60}},
      {"top strip", Place::TopStrip(80, 10, 5), {5, 410, 390, 80}},
      {"bottom strip", Place::BottomStrip(80, 10), {0, 210, 400, 80}},
  };
  for (const Case& c : cases) {
    // The nodes pile up in the box under one name, which does no harm because each is measured
    // through its own pointer.
    const engine::Rect r = engine::MakeNode(*box, "N", c.place)->worldRect();
    EXPECT_NEAR(r.x, c.expected.x, 1e-3) << c.what;
    EXPECT_NEAR(r.y, c.expected.y, 1e-3) << c.what;
    EXPECT_NEAR(r.w, c.expected.w, 1e-3) << c.what;
    EXPECT_NEAR(r.h, c.expected.h, 1e-3) << c.what;
  }
}

TEST_F(TemplateKitTest, ButtonsAndTogglesTakeClicksThroughTheirPictures) {
  engine::ButtonStyle play;
  play.text = "Play";
  play.icon = "Texture/none";  // a missing glyph is logged and drawn as nothing
  engine::Button* button = engine::MakeButton(*box, "Play", Place::Center({300, 96}), play);
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  ASSERT_NE(button->node().FindChild("Icon"), nullptr);
  EXPECT_EQ(button->node().FindChild("Label")->GetComponent<engine::Text>()->text(), "Play");
  Click(*button->node().FindChild("Icon"));  // a hit on the icon is the button's
  EXPECT_EQ(clicks, 1);

  // The group has to exist before the toggles are made, since they receive it through their style.
  engine::ToggleGroup* group = box->AddComponent<engine::ToggleGroup>();
  engine::ToggleStyle segment;
  segment.look = engine::ToggleLook::Segment;
  segment.group = group;
  segment.labelKey = "one";
  segment.isOn = true;
  engine::Toggle* a = engine::MakeToggle(*box, "A", Place::At(Anchor::Left, {120, 64}), segment);
  segment.labelKey = "two";
  // The same style serves both toggles; switching isOn off between the calls makes A the one that
  // starts on.
  segment.isOn = false;
  engine::Toggle* b = engine::MakeToggle(*box, "B", Place::At(Anchor::Right, {120, 64}), segment);
  EXPECT_TRUE(a->node().FindChild("Checkmark")->activeSelf());
  // One tap must change both toggles: B goes on by the click, and A goes off through the shared
  // group. The Checkmark nodes are checked as well, because a toggle's state and its picture could
  // drift apart.
  Click(b->node());
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(a->isOn());
  EXPECT_TRUE(b->node().FindChild("Checkmark")->activeSelf());
  EXPECT_FALSE(a->node().FindChild("Checkmark")->activeSelf());
}

TEST_F(TemplateKitTest, DecorPicturesAreImagesThatTakeNoHits) {
  engine::Node* plain = engine::MakeImage(*box, "Plain", Place::Center({100, 100}), "");
  engine::Node* decor = engine::MakeDecor(*box, "Decor", Place::Center({100, 100}), "", engine::Color::Clear());
  // An empty picture name still gives an Image component, so the colour and the hit flag have
  // somewhere to live.
  ASSERT_NE(decor->GetComponent<engine::Image>(), nullptr);
  EXPECT_TRUE(plain->GetComponent<engine::Image>()->raycastTarget);
  EXPECT_FALSE(decor->GetComponent<engine::Image>()->raycastTarget);
  EXPECT_EQ(decor->GetComponent<engine::Image>()->color, engine::Color::Clear());
}

TEST_F(TemplateKitTest, KeyedLabelsGoThroughTheLayersLabelMaker) {
  std::vector<std::string> made;
  // Records each key it is asked for and wraps the text in angle brackets, so a label that
  // bypassed the maker can be told by its text. It holds a reference to the list above, which must
  // outlive it.
  const engine::LabelMaker maker = [&](engine::Node& parent, std::string name, const Place& place,
                                       std::string_view key, const engine::TextStyle& style) {
    made.emplace_back(key);
    return engine::MakeText(parent, std::move(name), place, "<" + std::string(key) + ">", style);
  };
  engine::ButtonStyle keyed;
  keyed.labelKey = "common.ok";
  engine::Node& plain = engine::MakeButton(*box, "Plain", Place::Center({200, 80}), keyed)->node();
  EXPECT_EQ(plain.FindChild("Label")->GetComponent<engine::Text>()->text(), "common.ok");  // no maker: as it stands

  keyed.makeLabel = maker;
  engine::Node& translated = engine::MakeButton(*box, "Ok", Place::Center({200, 80}), keyed)->node();
  EXPECT_EQ(translated.FindChild("Label")->GetComponent<engine::Text>()->text(), "<common.ok>");
  engine::ToggleStyle segment;
  segment.look = engine::ToggleLook::Segment;
  segment.labelKey = "choice";
  segment.makeLabel = maker;
  engine::Node& toggle = engine::MakeToggle(*box, "T", Place::Center({120, 64}), segment)->node();
  EXPECT_EQ(toggle.FindChild("Checkmark")->FindChild("Label")->GetComponent<engine::Text>()->text(), "<choice>");
  // A segment toggle asks for its label twice, and one of the two sits inside the Checkmark. The
  // plain button is absent, as it was made before the maker was set.
  EXPECT_EQ(made, (std::vector<std::string>{"common.ok", "choice", "choice"}));
}

TEST_F(TemplateKitTest, SliderFillFollowsTheValue) {
  engine::SliderStyle style;
  style.max = 30.f;
  style.value = 10.f;
  style.wholeNumbers = true;
  engine::Slider* slider = engine::MakeSlider(*box, "Progress", Place::Center({300, 24}), style);
  // The fill is sized by its right anchor, which holds the value's share of the range: 10 of 30
  // gives a third of the width.
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 1.f / 3.f);
  slider->SetValue(30.f);
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 1.f);
  // The handle rides on the same share, so at the maximum its left anchor reaches 1 as well.
  EXPECT_FLOAT_EQ(slider->handleRect->anchorMin().x, 1.f);
}

TEST_F(TemplateKitTest, LayoutVariantsSwitchPlaceAndVisibility) {
  engine::Node* panel = engine::MakeNode(*box, "Panel", Place::Center({100, 200}));
  // The first place is used when ApplyLayoutVariants is given false, the second when it is given
  // true.
  engine::SetPlaces(*panel, Place::Center({100, 200}), Place::Center({200, 100}));
  engine::Node* vertical = engine::MakeNode(*box, "Vertical", Place::Fill());
  engine::Node* horizontal = engine::MakeNode(*box, "Horizontal", Place::Fill());
  engine::ShowOnlyIn(*vertical, false);
  engine::ShowOnlyIn(*horizontal, true);
  // Hidden as soon as it is marked, before any variant has been applied: a new node counts as
  // being in the false layout.
  EXPECT_FALSE(horizontal->activeSelf());

  panel->SetActive(false);  // a screen's own choice: places leave activity alone
  // Called on the box, yet its effect is checked on the children, so the call has to walk down the
  // tree.
  engine::ApplyLayoutVariants(*box, true);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(panel->sizeDelta(), engine::Vec2(200.f, 100.f));
  EXPECT_TRUE(horizontal->activeSelf());
  EXPECT_FALSE(vertical->activeSelf());
  engine::ApplyLayoutVariants(*box, false);
  EXPECT_EQ(panel->sizeDelta(), engine::Vec2(100.f, 200.f));
  EXPECT_TRUE(vertical->activeSelf());
}

TEST_F(TemplateKitTest, ScrollListContentGrowsWithItsItemsAndScrollsWithinThem) {
  engine::ScrollList list = engine::MakeScrollList(*box, "List", Place::Fill(), true, 12.f);
  // Rows are made with zero width and a height of 100; the list must supply the width itself.
  for (int i = 0; i < 5; ++i) engine::MakeImage(*list.content, "Row", Place::Center({0, 100}), "");
  Frame();
  // Read after a frame has run with all rows in place: 500 for the rows and 48 for the four gaps
  // between them, with no gap after the last, makes 548.
  EXPECT_FLOAT_EQ(list.content->rect().h, 5 * 100.f + 4 * 12.f);
  EXPECT_FLOAT_EQ(list.content->GetChild(0)->rect().w, 400.f);  // rows take the list's width
  // The content is 248 taller than the 300 high box, so there is real distance to scroll. Position
  // 0 must bring both lower edges together at y = 200.
  list.scroll->SetNormalizedPosition({0.f, 0.f});              // the bottom edge shown
  EXPECT_NEAR(list.content->worldRect().yMin(), box->worldRect().yMin(), 1e-3);
}

}  // namespace
}  // namespace uitest
