// The home screen, the menu and top bars, the start and pause boxes and the game-complete dialog
// on the real game scene, pressed through the real input.
#include "app/flow_fixture.h"
#include "app/records/data_daily.h"
#include "app/screens/ui_game_complete.h"
#include "app/screens/ui_home.h"
#include "app/screens/ui_menu.h"
#include "app/screens/ui_pause.h"
#include "app/screens/ui_start_game_box.h"
#include "app/screens/ui_top.h"
#include "core/bus/msg_type.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "kit/selfad/self_ad_campaign.h"
#include "kit/selfad/self_ad_interstitial.h"
#include "kit/selfad/ui_gift_icon.h"
#include "services/analytics/analytics_outputs.h"
#include "services/analytics/analytics_recorder.h"

namespace flowtest {
namespace {

using core::GameState;
using core::MsgType;

// Long enough for the kit to start and fetch the built-in campaigns and their pictures.
constexpr double CAMPAIGNS_READY = 8.0;

class ScreensTest : public GameSceneTest {
 protected:
  // A failed assertion in SetUp keeps the test body from running, so the tests use home and menu
  // without checking them again. Both pointers stay in use after their view is hidden, since
  // hiding does not destroy it.
  void SetUp() override {
    GameSceneTest::SetUp();
    harness->Run(HOME_SHOWN_AFTER);
    home = harness->ui().GetUIView<app::UIHome>();
    menu = harness->ui().GetUIView<app::UIMenu>();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(menu, nullptr);
  }
  // Counts the posts of a message from now on.
  int* Count(std::string_view name) {
    // The listener and the fixture share the counter. The fixture's share keeps the returned
    // pointer valid for the whole test, and the listener's own share covers posts that come later
    // than that.
    auto counter = std::make_shared<int>(0);
    counters_.push_back(counter);
    harness->bus().AddListener(name, [counter](const auto&) { ++*counter; });
    return counter.get();
  }
  void Tap(const engine::Weak<engine::Button>& b) {
    ASSERT_TRUE(b);
    harness->TapNode(b->node());
  }
  // Presses the home screen's start button and waits until the deal has run out, so the table can
  // be played when this returns.
  void StartGame() {
    Tap(home->startBtn);
    ASSERT_TRUE(harness->WaitIdle());
  }
  void Landscape() {
    // The orientation travels as a plain int in the message. Listeners get 0.1 s to lay themselves
    // out before the test reads positions.
    harness->bus().PostMessageData(MsgType::UI_Setting_Orientation_Changed, int(app::MyOrientation::Landscape));
    harness->Run(0.1);
  }
  float BarY() const { return menu->buttonsGo->localPosition().y; }

  app::UIHome* home = nullptr;
  app::UIMenu* menu = nullptr;

 private:
  std::vector<std::shared_ptr<int>> counters_;
};

// ---- home --------------------------------------------------------------------------------------

TEST_F(ScreensTest, HomeOffersToContinueOnlyWhileAGameIsUnderWay) {
  // Home has a continue button for each orientation, and both must follow the game's state
  // whichever one is on view.
  EXPECT_FALSE(home->continueBtn->node().activeSelf());
  EXPECT_FALSE(home->continueBtn_horizontal->node().activeSelf());
  const int* newGames = Count(MsgType::UI_Menu_NewGame);
  StartGame();
  EXPECT_EQ(*newGames, 1);
  EXPECT_FALSE(home->isShown);
  EXPECT_EQ(harness->logic().GetGameState(), GameState::Playing);

  harness->ui().Show<app::UIHome>();
  EXPECT_TRUE(home->continueBtn->node().activeSelf());
  EXPECT_TRUE(home->continueBtn_horizontal->node().activeSelf());
  Tap(home->continueBtn);
  EXPECT_FALSE(home->isShown);
  // Continuing hides the home screen but posts no new game: the count is still the one from
  // StartGame().
  EXPECT_EQ(*newGames, 1);
}

TEST_F(ScreensTest, HomeHidesWhenADailyGameStarts) {
  harness->bus().PostMessageData(MsgType::UI_Menu_DailyGame, engine::WallClock::Now());
  // Home is gone as soon as the message is posted, before the daily deal has finished.
  EXPECT_FALSE(home->isShown);
  ASSERT_TRUE(harness->WaitIdle());
  EXPECT_EQ(harness->logic().GetGameType(), core::GameType::Daily);
}

// ---- menu bar ----------------------------------------------------------------------------------

TEST_F(ScreensTest, MenuPlacesItsFiveButtonsForTheHandInBothOrientations) {
  auto xs = [&] {
    std::vector<float> out;
    for (auto& b : menu->buttonsRight) out.push_back(b->anchoredPosition().x);
    return out;
  };
  // Five buttons 140 apart around the centre. The left hand mirrors them, so the first button
  // moves from -280 to 280 and the middle one stays at 0.
  EXPECT_EQ(xs(), (std::vector<float>{-280, -140, 0, 140, 280}));
  app::SettingManager::Instance().SetLeftHand(true);
  // The setting is changed before it is announced, because the menu lays itself out for the hand
  // that is set when the message arrives.
  harness->bus().PostMessage(MsgType::UI_Setting_LeftHand_Changed);
  EXPECT_EQ(xs(), (std::vector<float>{280, 140, 0, -140, -280}));
  Landscape();
  EXPECT_EQ(xs(), (std::vector<float>{280, 140, 0, -140, -280}));
}

TEST_F(ScreensTest, TapOnTheTableSlidesTheBarAwayAndBackInLandscapeOnly) {
  harness->ui().Close<app::UIHome>();
  const engine::Vec2 felt{360.f, 800.f};  // empty table between the columns and the bar
  harness->Tap(felt);
  harness->Run(0.3);
  // In portrait the same tap leaves the bar where it is, even after time enough for a slide.
  EXPECT_FLOAT_EQ(BarY(), app::UIMenu::BAR_SHOWN_POSITION.y);

  Landscape();
  const engine::Vec2 landscapeFelt{640.f, 450.f};
  harness->Tap(landscapeFelt);
  harness->Run(0.1);
  // The hidden position is the lower one. After 0.1 s the bar is still above it, and 0.15 s later
  // it has arrived, so a slide takes at most 0.25 s.
  EXPECT_GT(BarY(), app::UIMenu::BAR_HIDDEN_POSITION.y);  // on its way
  harness->Run(0.15);
  EXPECT_FLOAT_EQ(BarY(), app::UIMenu::BAR_HIDDEN_POSITION.y);
  harness->Tap(landscapeFelt);
  harness->Run(0.25);
  EXPECT_FLOAT_EQ(BarY(), app::UIMenu::BAR_SHOWN_POSITION.y);

  // Sends the bar away once more, so that Layout() has a hidden bar to bring back.
  harness->Tap(landscapeFelt);
  harness->Run(0.25);
  menu->Layout();  // every layout brings the bar back
  harness->Run(0.25);
  EXPECT_FLOAT_EQ(BarY(), app::UIMenu::BAR_SHOWN_POSITION.y);
}

TEST_F(ScreensTest, StartButtonPulsesOnlyWhileNoGameIsUnderWay) {
  EXPECT_TRUE(menu->startAnim->IsPlaying());
  StartGame();
  EXPECT_FALSE(menu->startAnim->IsPlaying());
  // Setting the state directly stands for a game that has ended; the pulse must follow the state
  // and not the button press.
  harness->logic().SetGameState(GameState::UnStart);
  EXPECT_TRUE(menu->startAnim->IsPlaying());
}

TEST_F(ScreensTest, BoxAndScreenButtonsWaitForTheDealWhileHintAndUndoStillAsk) {
  harness->ui().Close<app::UIHome>();
  const int* hints = Count(MsgType::UI_Menu_Hit);
  const int* undos = Count(MsgType::UI_Menu_Undo);
  harness->bus().PostMessage(MsgType::UI_Menu_NewGame);
  // One frame into the new game the cards are still being dealt, which the next line makes sure
  // of. The taps that follow must fall within the deal.
  harness->Frame();
  ASSERT_TRUE(harness->manager().IsAutoPlay());
  Tap(menu->startButton);
  // Null means that the box was not even created, which is stronger than its being hidden.
  EXPECT_EQ(harness->ui().GetUIView<app::UIStartGameBox>(), nullptr);
  Tap(harness->ui().GetUIView<app::UITop>()->pauseBtn);
  EXPECT_EQ(harness->ui().GetUIView<app::UIPause>(), nullptr);
  Tap(menu->hitButton);
  Tap(menu->undoButton);
  // Hint and undo still post their messages during the deal; whether anything comes of them is
  // left to the listeners.
  EXPECT_EQ(*hints, 1);
  EXPECT_EQ(*undos, 1);

  ASSERT_TRUE(harness->WaitIdle());
  Tap(menu->startButton);
  ASSERT_NE(harness->ui().GetUIView<app::UIStartGameBox>(), nullptr);
  EXPECT_TRUE(harness->ui().GetUIView<app::UIStartGameBox>()->isShown);
}

TEST_F(ScreensTest, MenuLabelsFollowTheLanguage) {
  app::I18NManager::Instance().SetLanguage("German");
  // The menu is neither shown again nor laid out by the test, so the labels have to follow the
  // change of language by themselves.
  EXPECT_EQ(menu->scoreLabel, "Punkte");
  EXPECT_EQ(menu->movesLabel, app::I18NManager::Instance().Localize("menu.moves"));
}

// ---- top bar -----------------------------------------------------------------------------------

TEST_F(ScreensTest, TopBarFollowsScoreTimeAndMoves) {
  auto* top = harness->ui().GetUIView<app::UITop>();
  // Score, moves and seconds, in this order. 3725 s are 1 h, 2 min and 5 s, shown as 01:02:05. The
  // bar takes the values over in the next frame.
  harness->score().Init(130, 17, 3725);
  harness->Frame();
  EXPECT_EQ(top->pScoreText->text(), "130");
  EXPECT_EQ(top->pTimeText->text(), "01:02:05");
  EXPECT_EQ(top->pStepText->text(), "17");
  EXPECT_FALSE(top->spaceBtn->activeSelf());
  Landscape();
  EXPECT_TRUE(top->spaceBtn->activeSelf());
}

// ---- start and pause boxes -----------------------------------------------------------------------

TEST_F(ScreensTest, StartBoxGreysReplayWithoutAGameAndFollowsTheOrientation) {
  harness->ui().Close<app::UIHome>();
  Tap(menu->startButton);
  auto* box = harness->ui().GetUIView<app::UIStartGameBox>();
  ASSERT_NE(box, nullptr);
  // No game has been started yet, so there is nothing to replay. After the new game below, the
  // same box offers it.
  EXPECT_FALSE(box->replayButton->interactable());
  EXPECT_EQ(box->tipBoxTrans->sizeDelta(), app::UIStartGameBox::PORTRAIT_SIZE);
  EXPECT_EQ(box->tipBoxTrans->anchoredPosition(), app::UIStartGameBox::PORTRAIT_POSITION);
  EXPECT_EQ(box->tipBoxBgImage->sprite()->name, app::UIStartGameBox::BOX_SPRITE);

  // The box stays open while the orientation changes and has to take its new size, place and
  // spacing without being shown again.
  Landscape();
  EXPECT_EQ(box->tipBoxTrans->sizeDelta(), app::UIStartGameBox::LANDSCAPE_SIZE);
  EXPECT_EQ(box->tipBoxTrans->anchoredPosition(), app::UIStartGameBox::LANDSCAPE_POSITION);
  EXPECT_EQ(box->tipBogGrid->spacing, app::UIStartGameBox::LANDSCAPE_SPACING);

  Tap(box->newGameButton);
  ASSERT_TRUE(harness->WaitIdle());
  Tap(menu->startButton);
  EXPECT_TRUE(box->replayButton->interactable());
}

TEST_F(ScreensTest, ClosingBoxCountsAsShownForHalfASecondAndTakesNoMoreClicks) {
  harness->ui().Close<app::UIHome>();
  Tap(menu->startButton);
  auto* box = harness->ui().GetUIView<app::UIStartGameBox>();
  const int* newGames = Count(MsgType::UI_Menu_NewGame);
  box->OnBackgroundClick();
  harness->Frame();
  Tap(box->newGameButton);  // the box is on its way out
  EXPECT_EQ(*newGames, 0);
  harness->Run(0.4);
  // 0.4 s into the closing the box still counts as shown. The next 0.15 s take it past the half
  // second, and then both the flag and its node must be off.
  EXPECT_TRUE(box->isShown);
  harness->Run(0.15);
  EXPECT_FALSE(box->isShown);
  EXPECT_FALSE(box->node().activeSelf());
}

TEST_F(ScreensTest, BoxShownAgainWhileClosingStaysShown) {
  harness->ui().Close<app::UIHome>();
  Tap(menu->startButton);
  auto* box = harness->ui().GetUIView<app::UIStartGameBox>();
  box->Hide();
  // Stops in the middle of the closing, so that the next Show() meets a box that still counts as
  // shown.
  harness->Run(0.2);
  harness->ui().Show<app::UIStartGameBox>();  // its dimmed background takes taps meanwhile
  // Runs well past the half second a closing takes. An end of the first closing that was still
  // pending would hide the box within this time.
  harness->Run(1.0);
  EXPECT_TRUE(box->isShown);
  EXPECT_TRUE(box->node().activeSelf());
  const int* newGames = Count(MsgType::UI_Menu_NewGame);
  Tap(box->newGameButton);
  EXPECT_EQ(*newGames, 1);
}

TEST_F(ScreensTest, PauseLeadsHomeAndClosesItself) {
  StartGame();
  Tap(harness->ui().GetUIView<app::UITop>()->pauseBtn);
  auto* pause = harness->ui().GetUIView<app::UIPause>();
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(pause->replayButton->interactable());
  // Whatever its name suggests, this button brings up the home screen, and the pause box closes
  // behind it.
  Tap(pause->settingButton);
  EXPECT_TRUE(home->isShown);
  harness->Run(0.6);
  EXPECT_FALSE(pause->isShown);
  EXPECT_TRUE(harness->ui().CloseTop());  // the home screen; the Fixed box was never stacked
  EXPECT_FALSE(harness->ui().CloseTop());
}

// ---- game complete -----------------------------------------------------------------------------

TEST_F(ScreensTest, DailyMedalRuleGivesTheTenthTwentiethAndLastDayAMedalAndOtherDaysACrown) {
  struct Case {
    int solvedBefore;
    int medal;  // NO_MEDAL: a crown
  };
  // June has 30 days; the day won is the 30th, the days solved before are 1, 2, ...
  int year = 2030;  // a June of its own for each case
  // The day won is number solvedBefore + 1. With 9 it is the tenth and gives medal 0, with 19 the
  // twentieth and medal 1, with 29 the thirtieth, which completes June, and medal 2. The eleventh
  // and the first day give a crown.
  for (const Case c : {Case{9, 0}, Case{19, 1}, Case{29, 2}, Case{10, app::UDDaily::NO_MEDAL},
                       Case{0, app::UDDaily::NO_MEDAL}}) {
    SCOPED_TRACE(c.solvedBefore);
    ++year;
    app::DataDaily daily;
    // At most days 1 to 29 are filled, so the 30th is still open when the rule is asked.
    for (int d = 1; d <= c.solvedBefore; ++d) daily.SetTodayScore(year, 6, d, 100);
    const engine::LocalDateTime won{year, 6, 30, 18, 5, 0};
    const app::UDDaily award = app::UIGameComplete::CheckDailyMedal(daily, won, 321);
    EXPECT_EQ(award.showMedalIndex, c.medal);
    EXPECT_EQ(award.showMedalAnim, c.medal != app::UDDaily::NO_MEDAL);
    EXPECT_EQ(award.showCrownAnim, c.medal == app::UDDaily::NO_MEDAL);
    EXPECT_EQ(award.date.day, 30);
    // The game was won at 18:05, but the award carries the bare day with its hour set to 0.
    EXPECT_EQ(award.date.hour, 0);
    // The rule does more than decide: it also stores the score for the day.
    EXPECT_EQ(daily.GetScore(year, 6, 30), 321);
    EXPECT_EQ(daily.totalCrown(), c.solvedBefore + 1);  // one crown a day, the medal days too
  }
}

TEST_F(ScreensTest, DailyMedalRuleAwardsNothingForADaySolvedBefore) {
  app::DataDaily daily;
  daily.SetTodayScore(2024, 6, 30, 500);
  const app::UDDaily award = app::UIGameComplete::CheckDailyMedal(daily, {2024, 6, 30}, 900);
  EXPECT_FALSE(award.showMedalAnim);
  EXPECT_FALSE(award.showCrownAnim);
  EXPECT_EQ(award.showMedalIndex, app::UDDaily::NO_MEDAL);
  // The first result of 500 stays although 900 is higher, since the rule leaves a solved day
  // alone.
  EXPECT_EQ(daily.GetScore(2024, 6, 30), 500);
  EXPECT_EQ(daily.totalCrown(), 1);
}

TEST_F(ScreensTest, CompleteDialogOfANormalGameLeadsToTheNextDeal) {
  StartGame();
  app::UIGameComplete* complete = WinToCompleteDialog();
  ASSERT_NE(complete, nullptr);
  EXPECT_TRUE(complete->nomalBtns->activeSelf());
  EXPECT_FALSE(complete->removeAdsButton->node().activeSelf());
  EXPECT_FALSE(complete->dailyBtns->activeSelf());
  EXPECT_EQ(harness->CountPlayed("victory"), 1u);

  Tap(complete->newGameButton);
  EXPECT_FALSE(complete->isShown);
  ASSERT_TRUE(harness->WaitIdle());
  EXPECT_EQ(harness->logic().GetGameState(), GameState::Playing);
  EXPECT_FALSE(harness->logic().IsWin());
  EXPECT_EQ(harness->score().GetScore(), 0);
  // The next deal needs the whole pack, so every card must be active again after the won game.
  for (const core::Card* c : core::ShareData::cards) EXPECT_TRUE(c->node().activeSelf());
}

TEST_F(ScreensTest, CompleteDialogOfADailyGameStoresTheDayAndBackKeyStartsNothing) {
  // The day travels with the message, and the win is stored under this day.
  const engine::LocalDateTime day{2024, 5, 3};
  harness->bus().PostMessageData(MsgType::UI_Menu_DailyGame, day);
  ASSERT_TRUE(harness->WaitIdle());
  app::UIGameComplete* complete = WinToCompleteDialog();
  ASSERT_NE(complete, nullptr);
  EXPECT_TRUE(complete->dailyBtns->activeSelf());
  EXPECT_FALSE(complete->nomalBtns->activeSelf());
  // The first solved day of the month earns the crown and no medal.
  EXPECT_TRUE(complete->dailyData.showCrownAnim);
  EXPECT_TRUE(app::PlayerManager::Instance().GetDataDaily().Solved(2024, 5, 3));

  const int* newGames = Count(MsgType::UI_Menu_NewGame);
  // Leaving by the back key clears the score but deals nothing, so the game stays in its Complete
  // state.
  harness->BackKey();
  EXPECT_FALSE(complete->isShown);
  EXPECT_EQ(*newGames, 0);
  EXPECT_EQ(harness->score().GetScore(), 0);
  EXPECT_EQ(harness->logic().GetGameState(), GameState::Complete);
}


TEST_F(ScreensTest, CompleteDialogShowsTheGiftIconOfTheNextCampaignInPortraitOnlyAndItsClickShowsThatCampaign) {
  auto recorder = std::make_shared<services::AnalyticsRecorder>();
  services::AnalyticsOutputs::Instance().Add(recorder);
  harness->ui().Close<app::UIHome>();
  // The campaigns must have been loaded before the dialog opens, or the icon would have nothing to
  // show.
  harness->Run(CAMPAIGNS_READY);
  // Two nodes are clear of each other when their world rectangles do not overlap.
  auto clear = [](const engine::Node& a, const engine::Node& b) { return !a.worldRect().Overlaps(b.worldRect()); };

  // landscape: no self-promotion, so no icon, and its place is clear of the button
  Landscape();
  harness->NewGame();
  app::UIGameComplete* complete = WinToCompleteDialog();
  ASSERT_NE(complete, nullptr);
  ASSERT_TRUE(complete->giftIcon);
  kit::UIGiftIcon& icon = *complete->giftIcon;
  EXPECT_FALSE(icon.uiGiftGo->activeSelf());
  // The place is checked although the icon is off, because its node keeps its rectangle.
  EXPECT_TRUE(clear(icon.node(), complete->newGameButton->node()));
  harness->BackKey();

  harness->bus().PostMessageData(MsgType::UI_Setting_Orientation_Changed, int(app::MyOrientation::Portrait));
  harness->Run(0.1);
  harness->NewGame();
  // The dialog is reused, not built anew. This also keeps the icon reference taken above valid for
  // the rest of the test.
  ASSERT_EQ(WinToCompleteDialog(), complete);
  harness->Frame();  // the icon's picture arrives a frame later
  ASSERT_TRUE(icon.uiGiftGo->activeSelf());
  ASSERT_NE(icon.campaign, nullptr);
  EXPECT_NE(icon.uiGift->texture(), nullptr);
  EXPECT_TRUE(clear(icon.node(), complete->newGameButton->node()));
  EXPECT_TRUE(clear(icon.node(), complete->dailyCompleteButton->node()));
  // Copied before the tap, because the click moves the icon on to the next campaign and
  // icon.campaign would then name another one.
  const std::string clicked = icon.campaign->id;

  harness->TapNode(icon.uiGiftBtn->node());
  engine::Node* canvas = engine::Scene::Current()->Find(app::GameAdHelper::AD_CANVAS);
  ASSERT_NE(canvas, nullptr);
  auto* shown = canvas->GetComponentInChildren<kit::SelfAdInterstitial>();
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(shown->campaign, nullptr);
  EXPECT_EQ(shown->campaign->id, clicked);
  EXPECT_EQ(shown->tag, kit::UIGiftIcon::ICON_INTERSTITIAL_TAG);
  std::string reported = clicked;  // as the analytics take ids: without dots
  // Takes out every dot, so an id such as a.b.c is reported as abc.
  std::erase(reported, '.');
  std::vector<std::string> reports;
  // Looks at one service alone, so a report of the same click to another service does not count
  // twice.
  for (const auto& r : recorder->Records())
    if (r.service == "play_events" && r.name.find("AD_RECOMMEND_ICON") != std::string::npos) reports.push_back(r.name);
  // Comparing the whole list also proves that the click was reported once.
  EXPECT_EQ(reports, std::vector<std::string>{"AD_RECOMMEND_ICON:" + reported});
  EXPECT_TRUE(icon.uiGiftGo->activeSelf());  // the next campaign's icon at once
  // The outputs are shared by the whole process, so the recorder is taken out again and does not
  // go on collecting in later tests.
  services::AnalyticsOutputs::Instance().Remove(recorder);
}

}  // namespace
}  // namespace flowtest
