// The theme dialog and its pickers, and the language picker, on the game scene: a tap only moves
// the mark; closing stores a changed choice once and announces it.
#include "app/screen_fixture.h"
#include "app/screens/ui_home.h"
#include "app/screens/ui_theme.h"
#include "app/screens/view_names.h"
#include "app/ui/ui_picker.h"
#include "core/play/share_data.h"
#include "core/res/res_manager.h"
#include "core/table/card.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"

namespace flowtest {
namespace {

using core::MsgType;
namespace ViewNames = app::ViewNames;

class PickerScreenTest : public ScreenTest {
 protected:
  // The base SetUp ends with the home screen shown, so it is closed and given 0.4 s before a test
  // opens anything.
  void SetUp() override {
    ScreenTest::SetUp();
    harness->ui().Close<app::UIHome>();
    harness->Run(0.4);
  }
  // Gives null when no view came up or it is no UIPicker, so a test checks the first result. Later
  // openings drop the result and go on with the first pointer, which relies on Show() bringing
  // back the same object.
  app::UIPicker* OpenPicker(std::string_view name) {
    auto* picker = dynamic_cast<app::UIPicker*>(harness->ui().Show(name));
    harness->Run(0.4);
    return picker;
  }
  // The assertion ends this helper, not the test: an unknown id is reported and nothing is tapped.
  void Pick(app::UIPicker& picker, const std::string& id) {
    app::UIPickerItem* item = picker.Item(id);
    ASSERT_NE(item, nullptr) << id;
    Tap(item->selectedButton);
  }
  // The back key goes to the topmost view, so the picker must lie above anything else that is
  // open. The 0.4 s let it slide out before isShown is read.
  void Close(app::UIPicker& picker) {
    harness->BackKey();
    harness->Run(0.4);
    EXPECT_FALSE(picker.isShown);
  }
  // Lists the marked ids in the order of picker.items and skips empty entries. Comparing with a
  // one-element list therefore proves two things: that id is marked, and no other is.
  static std::vector<std::string> Marked(const app::UIPicker& picker) {
    std::vector<std::string> out;
    for (const auto& [id, item] : picker.items)
      if (item && item->GetSelected()) out.push_back(id);
    return out;
  }
  app::SettingManager& settings() const { return app::SettingManager::Instance(); }
};

TEST_F(PickerScreenTest, BackdropIsStoredAndAnnouncedOnceWhenThePickerClosesOnAnotherChoice) {
  const auto& list = settings().GetBackdropList();
  ASSERT_GE(list.size(), 3u);
  const std::string stored = settings().GetBackdropId();
  const int* changes = Count(MsgType::UI_Backdrop_Changed);
  app::UIPicker* picker = OpenPicker(ViewNames::UIBackdrop);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->gridTrans->childCount(), list.size());
  EXPECT_EQ(Marked(*picker), std::vector<std::string>{stored});
  // Takes an id that differs from the stored one: the second entry if the first is stored,
  // otherwise the first.
  const std::string other = list[0] == stored ? list[1] : list[0];

  Pick(*picker, other);  // then back to the stored one: nothing to store
  Pick(*picker, stored);
  Pick(*picker, stored);  // the marked one: nothing changes
  EXPECT_EQ(Marked(*picker), std::vector<std::string>{stored});
  Close(*picker);
  EXPECT_EQ(*changes, 0);

  OpenPicker(ViewNames::UIBackdrop);
  Pick(*picker, other);
  EXPECT_EQ(settings().GetBackdropId(), stored);  // nothing before the close
  Close(*picker);
  EXPECT_EQ(settings().GetBackdropId(), other);
  EXPECT_EQ(*changes, 1);
  // Read from the disk, not from the settings in memory, so the close must also have written the
  // choice out.
  EXPECT_EQ(OnDisk().GetString("Setting_Backdrop"), other);
}

TEST_F(PickerScreenTest, ThemePreviewsFollowTheFacePickerWhileItIsShownAboveThem) {
  auto* theme = Open<app::UITheme>();
  ASSERT_NE(theme, nullptr);
  const std::string king = "card_s1_3_13";
  ASSERT_TRUE(theme->frontStyleImage->sprite());
  EXPECT_EQ(theme->frontStyleImage->sprite()->name, king);
  EXPECT_EQ(theme->backdropImage->sprite()->name, settings().GetBackdropId());

  Tap(theme->frontStyleButton);
  harness->Run(0.4);
  // The theme dialog's button opened this picker, so it is looked up by name instead of coming
  // from OpenPicker().
  auto* picker = dynamic_cast<app::UIPicker*>(harness->ui().GetUIViewByName(ViewNames::UICardFrontStyle));
  ASSERT_TRUE(picker && picker->isShown);
  EXPECT_TRUE(theme->isShown);
  app::UIPickerItem* third = picker->Item("2");
  ASSERT_NE(third, nullptr);
  // The preview of a style is a row of five cards, led by the king (13) and the ace (1).
  ASSERT_EQ(third->cards.size(), 5u);
  EXPECT_EQ(third->cards[0]->Rank(), 13);
  EXPECT_EQ(third->cards[1]->Rank(), 1);

  const int* changes = Count(MsgType::Game_CardFrontStyleChange);
  Pick(*picker, "2");
  Close(*picker);
  EXPECT_EQ(*changes, 1);
  EXPECT_EQ(settings().GetCardFrontStyleId(), 2);
  // Style ids count from 0 and sprite names from 1, so id 2 turns card_s1_3_13 into card_s3_3_13.
  EXPECT_EQ(theme->frontStyleImage->sprite()->name, "card_s3_3_13");
  EXPECT_TRUE(theme->isShown);

  // the picker keeps the mark of its last use; closing on the stored style posts nothing
  OpenPicker(ViewNames::UICardFrontStyle);
  EXPECT_EQ(Marked(*picker), std::vector<std::string>{"2"});
  Close(*picker);
  EXPECT_EQ(*changes, 1);
}

TEST_F(PickerScreenTest, LanguagePickerMarksTheStoredLanguageAtEveryShowAndSwitchesOnClose) {
  app::UIPicker* picker = OpenPicker(ViewNames::UILanguages);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->items.size(), 13u);
  EXPECT_EQ(TextOf(picker->Item("German")->titleText), "Deutsch");
  EXPECT_EQ(Marked(*picker), std::vector<std::string>{"English"});
  Close(*picker);

  // Changed behind the closed picker, whose own mark is still English. The next showing must read
  // the stored language again to mark French.
  app::I18NManager::Instance().SetLanguage("French");  // chosen elsewhere meanwhile
  OpenPicker(ViewNames::UILanguages);
  EXPECT_EQ(Marked(*picker), std::vector<std::string>{"French"});
  Pick(*picker, "Japanese");
  // The pick has moved the mark, but the language stays French until the picker closes.
  EXPECT_EQ(app::I18NManager::Instance().GetLanguage(), "French");
  Close(*picker);
  EXPECT_EQ(app::I18NManager::Instance().GetLanguage(), "Japanese");
  EXPECT_EQ(settings().GetLanguage(), "Japanese");
}

TEST_F(PickerScreenTest, AChoiceListedTwiceIsKeptOnceAndTheRestIsBuilt) {
  engine::Templates::Instance().Register("Prefabs/TwicePicker", [](engine::Node& root) {
    app::PickerChoices c;
    c.itemTemplate = "Prefabs/UILanguagesItem";
    c.list = [] { return std::vector<std::string>{"a", "b", "a", "c"}; };
    c.stored = [] { return std::string("c"); };
    app::BuildPickerDialog(root, "option.language", std::move(c));
  });
  app::UIPicker* picker = OpenPicker("TwicePicker");
  ASSERT_NE(picker, nullptr);
  // Four ids are listed and the second "a" is dropped, which leaves a, b and c. That "c" is built
  // and marked shows that the repeat does not end the building.
  EXPECT_EQ(picker->gridTrans->childCount(), 3u);
  EXPECT_EQ(Marked(*picker), std::vector<std::string>{"c"});
  EXPECT_TRUE(Logged("picker choice listed twice, kept once: a"));
}

}  // namespace
}  // namespace flowtest
