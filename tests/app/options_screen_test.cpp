// The options and developer dialogs on the game scene, pressed through the real input.
#include <any>

#include "app/screen_fixture.h"
#include "app/screens/ui_developer.h"
#include "app/screens/ui_home.h"
#include "app/screens/ui_option.h"
#include "app/ui/toggle_group_extension.h"
#include "core/save/game_save_helper.h"

namespace flowtest {
namespace {

using core::MsgType;

// Opens the options dialog over the game scene, taps its controls and checks three results: what
// SettingManager stores, which messages go out on the bus, and which views stay open. SetUp closes
// the home screen first and leaves the opened dialog in view for the tests. A suit change passes
// through a confirmation box before it is stored, while the other switches store at once. The
// first-open test uses the plain screen fixture instead, because it must change the settings
// before the dialog exists.
class OptionsScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, since the lines below already use the harness.
    ScreenTest::SetUp();
    harness->ui().Close<app::UIHome>();
    harness->Run(0.4);
    view = Open<app::UIOption>();
    ASSERT_NE(view, nullptr);
  }
  // The index is the position in the row, not the number of suits: 0, 1 and 2 stand for 1, 2 and 4
  // suits.
  void ChooseSuit(int index) { Tap(view->colorCountToggle->toggles[size_t(index)]); }
  app::SettingManager& settings() const { return app::SettingManager::Instance(); }

  app::UIOption* view = nullptr;
};

TEST_F(OptionsScreenTest, ShowsTheStoredSettingsAndNeverTheQuitAndRemoveAdsRows) {
  EXPECT_EQ(view->colorCountToggle->OnIndex(), 0);
  EXPECT_EQ(view->hintToggle->isOn(), app::SettingManager::DEFAULT_AUTO_HINT);
  EXPECT_EQ(view->soundToggle->isOn(), app::SettingManager::DEFAULT_SOUND);
  EXPECT_EQ(view->orientationToggle->OnIndex(), settings().GetScreenOrientation());
  EXPECT_FALSE(view->quitGameCell->activeSelf());
  EXPECT_FALSE(view->removeAdsCell->activeSelf());
}

TEST_F(OptionsScreenTest, SuitChangeAsksFirstAndOnlyAConfirmationStoresItAndDeals) {
  // Count hands back a pointer to a running counter, so it is taken before the taps and read after
  // them.
  const int* newGames = Count(MsgType::UI_Menu_NewGame);
  ChooseSuit(0);  // the stored one: nothing to ask
  EXPECT_EQ(MessageBox(app::UIMessageBox::TEMPLATE_NY), nullptr);

  struct Case {
    const char* how;
    bool viaBackKey;
  };
  // Both ways of declining must end alike: the row jumps back to the stored index 0, the setting
  // is untouched and the options stay open.
  for (const Case c : {Case{"cancel", false}, Case{"back key", true}}) {
    SCOPED_TRACE(c.how);
    ChooseSuit(2);
    ASSERT_NE(MessageBox(app::UIMessageBox::TEMPLATE_NY), nullptr);
    if (c.viaBackKey) {
      harness->Run(0.4);
      harness->BackKey();
      harness->Run(0.6);
    } else {
      ASSERT_TRUE(Answer(app::UIMessageBox::TEMPLATE_NY, false));
    }
    EXPECT_EQ(view->colorCountToggle->OnIndex(), 0);
    EXPECT_EQ(settings().GetDifficulty(), 0);
    EXPECT_TRUE(view->isShown);
  }

  // -1 is no stored difficulty, so it would show that the listener never ran. The listener reads
  // the setting during the post itself; seeing 2 there proves that the store comes before the new
  // game message.
  int storedAtPost = -1;
  harness->bus().AddListener(MsgType::UI_Menu_NewGame, [&](const auto&) { storedAtPost = settings().GetDifficulty(); });
  ChooseSuit(2);
  ASSERT_TRUE(Answer(app::UIMessageBox::TEMPLATE_NY, true));
  EXPECT_EQ(storedAtPost, 2);
  EXPECT_EQ(*newGames, 1);
  EXPECT_FALSE(view->isShown);
  EXPECT_FALSE(view->newGameOnClose);
  ASSERT_TRUE(harness->WaitIdle());
  // The save holds the suit count while the setting holds the index: choosing index 2 stores 2 in
  // the settings and 4 in the save.
  EXPECT_EQ(core::GameSaveHelper::GetGameDifficulty(), 4);

  Open<app::UIOption>();
  EXPECT_EQ(view->colorCountToggle->OnIndex(), 2);
  view->Hide();  // closing by any other way deals nothing
  harness->Run(0.4);
  EXPECT_EQ(*newGames, 1);
}

TEST_F(OptionsScreenTest, SuitEventCarriesTheSuitCount) {
  EXPECT_EQ(app::UIOption::SuitEventValue(0), "1");
  EXPECT_EQ(app::UIOption::SuitEventValue(1), "2");
  EXPECT_EQ(app::UIOption::SuitEventValue(2), "4");
  // An index outside the row falls back to one suit.
  EXPECT_EQ(app::UIOption::SuitEventValue(7), "1");
}

TEST_F(OptionsScreenTest, SwitchesStoreAndAnnounceTheirChangeButDealNothing) {
  const int* newGames = Count(MsgType::UI_Menu_NewGame);
  const int* leftHand = Count(MsgType::UI_Setting_LeftHand_Changed);
  std::any orientation;
  harness->bus().AddListener(MsgType::UI_Setting_Orientation_Changed, [&](const core::EventManager::Message& m) { orientation = m.data; });
  Tap(view->leftHandToggle);
  Tap(view->soundToggle);
  Tap(view->orientationToggle->toggles[2]);
  EXPECT_TRUE(settings().GetLeftHand());
  EXPECT_EQ(*leftHand, 1);
  EXPECT_FALSE(settings().GetSound());
  EXPECT_EQ(settings().GetScreenOrientation(), app::SettingManager::ORIENTATION_AUTO);
  // The pointer form of any_cast yields null on a wrong or empty payload, so the test stops here
  // instead of throwing in the next line.
  ASSERT_NE(std::any_cast<int>(&orientation), nullptr);
  EXPECT_EQ(std::any_cast<int>(orientation), 2);
  harness->BackKey();
  harness->Run(0.4);
  EXPECT_FALSE(view->isShown);
  EXPECT_EQ(*newGames, 0);
}

// The options opened for the first time over settings that differ from the template's look.
using OptionsFirstOpenTest = ScreenTest;

TEST_F(OptionsFirstOpenTest, SwitchesAndChoiceRowsResendTheStoredSettingOnlyAtTheFirstOpening) {
  app::SettingManager& settings = app::SettingManager::Instance();
  settings.SetLeftHand(true);
  settings.SetScreenOrientation(app::SettingManager::ORIENTATION_AUTO);
  settings.SetDifficulty(2);
  // The listeners are added after the three setters, so they count only what opening the dialog
  // sends.
  const int* leftHand = Count(MsgType::UI_Setting_LeftHand_Changed);
  const int* newGames = Count(MsgType::UI_Menu_NewGame);
  std::vector<int> orientations;
  harness->bus().AddListener(MsgType::UI_Setting_Orientation_Changed, [&](const core::EventManager::Message& m) {
    if (const int* v = std::any_cast<int>(&m.data)) orientations.push_back(*v);
  });
  harness->ui().Close<app::UIHome>();
  // The same totals are expected in both rounds: the first opening brings each count to one, and
  // the second must add nothing.
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    app::UIOption* view = Open<app::UIOption>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(*leftHand, 1);
    EXPECT_EQ(orientations, std::vector<int>{app::SettingManager::ORIENTATION_AUTO});
    EXPECT_EQ(view->colorCountToggle->OnIndex(), 2);
    EXPECT_EQ(MessageBox(app::UIMessageBox::TEMPLATE_NY), nullptr);  // the stored suit count: nothing to ask
    view->Hide();
    harness->Run(0.4);
  }
  EXPECT_EQ(settings.GetScreenOrientation(), app::SettingManager::ORIENTATION_AUTO);
  EXPECT_EQ(*newGames, 0);
}

TEST_F(OptionsScreenTest, LanguageButtonOpensThePicker) {
  Tap(view->languageButton);
  auto* picker = harness->ui().GetUIViewByName("UILanguages");
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(picker->isShown);
  EXPECT_TRUE(view->isShown);  // the picker hides no other view
}

TEST_F(OptionsScreenTest, DeveloperScreenDescribesTheRunningDealAndStoresItsSwitches) {
  auto* dev = Open<app::UIDeveloper>();
  ASSERT_NE(dev, nullptr);
  // No deal is running yet, so the line ends in the word for "none".
  EXPECT_EQ(TextOf(dev->playInfoText), "牌局信息: 无");
  EXPECT_EQ(dev->winToggle->OnIndex(), 1);
  Tap(dev->winToggle->toggles[0]);
  EXPECT_EQ(settings().GetDeveloperWin(), 0);
  dev->Hide();
  harness->NewGame();
  Open<app::UIDeveloper>();
  // dev still points to the view from the first opening, so this relies on the reopened screen
  // being the same object. The level code is read from the running game, as it differs from deal
  // to deal.
  EXPECT_EQ(TextOf(dev->playInfoText),
            fmt::format("牌局信息: 花色 1, 关卡编号 {0}", harness->logic().GetLevelCode()));
  EXPECT_EQ(dev->winToggle->OnIndex(), 0);
}

}  // namespace
}  // namespace flowtest
