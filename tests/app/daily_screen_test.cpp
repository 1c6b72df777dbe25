// The daily calendar on the game scene with today fixed at Tuesday 7 May 2024 (May begins on a
// Wednesday: grid index 3 is the 1st, index 9 today).
#include "app/records/data_daily.h"
#include "app/records/player_manager.h"
#include "app/screen_fixture.h"
#include "app/screens/ui_daily.h"
#include "app/screens/ui_daily_parts.h"
#include "app/screens/ui_game_complete.h"
#include "app/screens/ui_home.h"
#include "engine/anim/clip.h"
#include "engine/ui/slider.h"

namespace flowtest {
namespace {

using core::MsgType;

constexpr int MAY_FIRST = 3;  // grid index of 1 May 2024
constexpr int TODAY = 9;      // grid index of 7 May 2024

// Starts each test with the home view closed and gives it short ways to fill in solved days, open
// the calendar and read its cells.
class DailyScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    harness->ui().Close<app::UIHome>();
    harness->Run(0.4);
  }
  app::DataDaily& daily() const { return app::PlayerManager::Instance().GetDataDaily(); }
  // Both ends count. The score varies with the day, so day 7 gets 107, and it is never zero.
  void Solve(int year, int month, int from, int to) {
    for (int d = from; d <= to; ++d) daily().SetTodayScore(year, month, d, 100 + d);
  }
  // The data goes to the view as its show argument: empty for a plain opening, or an award to
  // animate. The result is null if the view has another type. The run afterwards gives the opening
  // time to play.
  app::UIDaily* OpenCalendar(std::any data = {}) {
    auto* view = dynamic_cast<app::UIDaily*>(harness->ui().Show(app::UIDaily::VIEW_NAME, std::move(data)));
    harness->Run(0.4);
    return view;
  }
  // No range check: the index must lie within the grid, 0 to 41.
  static app::UIDailyDayItem& Cell(app::UIDaily& view, int index) { return *view.dayItems[size_t(index)]; }
  static bool Shown(const engine::Weak<engine::Node>& n) { return n && n->activeSelf(); }
  static bool Shown(const engine::Weak<engine::Button>& b) { return b && b->node().activeSelf(); }
  // Finds the grid index by comparing pointers with the selected item, or gives -1 when no cell
  // matches.
  int Selected(app::UIDaily& view) const {
    for (size_t i = 0; i < view.dayItems.size(); ++i)
      if (view.dayItems[i].Get() == view.selectedItem.Get()) return int(i);
    return -1;
  }
};

TEST_F(DailyScreenTest, TheCurrentMonthOffersTheDaysUpToTodayWithTodayNewAndSelected) {
  app::UIDaily* view = OpenCalendar();
  ASSERT_NE(view, nullptr);
  // Six weeks of seven days, enough for any month wherever its first day falls.
  ASSERT_EQ(view->dayItems.size(), 42u);
  EXPECT_EQ(TextOf(view->monthTitleText), "May");
  EXPECT_TRUE(Shown(view->preMonthButton));
  EXPECT_FALSE(Shown(view->nextMonthButton));
  for (int i = 0; i < 42; ++i) {
    SCOPED_TRACE(i);
    app::UIDailyDayItem& cell = Cell(*view, i);
    // May fills indexes 3 to 33. Cells outside it are hidden and carry day 0; inside, index 9
    // gives 9 - 3 + 1 = 7.
    const bool inMonth = i >= MAY_FIRST && i < MAY_FIRST + 31;
    EXPECT_EQ(Shown(cell.uiLayout), inMonth);
    EXPECT_EQ(cell.clickable, inMonth && i <= TODAY);
    if (inMonth) {
      // Checked only inside the month, since the layout around it is hidden elsewhere.
      EXPECT_EQ(Shown(cell.uiBefore), i <= TODAY);
    }
    EXPECT_EQ(cell.day, inMonth ? i - MAY_FIRST + 1 : 0);
  }
  EXPECT_EQ(Selected(*view), TODAY);
  EXPECT_TRUE(Shown(Cell(*view, TODAY).uiNewTipGo));
  EXPECT_FALSE(Shown(Cell(*view, TODAY).uiTodayIcon));  // the "new" mark instead of the highlight
  EXPECT_EQ(TextOf(view->statisticsTitleText), "May 7");
  EXPECT_EQ(TextOf(view->statisticsStateText), "<color=#ff001e>Unsolved</color>");
  EXPECT_TRUE(Shown(view->playButton));
  EXPECT_FALSE(Shown(view->replayButton));

  // Index 12 is 10 May. It is visible but not clickable, so the tap must leave both the selection
  // and the title alone.
  Tap(Cell(*view, TODAY + 3).node());  // a day after today
  EXPECT_EQ(Selected(*view), TODAY);
  EXPECT_EQ(TextOf(view->statisticsTitleText), "May 7");
  // Index 5 is 3 May, an earlier day without the "new" mark, so selecting it shows the ordinary
  // highlight.
  Tap(Cell(*view, MAY_FIRST + 2).node());
  EXPECT_EQ(Selected(*view), MAY_FIRST + 2);
  EXPECT_TRUE(Shown(Cell(*view, MAY_FIRST + 2).uiTodayIcon));
  EXPECT_EQ(TextOf(view->statisticsTitleText), "May 3");
}

TEST_F(DailyScreenTest, SolvedDaysShowCrownsAndTheLastSolvedDayOffersReplay) {
  // Solves every day up to and including today, so no unsolved day is left to prefer and the
  // selection stays on today, now with replay in place of play.
  Solve(2024, 5, 1, 7);
  app::UIDaily* view = OpenCalendar();
  for (int i = MAY_FIRST; i <= TODAY; ++i) EXPECT_TRUE(Cell(*view, i).IsShowCrown()) << i;
  EXPECT_EQ(Selected(*view), TODAY);
  EXPECT_TRUE(Shown(Cell(*view, TODAY).uiTodayIcon));
  EXPECT_FALSE(Shown(Cell(*view, TODAY).uiNewTipGo));
  EXPECT_EQ(TextOf(view->statisticsStateText), "<color=#6D5746FF>Solved </color>");
  EXPECT_EQ(TextOf(view->statisticsTotalText), "7");
  EXPECT_TRUE(Shown(view->replayButton));
  EXPECT_FALSE(Shown(view->playButton));
}

TEST_F(DailyScreenTest, ThePreviousMonthIsAllPlayableAndGetsItsOwnSelection) {
  // With the 29th and 30th solved, the selection has to step back past them to the 28th.
  Solve(2024, 4, 29, 30);
  app::UIDaily* view = OpenCalendar();
  Tap(view->preMonthButton);
  EXPECT_EQ(TextOf(view->monthTitleText), "April");
  EXPECT_FALSE(Shown(view->preMonthButton));
  EXPECT_TRUE(Shown(view->nextMonthButton));
  constexpr int APRIL_FIRST = 1;  // a Monday
  for (int d = 1; d <= 30; ++d) EXPECT_TRUE(Cell(*view, APRIL_FIRST + d - 1).clickable) << d;
  // Index 31 would be 31 April: the first cell after the month must not be clickable.
  EXPECT_FALSE(Cell(*view, APRIL_FIRST + 30).clickable);
  EXPECT_EQ(Selected(*view), APRIL_FIRST + 27);  // the 28th: the latest unsolved day
  EXPECT_EQ(TextOf(view->statisticsTitleText), "April 28");
  EXPECT_EQ(daily().showingMonth, 4);

  // the month is remembered for the next show; the next-month button leads back to May
  view->Hide();
  harness->Run(0.4);
  // The returned pointer is ignored and the checks go on through the first one, so this test
  // relies on the same view object being shown again.
  OpenCalendar();
  EXPECT_EQ(TextOf(view->monthTitleText), "April");
  Tap(view->nextMonthButton);
  EXPECT_EQ(TextOf(view->monthTitleText), "May");
  EXPECT_EQ(Selected(*view), TODAY);

  // May of another year: a whole month of the past, however its number matches today's
  view->ShowMonthCalendar(2023, 5);
  constexpr int MAY_2023_FIRST = 1;  // a Monday
  // Index 31 is 31 May 2023. It is clickable although 31 is greater than today's 7, which shows
  // that the year is compared as well.
  EXPECT_TRUE(Cell(*view, MAY_2023_FIRST + 30).clickable);
  // Index 7 is 7 May 2023, the same day and month as today but without the "new" mark.
  EXPECT_FALSE(Shown(Cell(*view, MAY_2023_FIRST + 6).uiNewTipGo));
  // Nothing is solved in that month, so the latest unsolved day is its last.
  EXPECT_EQ(Selected(*view), MAY_2023_FIRST + 30);
}

TEST_F(DailyScreenTest, MedalMarksFollowTheSolvedDaysOfTheShownMonth) {
  struct Case {
    int year, month, solved;
    bool first, second, all;
  };
  app::UIDaily* view = OpenCalendar();
  // The cases sit around the limits: 9 days earn nothing, 10 the first medal, 20 the second, and a
  // full month all three; February 2023 has 28 days. Each case has its own month, so the days
  // solved for one do not count in the next.
  for (const Case c : {Case{2023, 3, 9, false, false, false}, Case{2023, 4, 10, true, false, false},
                       Case{2023, 5, 20, true, true, false}, Case{2023, 2, 28, true, true, true}}) {
    SCOPED_TRACE(c.solved);
    Solve(c.year, c.month, 1, c.solved);
    view->ShowMonthCalendar(c.year, c.month);
    EXPECT_EQ(Shown(view->medalCompleteIcon[0]), c.first);
    EXPECT_EQ(Shown(view->medalCompleteIcon[1]), c.second);
    EXPECT_EQ(Shown(view->medalCompleteIcon[2]), c.all);
    const int days = app::DataDaily::DaysInMonth(c.year, c.month);
    // The slider shows the solved share of the month: 10 of 30 days gives about 0.33, and 28 of 28
    // gives 1.
    EXPECT_FLOAT_EQ(view->medalSlider->value(), float(c.solved) / float(days));
    EXPECT_EQ(TextOf(view->medalDaysText), std::to_string(days));
  }
}

TEST_F(DailyScreenTest, ACrownAwardPlaysTheOverlayThenTheCrownOnItsDay) {
  // The award is made for 6 May at 9:30, yet the log line checked at the end shows midnight: only
  // the date is carried on.
  app::UDDaily award = app::UIGameComplete::CheckDailyMedal(daily(), {2024, 5, 6, 9, 30, 0}, 500);
  ASSERT_TRUE(award.showCrownAnim);
  EXPECT_EQ(daily().totalCrown(), 1);
  // the day solved again earns nothing and keeps its score
  const app::UDDaily again = app::UIGameComplete::CheckDailyMedal(daily(), {2024, 5, 6}, 900);
  EXPECT_FALSE(again.showCrownAnim || again.showMedalAnim);
  EXPECT_EQ(daily().totalCrown(), 1);

  app::UIDaily* view = OpenCalendar(award);
  // 6 May is at index 3 + 5 = 8.
  app::UIDailyDayItem& day = Cell(*view, MAY_FIRST + 5);
  EXPECT_TRUE(view->getCrownAnim->node().activeSelf());
  // The crown is already counted in the records, but the cell holds it back and shows its number
  // until the animation reaches it.
  EXPECT_FALSE(day.IsShowCrown());
  EXPECT_TRUE(day.uiNumber->node().activeSelf());
  // Together with the 0.4 seconds of opening, the overlay is still up at 2.9 seconds and gone at
  // 3.2. The two checks bracket its end, where the clip on the cell takes over.
  harness->Run(2.5);
  EXPECT_TRUE(view->getCrownAnim->node().activeSelf());
  harness->Run(0.3);
  EXPECT_FALSE(view->getCrownAnim->node().activeSelf());
  EXPECT_TRUE(day.ani->IsPlaying(app::UIDailyDayItem::GET_CROWN_CLIP));
  EXPECT_FALSE(day.uiNumber->node().activeSelf());
  harness->Run(1.0);
  EXPECT_TRUE(day.IsShowCrown());
  EXPECT_TRUE(Logged("DoShowUIDailyWinCrownAni DateTime = 5/6/2024 00:00:00"));
}

TEST_F(DailyScreenTest, AMedalAwardForAnotherMonthAnimatesNoCellAndRedrawsTheShownMonth) {
  // Nine solved days put March one short of the first medal; the tenth, solved through
  // CheckDailyMedal on the next line, earns it, hence index 0.
  Solve(2024, 3, 1, 9);
  app::UDDaily award = app::UIGameComplete::CheckDailyMedal(daily(), {2024, 3, 10}, 300);
  ASSERT_TRUE(award.showMedalAnim);
  ASSERT_EQ(award.showMedalIndex, 0);
  app::UIDaily* view = OpenCalendar(award);
  EXPECT_TRUE(view->getMetalAnim->node().activeSelf());
  EXPECT_TRUE(view->getMetalAnim->medalList[0]->activeSelf());
  EXPECT_FALSE(view->getMetalAnim->medalList[1]->activeSelf());
  harness->Run(3.0);
  EXPECT_FALSE(view->getMetalAnim->node().activeSelf());
  // The award belongs to March while May is on screen, so no cell stands for its day and none may
  // play a clip.
  for (const auto& cell : view->dayItems) EXPECT_FALSE(cell->ani->IsPlaying()) << cell->ToString();
  harness->Run(1.0);
  // The award does not switch the calendar to its own month: May and today's title are still there
  // after the animation.
  EXPECT_EQ(TextOf(view->monthTitleText), "May");
  EXPECT_EQ(TextOf(view->statisticsTitleText), "May 7");
}

TEST_F(DailyScreenTest, PlayStartsTheSelectedDayOnceAndCloses) {
  std::vector<engine::LocalDateTime> posted;
  // Registered before the calendar opens, so that every start message is collected and a second
  // one would show in the count.
  harness->bus().AddListener(MsgType::UI_Menu_DailyGame, [&](const core::EventManager::Message& m) {
    if (const auto* d = std::any_cast<engine::LocalDateTime>(&m.data)) posted.push_back(*d);
  });
  app::UIDaily* view = OpenCalendar();
  // Index 4 is 2 May; choosing a day other than today proves that the message carries the
  // selection.
  Tap(Cell(*view, MAY_FIRST + 1).node());
  Tap(view->playButton);
  // The view is still closing at this point. The call must not post again, which the size check
  // below confirms.
  view->PlaySelectedDay();  // again while it slides out
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].year, 2024);
  EXPECT_EQ(posted[0].month, 5);
  EXPECT_EQ(posted[0].day, 2);
  EXPECT_EQ(posted[0].hour, 0);
  harness->Run(0.4);
  EXPECT_FALSE(view->isShown);
  // The game type is read only once the harness is idle, because the message merely sets the start
  // of the daily game going.
  ASSERT_TRUE(harness->WaitIdle());
  EXPECT_EQ(harness->logic().GetGameType(), core::GameType::Daily);
}

TEST_F(DailyScreenTest, LandscapePutsTheMonthBesideTheDay) {
  app::UIDaily* view = OpenCalendar();
  // Checks the starting parent first, so that the later checks prove a real move and not a layout
  // that was horizontal all along.
  EXPECT_EQ(view->layoutTrans[0]->parent(), view->verticalLayout.Get());
  harness->bus().PostMessageData(MsgType::UI_Setting_Orientation_Changed, int(app::MyOrientation::Landscape));
  harness->Run(0.1);
  EXPECT_EQ(view->layoutTrans[0]->parent(), view->horizontalLayout.Get());
  EXPECT_EQ(view->layoutTrans[1]->parent(), view->horizontalLayout.Get());
  // The first part must end left of where the second begins: being under the same parent does not
  // by itself show that they sit side by side.
  EXPECT_LT(view->layoutTrans[0]->worldRect().xMax(), view->layoutTrans[1]->worldRect().xMin());
}

}  // namespace
}  // namespace flowtest
