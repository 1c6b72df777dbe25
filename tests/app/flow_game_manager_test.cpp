// The flow director on the real game scene: start-up order, the after-move and win handling,
// the menu's requests, saving on pause and the back key.
#include <nlohmann/json.hpp>

#include "app/flow_fixture.h"
#include "app/glue/analytics_key.h"
#include "app/glue/my_game_analytics.h"
#include "app/screens/ui_game_complete.h"
#include "app/screens/ui_home.h"
#include "app/screens/ui_menu.h"
#include "app/screens/ui_start_game_box.h"
#include "app/screens/ui_top.h"
#include "app/ui/ui_toast.h"
#include "core/bus/msg_type.h"
#include "core/save/game_save_helper.h"
#include "engine/runner/application.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/ads/ad_sdk.h"
#include "kit/dialogs/pell_quit_window.h"
#include "kit/selfad/self_ad_quit_dialog.h"
#include "kit/startup/ad_logic_manager.h"
#include "kit/util/pell_player_prefs.h"

namespace flowtest {
namespace {

using core::GameState;
using core::MsgType;

// Drives the real scene through GameHarness and checks what the flow director leaves behind. Input
// goes in as bus messages, dragged cards, pauses or back keys, and frames are then stepped until
// the delay has passed or the board rests. Results are read from the live managers and views, and
// from OnDisk(), which opens the data folder afresh and so sees only what was really written.
// Tests that need a game begin with PlayNewGame(), and most of those then call ArrangeNearWin() to
// get a known table in place of the dealt one.
class FlowTest : public GameSceneTest {
 protected:
  // Looked up on each call because harness->Start() resets every singleton; a reference kept
  // across a restart would point at the old run's manager.
  app::PlayerManager& player() { return app::PlayerManager::Instance(); }
  const app::SuitStatistics& Stats(int suits) { return player().GetDataStatistics().GetSuitStatistics().at(suits); }
};

TEST_F(FlowTest, StartUpShowsTheBarsAtOnceTheHomeAfterLoadingAndStartsTheKitAfterTwoSeconds) {
  app::UIManager& ui = harness->ui();
  ASSERT_NE(ui.GetUIView<app::UIMenu>(), nullptr);
  EXPECT_TRUE(ui.GetUIView<app::UIMenu>()->isShown);
  EXPECT_TRUE(ui.GetUIView<app::UITop>()->isShown);
  EXPECT_TRUE(harness->game.loadingScene->node().activeSelf());
  EXPECT_FALSE(harness->events().multiTouchEnabled());
  EXPECT_EQ(harness->events().dragThreshold(), 16);  // ceil(160 dpi / 10)
  EXPECT_EQ(harness->logic().GetGameState(), GameState::UnStart);
  // Eight suits of 13 cards, made with the scene and before any deal.
  EXPECT_EQ(core::ShareData::cards.size(), 104u);

  harness->Run(1.9);
  EXPECT_FALSE(kit::AdLogicManager::Instance().inited());
  EXPECT_EQ(ui.GetUIView<app::UIHome>(), nullptr);
  harness->Run(0.2);
  EXPECT_TRUE(kit::AdLogicManager::Instance().inited());
  EXPECT_TRUE(kit::AdSdk::Instance().checkShowBannerCallback());  // portrait: banners allowed
  harness->Run(0.5);
  ASSERT_NE(ui.GetUIView<app::UIHome>(), nullptr);
  EXPECT_TRUE(ui.GetUIView<app::UIHome>()->isShown);
  EXPECT_FALSE(harness->game.loadingScene->node().activeSelf());
}

// ArrangeNearWin() puts seven suits home, so the one dragged Ace completes the eighth and ends the
// game.
TEST_F(FlowTest, WinShowsTheResultWithRecordsThatCountThisGameAndStoresTheStatistics) {
  PlayNewGame();
  harness->ArrangeNearWin();
  // Known values make the result predictable: 250 + 130 for the suit gives 380, and 95 seconds is
  // shown as 01:35.
  harness->score().Init(250, 40, 95);
  harness->PlayWinningMove();
  ASSERT_TRUE(harness->WaitIdle());

  EXPECT_TRUE(harness->logic().IsWin());
  EXPECT_EQ(harness->logic().GetGameState(), GameState::Complete);
  auto* complete = harness->ui().GetUIView<app::UIGameComplete>();
  ASSERT_NE(complete, nullptr);
  EXPECT_TRUE(complete->isShown);
  // The dialog gets its figures as view data. They must already include this game, so the
  // statistics have to be updated before the dialog is filled.
  const auto* result = complete->DataAs<app::UDGameScore>();
  ASSERT_NE(result, nullptr);
  // a completed suit scores 130 on top of what the game had
  EXPECT_EQ(result->score, 380);
  EXPECT_EQ(result->record, 380);  // first game of the suit count: its own score
  EXPECT_EQ(result->today, 380);
  EXPECT_EQ(result->difficulty, 1);
  EXPECT_EQ(result->totalWin, 1);
  EXPECT_EQ(result->time, "01:35");
  EXPECT_EQ(complete->scoreText->text(), "380");
  for (const core::Card* c : core::ShareData::cards) EXPECT_FALSE(c->node().activeSelf());
  EXPECT_FALSE(harness->controller().IsClockRunning());

  EXPECT_EQ(Stats(1).gameWin, 1);
  EXPECT_EQ(Stats(1).bestScore, 380);
  EXPECT_TRUE(player().FirstWin());
  // Read from disk, not from the player manager, to prove that the win was stored without waiting
  // for a pause. The outer key is the suit count.
  const auto stored = nlohmann::json::parse(OnDisk().GetString("Player_Statistics"));
  EXPECT_EQ(stored["1"]["gameWin"], 1);
  EXPECT_EQ(stored["1"]["gamePlayed"], 1);
  EXPECT_EQ(OnDisk().GetInt(core::GameSaveHelper::KEY_STATE), int(GameState::Complete));

  // a later move report finds the game won already: no second win is counted, the game stays
  // complete, and a pause then stores no running game
  Post(MsgType::Game_Card_Move);
  harness->Frame();
  EXPECT_EQ(Stats(1).gameWin, 1);
  EXPECT_EQ(Stats(1).gamePlayed, 1);
  EXPECT_EQ(harness->logic().GetGameState(), GameState::Complete);
  // A pause normally saves a running game as Playing; here the stored state must stay Complete, or
  // the next start would take up a game already won.
  harness->scene().Pause(true);
  EXPECT_EQ(OnDisk().GetInt(core::GameSaveHelper::KEY_STATE), int(GameState::Complete));
}


// ---- undo ---------------------------------------------------------------------------------------

TEST_F(FlowTest, UndoTakesTheLastMoveBackWithItsSoundAndCost) {
  // ArrangeNearWin() empties the record list, so the drag below is its only entry and one undo
  // must bring the count back to 0.
  PlayNewGame();
  harness->ArrangeNearWin();
  core::Card* ace = harness->StackAt(1).GetTopCard();
  harness->DragCard(*ace, harness->StackAt(2));  // any card may go onto an empty column
  ASSERT_TRUE(harness->WaitIdle());
  ASSERT_EQ(ace->GetStackId(), 2);
  // Taken after the move, because an undo is itself a step: the counter goes up by one and does
  // not return to its value before the move.
  const int steps = harness->score().GetStep();

  Post(MsgType::UI_Menu_Undo);
  ASSERT_TRUE(harness->WaitIdle());
  EXPECT_EQ(ace->GetStackId(), 1);
  EXPECT_EQ(harness->CountPlayed("undo"), 1u);
  EXPECT_EQ(harness->score().GetStep(), steps + 1);
  EXPECT_EQ(core::ShareData::recordList->Count(), 0u);
}

// Walks one game through four moments when undo must be refused. No undo succeeds anywhere in the
// test, so the count of undo sounds since the start can be compared with 0 each time.
TEST_F(FlowTest, UndoIsIgnoredBeforeAGameDuringADealWhileCardsMoveAndAfterAWin) {
  auto undoChangesNothing = [&](const char* when) {
    SCOPED_TRACE(when);
    const size_t records = core::ShareData::recordList->Count();
    Post(MsgType::UI_Menu_Undo);
    harness->Frame();
    EXPECT_EQ(harness->CountPlayed("undo"), 0u);
    EXPECT_EQ(core::ShareData::recordList->Count(), records);
  };
  PastLoading();
  undoChangesNothing("no game yet");

  // Posted directly because harness->NewGame() waits for the board to rest; a single frame leaves
  // the deal still running.
  Post(MsgType::UI_Menu_NewGame);
  harness->Frame();
  ASSERT_TRUE(harness->manager().IsAutoPlay());
  undoChangesNothing("during the deal");
  ASSERT_TRUE(harness->WaitIdle());

  harness->ArrangeNearWin();
  core::Card* ace = harness->StackAt(1).GetTopCard();
  harness->DragCard(*ace, harness->StackAt(2));
  // DragCard() returns one frame after the release, while the card is still on its way. Waiting
  // for idle before this line would lose the moment under test.
  ASSERT_TRUE(harness->manager().IsCardMoving());
  undoChangesNothing("while the card flies");
  ASSERT_TRUE(harness->WaitIdle());
  EXPECT_EQ(ace->GetStackId(), 2);

  // Column 0 holds King to Two, so the Ace completes the last suit there.
  harness->DragCard(*ace, harness->StackAt(0));
  ASSERT_TRUE(harness->WaitIdle());
  ASSERT_TRUE(harness->logic().IsWin());
  undoChangesNothing("after the win");
}

// ---- new games and the statistics --------------------------------------------------------------

TEST_F(FlowTest, NewGameWhileTheBoardDealsCountsNoLossAndNoPlay) {
  PlayNewGame();
  const int plays = player().PlayTime();
  Post(MsgType::UI_Menu_NewGame);  // counts the running game as lost, deals anew
  harness->Frame();
  ASSERT_TRUE(harness->manager().IsAutoPlay());
  // The first deal replaced no game and counted nothing; this one replaced a running game, which
  // gives the single loss.
  EXPECT_EQ(Stats(1).gamePlayed, 1);
  EXPECT_EQ(player().PlayTime(), plays + 1);

  Post(MsgType::UI_Menu_NewGame);  // refused mid-deal: nothing may be counted
  // The refused request must leave all three numbers as they were: one game played, none won, one
  // more play than before.
  EXPECT_EQ(Stats(1).gamePlayed, 1);
  EXPECT_EQ(Stats(1).gameWin, 0);
  EXPECT_EQ(player().PlayTime(), plays + 1);
  ASSERT_TRUE(harness->WaitIdle());
  EXPECT_EQ(harness->logic().GetGameState(), GameState::Playing);
}

// Follows gamePlayed through 0 after the first deal, 1 after the win and still 1 after the next
// deal. Only a game in progress may be counted as lost.
TEST_F(FlowTest, NewGameRecordsNoLossBeforeTheFirstDealNorAfterAWin) {
  PastLoading();
  harness->NewGame();  // from UnStart
  EXPECT_EQ(Stats(1).gamePlayed, 0);
  harness->ArrangeNearWin();
  harness->PlayWinningMove();
  ASSERT_TRUE(harness->WaitIdle());
  ASSERT_EQ(Stats(1).gamePlayed, 1);
  harness->NewGame();  // the won game is not lost as well
  EXPECT_EQ(Stats(1).gamePlayed, 1);
  EXPECT_EQ(Stats(1).gameWin, 1);
}

TEST_F(FlowTest, ANewDealsClockWaitsForItsFirstMoveAlsoWhenTheOldGamesClockRan) {
  PlayNewGame();
  // The three ways to deal again. The daily one also passes a time with its message, so it goes
  // through PostMessageData.
  const std::pair<const char*, std::function<void()>> deals[] = {
      {"new game", [&] { Post(MsgType::UI_Menu_NewGame); }},
      {"replay", [&] { Post(MsgType::UI_Menu_Replay); }},
      {"daily game", [&] { harness->bus().PostMessageData(MsgType::UI_Menu_DailyGame, engine::WallClock::Now()); }},
  };
  for (const auto& [what, deal] : deals) {
    SCOPED_TRACE(what);
    harness->ArrangeNearWin();
    harness->DragCard(*harness->StackAt(1).GetTopCard(), harness->StackAt(2));
    ASSERT_TRUE(harness->WaitIdle());
    // Without a clock known to be running, the check after the deal would pass even if the deal
    // never stopped it.
    ASSERT_TRUE(harness->controller().IsClockRunning());
    deal();
    ASSERT_TRUE(harness->WaitIdle());
    EXPECT_FALSE(harness->controller().IsClockRunning());
    // Three seconds would show up in the score's time if the clock ran on; it must still read 0
    // because no card has been moved.
    harness->Run(3.0);
    EXPECT_EQ(harness->score().GetTime(), 0);
  }
}

TEST_F(FlowTest, OnlyANormalNewGameMarksTheFirstStart) {
  harness->Run(HOME_SHOWN_AFTER);
  // The daily game comes first because FirstStart() has to be seen still false after a deal that
  // does not count.
  harness->bus().PostMessageData(MsgType::UI_Menu_DailyGame, engine::WallClock::Now());
  ASSERT_TRUE(harness->WaitIdle());
  EXPECT_EQ(harness->logic().GetGameType(), core::GameType::Daily);
  EXPECT_FALSE(player().FirstStart());
  harness->NewGame();
  EXPECT_EQ(harness->logic().GetGameType(), core::GameType::Normal);
  EXPECT_TRUE(player().FirstStart());
}

// ---- saving, pause and the back key ----------------------------------------------------------------

TEST_F(FlowTest, PauseSavesTheGameAlsoInTheMiddleOfADeal) {
  harness->Run(HOME_SHOWN_AFTER);
  // One frame after the request the cards are still being dealt, which is the state the first
  // pause must cope with.
  Post(MsgType::UI_Menu_NewGame);
  harness->Frame();
  harness->scene().Pause(true);  // the deal is finished at once and saved
  EXPECT_EQ(OnDisk().GetInt(core::GameSaveHelper::KEY_STATE), int(GameState::Playing));
  EXPECT_TRUE(OnDisk().HasKey("GameData_Stacks"));
  harness->scene().Pause(false);
  ASSERT_TRUE(harness->WaitIdle());
  // The second pause covers the ordinary case, a board at rest, and must store the same state and
  // stacks key.
  harness->scene().Pause(true);
  EXPECT_EQ(OnDisk().GetInt(core::GameSaveHelper::KEY_STATE), int(GameState::Playing));
  EXPECT_TRUE(OnDisk().HasKey("GameData_Stacks"));
}

TEST_F(FlowTest, TheDayLoginIsConsideredFiveSecondsAfterTheLaunchAndAfterEveryResume) {
  constexpr int64_t DAY = 24 * 3600;
  // a player whose first game was a week ago
  kit::PellPlayerPrefs::SaveBool(app::AnalyticsKey::First_Game_Start, true);
  // The date is stored as seconds in text form, 7 x 86400 = 604800 before the fixed clock.
  kit::PellPlayerPrefs::SaveString(app::MyGameAnalytics::FirstGameLoginKey, std::to_string(MAY_7_2024_NOON - 7 * DAY));
  harness->Start();  // the desktop sends no resume at launch
  // A sent event leaves a flag in the preferences under its own name, so the test can read that
  // instead of watching the analytics.
  auto sent = [](std::string_view event) { return kit::PellPlayerPrefs::GetBool(event, false); };
  // The 0.1 second margin is wider than the one frame Start() has already run, so this still ends
  // before the delay is over.
  harness->Run(app::Lifecycle::DAY_LOGIN_DELAY - 0.1);
  EXPECT_FALSE(sent(app::AnalyticsKey::Day7_login));
  harness->Run(0.2);
  EXPECT_TRUE(sent(app::AnalyticsKey::Day7_login));

  // The first game now lies 7 + 7 = 14 days back, and the pause and resume below begin a new delay
  // in the same run.
  engine::WallClock::SetFixed(MAY_7_2024_NOON + 7 * DAY, 0);  // left open for another week
  harness->scene().Pause(true);
  harness->scene().Pause(false);
  harness->Run(app::Lifecycle::DAY_LOGIN_DELAY + 0.1);
  EXPECT_TRUE(sent(app::AnalyticsKey::Day14_login));
}

TEST_F(FlowTest, ARestartRestoresTheSavedGameAndOffersToContinue) {
  PlayNewGame();
  harness->ArrangeNearWin();
  // Moving the Ace to column 5 makes the table differ from both a fresh deal and the arranged
  // layout, so only a true restore can match it.
  harness->DragCard(*harness->StackAt(1).GetTopCard(), harness->StackAt(5));
  ASSERT_TRUE(harness->WaitIdle());
  std::vector<std::vector<int>> stacks;
  // Copied out as plain numbers because Start() destroys the scene with its cards and stacks.
  for (const core::Stack* s : core::ShareData::stacks) stacks.push_back(s->GetSaveData());
  const int score = harness->score().GetScore(), steps = harness->score().GetStep();

  harness->Start();  // the old run pauses (and saves) on its way out
  // The home screen is made only when loading ends, and the last check needs it for its continue
  // button.
  harness->Run(HOME_SHOWN_AFTER);
  for (size_t i = 0; i < stacks.size(); ++i) EXPECT_EQ(core::ShareData::stacks[i]->GetSaveData(), stacks[i]) << i;
  EXPECT_EQ(harness->score().GetScore(), score);
  EXPECT_EQ(harness->score().GetStep(), steps);
  EXPECT_EQ(harness->logic().GetGameState(), GameState::Playing);
  EXPECT_TRUE(harness->ui().GetUIView<app::UIHome>()->continueBtn->node().activeSelf());
}

TEST_F(FlowTest, BackKeyClosesTheTopViewThenTheStartBoxAndOnlyThenSavesAndAsksToQuit) {
  PlayNewGame();
  harness->Run(app::GameManager::KIT_START_DELAY);  // the kit and its quit window are there
  // The baseline for the whole test: closing views must leave it unchanged, and asking to quit
  // must raise it by exactly one.
  const int writes = engine::Prefs::Instance().SaveCount();  // the game came to rest and was kept
  harness->ui().Show<app::UIHome>();
  harness->BackKey();
  EXPECT_FALSE(harness->ui().GetUIView<app::UIHome>()->isShown);
  harness->ui().Show<app::UIStartGameBox>();
  harness->BackKey();
  // The start box closes over some time, so it is only closing here. The run of 0.6 seconds
  // further down lets it finish before the next key.
  EXPECT_TRUE(harness->ui().GetUIView<app::UIStartGameBox>()->IsClosing());
  kit::AdLogicManager& kitStart = kit::AdLogicManager::Instance();
  EXPECT_EQ(kitStart.quitWindow(), nullptr);
  EXPECT_EQ(kitStart.quitAdDialog(), nullptr);
  EXPECT_EQ(engine::Prefs::Instance().SaveCount(), writes) << "closing views saves nothing";

  // The shipped configuration's built-in campaign is ready: its quit dialog asks.
  harness->Run(0.6);
  harness->BackKey();
  kit::SelfAdQuitDialog* asking = kitStart.quitAdDialog();
  ASSERT_NE(asking, nullptr);
  EXPECT_TRUE(asking->IsShow());
  EXPECT_EQ(kitStart.quitWindow(), nullptr);
  EXPECT_EQ(engine::Prefs::Instance().SaveCount(), writes + 1);
  EXPECT_TRUE(OnDisk().HasKey("GameData_Stacks"));
  EXPECT_FALSE(engine::Application::quitRequested());

  // One press closes the dialog, whichever of the two sees the key first, and opens nothing.
  harness->BackKey();
  harness->Frame();
  // Fetched again because the dialog may be gone after closing, which would leave the earlier
  // pointer dangling; gone and hidden both count as closed.
  asking = kitStart.quitAdDialog();
  EXPECT_TRUE(asking == nullptr || !asking->IsShow());
  EXPECT_EQ(kitStart.quitWindow(), nullptr);
  harness->BackKey();  // made again after it went
  ASSERT_NE(kitStart.quitAdDialog(), nullptr);
  EXPECT_TRUE(kitStart.quitAdDialog()->IsShow());
}

// ---- the other messages ----------------------------------------------------------------------------

TEST_F(FlowTest, RefusedStockDealShowsTheTipAsAToast) {
  Post(MsgType::UI_RestrictedDeal_Tip);
  auto* toast = harness->ui().GetUIView<app::UIToast>();
  ASSERT_NE(toast, nullptr);
  EXPECT_TRUE(toast->isShown);
  EXPECT_EQ(toast->messageText->text(), app::I18NManager::Instance().Localize("option.dealTip"));
}

TEST_F(FlowTest, OrientationChoiceRelaysOutTheTableAndViewsOnTheNextFixedStep) {
  PlayNewGame();
  // Kept from the portrait layout, to show later that the column really moved and not just the
  // orientation flag.
  const float portraitX = harness->StackAt(0).node().localPosition().x;
  harness->bus().PostMessageData(MsgType::UI_Setting_Orientation_Changed, int(app::MyOrientation::Landscape));
  harness->Run(0.05);
  EXPECT_TRUE(harness->manager().IsLandscape());
  EXPECT_EQ(engine::Screen::Instance().orientation(), engine::ScreenOrientation::LandscapeLeft);
  EXPECT_TRUE(harness->ui().GetUIView<app::UIMenu>()->isLandscape);
  EXPECT_NE(harness->StackAt(0).node().localPosition().x, portraitX);
  EXPECT_FALSE(harness->manager().CanShowBanner());

  // A value outside the known choices must be ignored: the table stays in landscape and does not
  // fall back to a default.
  harness->bus().PostMessageData(MsgType::UI_Setting_Orientation_Changed, 7);  // no such choice
  harness->Run(0.05);
  EXPECT_TRUE(harness->manager().IsLandscape());
}

TEST_F(FlowTest, LeftHandChangeLaysTheTableOutForTheOtherHand) {
  PlayNewGame();
  // Stack 18 is the deal pile, after columns 0 to 9 and the foundations 10 to 17.
  const float stockX = harness->StackAt(18).node().localPosition().x;
  app::SettingManager::Instance().SetLeftHand(true);
  Post(MsgType::UI_Setting_LeftHand_Changed);
  harness->Run(0.05);
  // The product is negative only if the two x positions have opposite signs, so the pile must have
  // crossed the middle, not merely shifted.
  EXPECT_LT(harness->StackAt(18).node().localPosition().x * stockX, 0.f);  // the stock crossed over
}

TEST_F(FlowTest, StyleChangesReachEveryCard) {
  // The settings come first because the style messages carry no value; whoever handles them has to
  // read the choice from the settings.
  app::SettingManager::Instance().SetCardBackStyleId("Card-Back-BG-03");
  app::SettingManager::Instance().SetCardFrontStyleId(2);
  Post(MsgType::Game_CardBackStyleChange);
  Post(MsgType::Game_CardFrontStyleChange);
  for (const core::Card* c : core::ShareData::cards) {
    ASSERT_NE(c->cardBackImage->sprite(), nullptr);
    EXPECT_EQ(c->cardBackImage->sprite()->name, "Card-Back-BG-03");
    EXPECT_EQ(c->Style(), 2);
  }
}

TEST_F(FlowTest, TheWindowTitleIsTheGameNameInThePlayersLanguage) {
  auto& i18n = app::I18NManager::Instance();
  EXPECT_EQ(engine::Application::windowTitle(), i18n.Localize(app::GameScene::WINDOW_TITLE_KEY));
  // No frame is stepped before the title is read, so the language change itself must update it.
  // The literal titles also prove that the text really changed, which comparing two lookups would
  // not.
  i18n.SetLanguage("German");
  EXPECT_EQ(engine::Application::windowTitle(), "Spider Solitär");
  i18n.SetLanguage("ChineseTraditional");
  EXPECT_EQ(engine::Application::windowTitle(), "蜘蛛紙牌");
}

}  // namespace
}  // namespace flowtest
