// Play through real pointer input on the whole game scene: a stock tap while a suit-completing
// move flies, where a dragged run hangs and lands, and the hold on the clock of the screens over
// the table.
#include "app/flow_fixture.h"
#include "app/screens/ui_home.h"
#include "app/screens/ui_pause.h"
#include "app/settings/setting_manager.h"
#include "core/bus/msg_type.h"
#include "core/rules/spider.h"

namespace flowtest {
namespace {

using core::GameState;

class FlowPlayTest : public GameSceneTest {
 protected:
  static void Put(core::Card* card, int stack) {
    core::ShareData::MoveToStack(card, &GameHarness::StackAt(stack), core::ShareData::OPTION_NO_RECORD, false);
  }
  static engine::Vec2 Centre(const core::Card& c) { return c.node().worldRect().center(); }
};

TEST_F(FlowPlayTest, AStockTapWhileASuitCompletingMoveFliesLetsTheSuitLeaveFirst) {
  PlayNewGame();
  app::SettingManager::Instance().SetRestrictedDeal(false);
  harness->ArrangeNearWin(6);
  harness->score().Reset();
  harness->PlayWinningMove();  // the Ace flies onto King..Two
  ASSERT_TRUE(core::ShareData::currentGame->IsMovingCard());
  harness->Tap(GameHarness::ToWindow(harness->StackAt(DEAL_STACK).node().worldRect().center()));
  ASSERT_TRUE(harness->WaitIdle());
  EXPECT_EQ(harness->StackAt(FIRST_FOUNDATION + 6).GetSize(), RANKS) << "the completed suit went home";
  EXPECT_TRUE(harness->StackAt(0).IsEmpty());
  EXPECT_EQ(harness->score().GetScore(), core::Spider::SCORE_SUIT);
}

TEST_F(FlowPlayTest, ALiftedRunStaysWhereThePointerTookIt) {
  PlayNewGame();
  core::Card* card = harness->StackAt(3).GetTopCard();
  const engine::Vec2 grab = GameHarness::GrabPoint(*card);
  const engine::Vec2 start = Centre(*card);
  harness->events().QueuePointerDown(grab);
  harness->Frame();
  // small steps, as a mouse makes them, past the drag threshold
  constexpr int STEPS = 12;
  constexpr float STEP = 3.f;
  for (int i = 1; i <= STEPS; ++i) {
    harness->events().QueuePointerMove(grab + engine::Vec2{STEP * float(i), STEP * float(i)});
    harness->Frame();
  }
  ASSERT_TRUE(harness->controller().PressedCard());
  const engine::Vec2 moved = Centre(*card) - start;
  // window y grows downwards, the table's upwards
  EXPECT_NEAR(moved.x, STEP * STEPS, 0.5f);
  EXPECT_NEAR(moved.y, -STEP * STEPS, 0.5f);
  harness->events().QueuePointerUp(grab + engine::Vec2{STEP * STEPS, STEP * STEPS});
  harness->Frame();
}

TEST_F(FlowPlayTest, ADropGoesToTheColumnUnderThePointerBeforeAnEmptyNeighbour) {
  PlayNewGame();
  harness->ArrangeNearWin(6);
  // Column 3 empty, a lone Two on column 4, the Ace on column 1.
  core::Stack& run = harness->StackAt(0);
  core::Card* two = run.GetTopCard();
  Put(two, 4);
  while (!run.IsEmpty()) Put(run.GetTopCard(), DEAL_STACK);
  core::ShareData::UpdateStackSpacing(true);
  harness->Frame();
  core::Card* ace = harness->StackAt(1).GetTopCard();
  ASSERT_EQ(ace->Rank(), 1);
  ASSERT_EQ(two->Rank(), 2);

  // The pointer ends just inside column 4's left edge: the Ace then overlaps column 3's slot too.
  const engine::Rect onto = two->node().worldRect();
  const engine::Vec2 grab = GameHarness::GrabPoint(*ace);
  const engine::Vec2 worldGrab = GameHarness::ToWindow(grab);  // the same flip both ways
  const engine::Vec2 delta{onto.xMin() + 4.f - worldGrab.x, onto.center().y - Centre(*ace).y};
  harness->Drag(grab, {grab.x + delta.x, grab.y - delta.y});
  ASSERT_TRUE(harness->WaitIdle());
  EXPECT_EQ(ace->GetStackId(), 4);
  EXPECT_TRUE(harness->StackAt(3).IsEmpty());
}

TEST_F(FlowPlayTest, WhileAScreenCoversTheTableGameTimeStandsStill) {
  PlayNewGame();
  harness->controller().StartTimer();
  harness->Run(2.0);
  // Each screen a player can open over a running game; the options open over the home screen,
  // which they hide, so the hold passes from one to the other.
  const std::vector<std::vector<std::string_view>> covers = {
      {"UIPause"}, {"UIHome"}, {"UIOption"}, {"UIStatistics"}, {"UITheme"}, {"UIDaily"}, {"UIHome", "UIOption"}};
  for (const auto& views : covers) {
    SCOPED_TRACE(views.back());
    const int64_t before = harness->score().GetTime();
    ASSERT_GE(before, 1);
    for (std::string_view name : views) ASSERT_NE(harness->ui().Show(name), nullptr);
    harness->Run(20.0);
    EXPECT_EQ(harness->score().GetTime(), before);
    for (std::string_view name : views) harness->ui().GetUIViewByName(name)->Hide();
    harness->Run(1.0);  // closed by now
    EXPECT_LE(harness->score().GetTime(), before + 1);
    harness->Run(3.0);
    EXPECT_GE(harness->score().GetTime(), before + 3);
    EXPECT_TRUE(harness->controller().IsClockRunning());
  }
}

}  // namespace
}  // namespace flowtest
