// The template toolkit: placement, controls wired for input, orientation variants, translated
// labels and the scroll list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ui/localized_text.h"
#include "app/ui/widgets_builder.h"
#include "engine/res/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

namespace Anchor = app::Anchor;
using app::Place;

class WidgetsTest : public UiTest {
 protected:
  WidgetsTest() {
    // a 400 x 300 box with its lower-left corner at (100, 200)
    box = app::MakeNode(*roots.normalRoot, "Box", Place::At(Anchor::BottomLeft, {400.f, 300.f}, {100.f, 200.f}));
  }
  engine::Node* box = nullptr;
};

TEST_F(WidgetsTest, PlacesPutRectsWhereTheySay) {
  struct Case {
    const char* what;
    Place place;
    engine::Rect expected;  // world, lower-left corner and size
  };
  const Case cases[] = {
      {"fill with insets", Place::Fill(10, 20, 30, 40), {110, 240, 370, 230}},
      {"inset", Place::Inset(5), {105, 205, 390, 290}},
      {"top right, inwards", Place::At(Anchor::TopRight, {50, 60}, {10, 20}), {440, 420, 50, 60}},
      {"bottom, inwards", Place::At(Anchor::Bottom, {50, 60}, {0, 20}), {275, 220, 50, 60}},
      {"centre, along the axes", Place::Center({50, 60}, {10, -20}), {285, 300, 50, 60}},
      {"top strip", Place::TopStrip(80, 10, 5), {105, 410, 390, 80}},
      {"bottom strip", Place::BottomStrip(80, 10), {100, 210, 400, 80}},
  };
  for (const Case& c : cases) {
    const engine::Rect r = app::MakeNode(*box, "N", c.place)->worldRect();
    EXPECT_NEAR(r.x, c.expected.x, 1e-3) << c.what;
    EXPECT_NEAR(r.y, c.expected.y, 1e-3) << c.what;
    EXPECT_NEAR(r.w, c.expected.w, 1e-3) << c.what;
    EXPECT_NEAR(r.h, c.expected.h, 1e-3) << c.what;
  }
}

TEST_F(WidgetsTest, ButtonsAndTogglesTakeClicksThroughTheirPictures) {
  engine::Button* button = app::MakeButton(*box, "Play", Place::Center({300, 96}),
                                           app::ButtonStyle::Primary("game.play").WithIcon("icon_play"));
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  ASSERT_NE(button->node().FindChild("Icon"), nullptr);
  EXPECT_EQ(button->node().FindChild("Label")->GetComponent<app::LocalizedText>()->key(), "game.play");
  Click(*button->node().FindChild("Icon"));  // a hit on the icon is the button's
  EXPECT_EQ(clicks, 1);

  engine::ToggleGroup* group = box->AddComponent<engine::ToggleGroup>();
  engine::Toggle* a = app::MakeToggle(*box, "A", Place::At(Anchor::Left, {120, 64}),
                                      {app::ToggleLook::Segment, "option.suit1", true, group});
  engine::Toggle* b = app::MakeToggle(*box, "B", Place::At(Anchor::Right, {120, 64}),
                                      {app::ToggleLook::Segment, "option.suit2", false, group});
  EXPECT_TRUE(a->node().FindChild("Checkmark")->activeSelf());
  Click(b->node());
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(a->isOn());
  EXPECT_TRUE(b->node().FindChild("Checkmark")->activeSelf());
  EXPECT_FALSE(a->node().FindChild("Checkmark")->activeSelf());
}

TEST_F(WidgetsTest, SliderFillFollowsTheValue) {
  engine::Slider* slider = app::MakeSlider(*box, "Progress", Place::Center({300, 24}), {0.f, 30.f, 10.f, true});
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 1.f / 3.f);
  slider->SetValue(30.f);
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 1.f);
  EXPECT_FLOAT_EQ(slider->handleRect->anchorMin().x, 1.f);
}

TEST_F(WidgetsTest, LayoutVariantsSwitchPlaceAndVisibility) {
  engine::Node* panel = app::MakeNode(*box, "Panel", Place::Center({100, 200}));
  app::SetPlaces(*panel, Place::Center({100, 200}), Place::Center({200, 100}));
  engine::Node* vertical = app::MakeNode(*box, "Vertical", Place::Fill());
  engine::Node* horizontal = app::MakeNode(*box, "Horizontal", Place::Fill());
  app::ShowOnlyIn(*vertical, false);
  app::ShowOnlyIn(*horizontal, true);
  EXPECT_FALSE(horizontal->activeSelf());

  panel->SetActive(false);  // a screen's own choice: places leave activity alone
  app::ApplyLayoutVariants(*box, true);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(panel->sizeDelta(), engine::Vec2(200.f, 100.f));
  EXPECT_TRUE(horizontal->activeSelf());
  EXPECT_FALSE(vertical->activeSelf());
  app::ApplyLayoutVariants(*box, false);
  EXPECT_EQ(panel->sizeDelta(), engine::Vec2(100.f, 200.f));
  EXPECT_TRUE(vertical->activeSelf());
}

TEST_F(WidgetsTest, LabelsFollowTheLanguage) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "ui_widgets_i18n";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "Localization.tsv") << "Key\tEnglish\tFrench\ngame.play\tPlay\tJouer\n";
  engine::Resources::Instance().SetRoot(dir);
  app::I18NManager& i18n = app::I18NManager::Instance();
  i18n.InitLanguage();
  i18n.SetLanguage("English");
  engine::Text* label = app::MakeLabel(*box, "Label", Place::Fill(), "game.play");
  EXPECT_EQ(label->text(), "Play");
  i18n.SetLanguage("French");
  EXPECT_EQ(label->text(), "Jouer");
  std::filesystem::remove_all(dir);
}

TEST_F(WidgetsTest, ScrollListContentGrowsWithItsItemsAndScrollsWithinThem) {
  app::ScrollList list = app::MakeScrollList(*box, "List", Place::Fill(), true, 12.f);
  for (int i = 0; i < 5; ++i) app::MakeImage(*list.content, "Row", Place::Center({0, 100}), app::UISprite("panel_row"));
  Frame();
  EXPECT_FLOAT_EQ(list.content->rect().h, 5 * 100.f + 4 * 12.f);
  EXPECT_FLOAT_EQ(list.content->GetChild(0)->rect().w, 400.f);  // rows take the list's width
  list.scroll->SetNormalizedPosition({0.f, 0.f});              // the bottom edge shown
  EXPECT_NEAR(list.content->worldRect().yMin(), box->worldRect().yMin(), 1e-3);
}

}  // namespace
}  // namespace uitest
