// The game's look on the template toolkit: its styles carry the game's pictures and translated
// labels, and those labels follow the language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ui/localized_text.h"
#include "app/ui/widgets_builder.h"
#include "engine/res/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

namespace Anchor = app::Anchor;
using app::Place;

// Builds controls with the game's styles inside a plain box and checks the pictures, label keys
// and clicks of the finished nodes. The box hangs under the fixture's normal root, so clicks reach
// it through the event system. One test compares nodes, found by path, with a table of sprite
// names and keys; the other writes a small translation file, points the shared resources at it and
// switches the language under a living label.
class WidgetsTest : public UiTest {
 protected:
  WidgetsTest() {
    // a 400 x 300 box with its lower-left corner at (100, 200)
    box = app::MakeNode(*roots.normalRoot, "Box", Place::At(Anchor::BottomLeft, {400.f, 300.f}, {100.f, 200.f}));
  }
  engine::Node* box = nullptr;
};

TEST_F(WidgetsTest, GameStylesBuildTranslatedControlsInTheGamesPictures) {
  engine::Button* button = app::MakeButton(*box, "Play", Place::Center({300, 96}),
                                           app::ButtonStyle::Primary("game.play").WithIcon("icon_play"));
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Click(*button->node().FindChild("Icon"));  // a hit on the icon is the button's
  EXPECT_EQ(clicks, 1);

  // The three toggles share a name and a place, so they are told apart by the node returned here
  // and not by searching the box.
  auto toggle = [&](app::ToggleLook look) -> engine::Node& {
    app::ToggleStyle style;
    style.look = look;
    style.labelKey = "option.suit2";
    return app::MakeToggle(*box, "Toggle", Place::Center({120, 64}), style)->node();
  };
  struct Case {
    engine::Node* node;
    const char* path;      // a child, "" for the node itself
    const char* picture;   // its picture's name, or nullptr
    const char* labelKey;  // or the key its translated label follows
  };
  engine::Node& segment = toggle(app::ToggleLook::Segment);
  engine::Node& checkbox = toggle(app::ToggleLook::Checkbox);
  engine::Node& flip = toggle(app::ToggleLook::Switch);
  // A segment has two labels, one under each of its pictures, and both must follow the key; a
  // checkbox has one.
  const Case cases[] = {
      {&button->node(), "", "button_green", nullptr},
      {&button->node(), "Icon", "icon_play", nullptr},
      {&button->node(), "Label", nullptr, "game.play"},
      {&segment, "Background", "segment_off", nullptr},
      {&segment, "Checkmark", "segment_on", nullptr},
      {&segment, "Background/Label", nullptr, "option.suit2"},
      {&segment, "Checkmark/Label", nullptr, "option.suit2"},
      {&checkbox, "Checkmark", "checkbox_on", nullptr},
      {&checkbox, "Label", nullptr, "option.suit2"},
      {&flip, "Background", "toggle_track_off", nullptr},
      {&flip, "Checkmark/Knob", "toggle_knob", nullptr},
      {app::MakeScrim(*box, app::ScrimStyle()), "", "mask_dim", nullptr},
  };
  for (const Case& c : cases) {
    engine::Node* n = *c.path ? c.node->Find(c.path) : c.node;
    // Fatal, because the checks below dereference the node.
    ASSERT_NE(n, nullptr) << c.path;
    if (c.picture) {
      EXPECT_EQ(n->GetComponent<engine::Image>()->sprite()->name, c.picture) << c.path;
    }
    if (c.labelKey) {
      EXPECT_EQ(n->GetComponent<app::LocalizedText>()->key(), c.labelKey) << c.path;
    }
  }
}

TEST_F(WidgetsTest, LabelsFollowTheLanguage) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "ui_widgets_i18n";
  std::filesystem::create_directories(dir);
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // anything reads it.
  std::ofstream(dir / "Localization.tsv") << "Key\tEnglish\tFrench\ngame.play\tPlay\tJouer\n";
  // Changes a shared singleton; the fixture's destructor resets it, which keeps this folder out of
  // later tests.
  engine::Resources::Instance().SetRoot(dir);
  app::I18NManager& i18n = app::I18NManager::Instance();
  i18n.InitLanguage();
  // Set explicitly, so the result does not depend on the language chosen at start.
  i18n.SetLanguage("English");
  engine::Text* label = app::MakeLabel(*box, "Label", Place::Fill(), "game.play");
  EXPECT_EQ(label->text(), "Play");
  // The label is not rebuilt; it has to pick up the new text by itself.
  i18n.SetLanguage("French");
  EXPECT_EQ(label->text(), "Jouer");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace uitest
