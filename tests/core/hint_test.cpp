// Hints on request and when idle, and the overlays that draw them.
#include "core/play/hint.h"
#include "core/play/hint_auto.h"
#include "core/play/hint_cards.h"
#include "core_fixture.h"
#include "engine/ui/image.h"

namespace coretest {
namespace {

using core::HintCards;

// Tests lay out a small position with Board, ask the controller for a hint and read the outcome
// from the overlay objects. A requested hint is reached through GetHintCards, an idle one through
// GetAutoHintCards; both are counted under the same parent.
class HintTest : public CoreFixture {
 public:
  // The map is taken by value so the missing columns can be filled in. Every column from 0 to 9
  // that the caller leaves out gets one Blocker card, so no column is empty by accident.
  void Board(std::map<int, std::vector<Want>> p, bool stock = true) {
    for (int id = 0; id <= 9; ++id)
      if (!p.count(id)) p[id] = {Blocker(id)};
    // without a stock the spare cards wait in a foundation
    Arrange(p, stock ? Spider::FIRST_MAIN : Spider::FIRST_FOUNDATION);
    if (stock) FillStock(Spider::LAST_MAIN);
  }
  core::Hint& hint() { return *ShareData::hint; }
  core::HintAuto& idle() { return *ShareData::hintAuto; }
  HintCards* Overlay() { return controller->GetHintCards(); }
  size_t Overlays() { return controller->hintCardParent()->childCount(); }
};

TEST_F(HintTest, AMoveIsShownWithGhostCardsFlyingToTheTarget) {
  // The face-down card has index 0 in column 0, so GetCard(1) below is the nine, the bottom card
  // of the run that fits on the ten.
  Board({{0, {Down(3, C), {9, H}, {8, H}}}, {4, {{10, H}}}});
  controller->Hint();
  ASSERT_TRUE(hint().IsRunning());
  HintCards* h = Overlay();
  ASSERT_TRUE(h);
  ASSERT_EQ(h->cardsTrans->childCount(), 2u) << "a ghost for each card of the run";
  for (auto* g : h->cardsTrans->GetComponentsInChildren<engine::Graphic>(true))
    EXPECT_FALSE(g->raycastTarget) << "ghosts take no pointer hits";
  auto* ghost = h->cardsTrans->GetChild(1)->GetComponent<Card>();
  EXPECT_EQ(ghost->GetStack(), nullptr);
  EXPECT_TRUE(ghost->IsUp());
  // One card more makes the frame taller by b, the stack spacing in unscaled card units. The
  // expected y drops by b / 2 at the same time, so a frame placed by its centre grows downwards
  // and keeps its top edge.
  const float b = St(0)->GetSpacing() / Card::scale;
  EXPECT_FLOAT_EQ(h->hintTrans->sizeDelta().y, 267 + 2 * HintCards::FRAME_MARGIN + b);
  EXPECT_FLOAT_EQ(h->hintTrans->localPosition().y, (2 - b) * 0.5f);
  const engine::Vec3 start = St(0)->GetCard(1)->GetHintPosition();
  const engine::Vec3 end = St(4)->GetHintCardPosition();
  EXPECT_EQ(h->node().localPosition().y, start.y);
  // Stops one frame short of the delay, so the overlay must still be at its start. The extra
  // frames in the next run absorb rounding at the end of the flight.
  Run(HintCards::MOVE_DELAY - FRAME);
  EXPECT_EQ(h->node().localPosition().y, start.y) << "waits before it flies";
  Run(HintCards::MOVE_DURATION + 3 * FRAME);
  EXPECT_NEAR(h->node().localPosition().y, end.y, 0.01);
  EXPECT_TRUE(hint().IsRunning());
  Run(HintCards::MOVE_HOLD + FRAME);
  EXPECT_FALSE(hint().IsRunning());
  Frame();
  EXPECT_EQ(Overlays(), 0u) << "the overlay is gone after 0.8 s";
  EXPECT_EQ(St(4)->GetSize(), 1) << "a hint moves nothing";
}

TEST_F(HintTest, ASingleCardKeepsTheFrameAtItsTemplateHeight) {
  Board({{0, {Down(3, C), {9, H}}}, {4, {{10, H}}}});
  controller->Hint();
  ASSERT_TRUE(Overlay());
  EXPECT_FLOAT_EQ(Overlay()->hintTrans->sizeDelta().y, 267 + 2 * HintCards::FRAME_MARGIN);
  EXPECT_FLOAT_EQ(Overlay()->hintTrans->localPosition().y, 1.f);
}

TEST_F(HintTest, NoMovePointsAtTheStockAndAnEmptyStockShowsNothing) {
  Board({{0, {{9, H}}}});
  engine::Log::Capture log;
  controller->Hint();
  ASSERT_TRUE(Overlay());
  EXPECT_TRUE(log.Contains("hint cardAndStack == null!"));
  const engine::Vec3 at = St(Spider::LAST_MAIN)->GetHintCardPosition();
  EXPECT_EQ(Overlay()->node().localPosition().x, at.x);
  controller->Hint();  // refused while one runs
  EXPECT_EQ(Overlays(), 1u);
  Run(HintCards::STOCK_SHOW + 2 * FRAME);
  EXPECT_FALSE(hint().IsRunning());
  // With neither a move nor a stock left, the request has no target at all.
  Board({{0, {{9, H}}}}, false);
  Frame();
  controller->Hint();
  EXPECT_FALSE(hint().IsRunning()) << "nothing to show: the next request is taken at once";
  EXPECT_EQ(Overlays(), 0u);
  // and none at all outside play or while the board is busy
  Board({{0, {{9, H}}}});
  game().SetAutoPlay(true);
  controller->Hint();
  EXPECT_EQ(Overlays(), 0u);
  // Autoplay goes off again before the state changes, so the second refusal can only come from the
  // game state.
  game().SetAutoPlay(false);
  logic().SetGameState(core::GameState::UnStart);
  controller->Hint();
  EXPECT_EQ(Overlays(), 0u);
}

TEST_F(HintTest, AHiddenOverlayDoesNotEndANewerHint) {
  Board({{0, {Down(3, C), {9, H}}}, {4, {{10, H}}}});
  controller->Hint();
  HintCards* first = Overlay();
  Run(0.1);
  controller->StopHint();  // a press hides it; its routine runs on
  EXPECT_FALSE(first->hintTrans->activeSelf());
  Run(0.1);
  controller->Hint();
  ASSERT_NE(Overlay(), first);
  // The first overlay is now 0.1 + 0.1 + 0.65 = 0.85 s old, past its 0.8 s, while the second is
  // only 0.65 s old. The 0.2 s below take the second past its end as well.
  Run(0.65);  // the first overlay's routine has ended
  EXPECT_TRUE(hint().IsRunning()) << "only the current overlay may stop the hint";
  Run(0.2);
  EXPECT_FALSE(hint().IsRunning());
}

TEST_F(HintTest, IdleHintBlinksAfterFifteenSecondsAndRepeats) {
  autoHint = true;
  Board({{0, {Down(3, C), {9, H}}}, {4, {{10, H}}}});
  Tap({360, 150});  // a release starts the idle countdown
  ASSERT_TRUE(idle().running);
  // The two looks fall at about 14.8 s and 15.1 s, on either side of the fifteen seconds.
  Run(core::HintAuto::HINT_AUTO_TIMER - 0.2);
  EXPECT_EQ(controller->GetAutoHintCards(), nullptr);
  Run(0.3);
  HintCards* h = controller->GetAutoHintCards();
  ASSERT_TRUE(h) << "kind D: a frame over the cards in place";
  EXPECT_EQ(h->cardsTrans->childCount(), 0u);
  EXPECT_EQ(h->node().localPosition().y, St(0)->GetCard(1)->GetHintPosition().y);
  const float a0 = h->hintImage->GetColor().a;
  Run(0.5);
  EXPECT_LT(h->hintImage->GetColor().a, a0) << "it blinks";
  controller->HintAutoCards({Top(0)});  // skipped, not queued, while one shows
  EXPECT_EQ(Overlays(), 1u);
  Run(HintCards::AUTO_SHOW);
  EXPECT_EQ(controller->GetAutoHintCards(), nullptr);
  // AUTO_SHOW and the 0.5 s cancel out against the runs above, so this look comes about 30.1 s
  // after the release, just past the second blink.
  Run(core::HintAuto::HINT_AUTO_TIMER - HintCards::AUTO_SHOW - 0.5);
  EXPECT_TRUE(controller->GetAutoHintCards()) << "again fifteen seconds after the last";
  // a press stops it; a release starts the count again
  PointerDown({360, 150});
  EXPECT_FALSE(idle().running);
  EXPECT_EQ(controller->GetAutoHintCards(), nullptr);
  PointerUp({360, 150});
  // The release itself takes one frame, which the countdown has already lost.
  EXPECT_FLOAT_EQ(idle().Timer(), core::HintAuto::HINT_AUTO_TIMER - float(FRAME));
}

TEST_F(HintTest, IdleHintOnTheStockWhenNoMoveExists) {
  autoHint = true;
  Board({{0, {{9, H}}}});
  controller->StartAutoHint();
  idle().timer = 0.5f;
  // The step overshoots the timer by 1.5 s. That rest is dropped: the new countdown starts at 15,
  // not at 13.5.
  scene.Step(2.0);  // a long frame: fires in it and re-arms to exactly fifteen seconds
  EXPECT_FLOAT_EQ(idle().Timer(), core::HintAuto::HINT_AUTO_TIMER);
  HintCards* h = controller->GetAutoHintCards();
  ASSERT_TRUE(h) << "kind C";
  EXPECT_EQ(h->node().localPosition().x, St(Spider::LAST_MAIN)->GetHintCardPosition().x);
  Run(HintCards::AUTO_SHOW + 2 * FRAME);
  EXPECT_EQ(controller->GetAutoHintCards(), nullptr);
  autoHint = false;
  // Ends the countdown left from above, so that the check below depends on the setting alone.
  controller->StopAllHint();
  controller->StartAutoHint();
  EXPECT_FALSE(idle().running) << "the setting is off";
}

TEST_F(HintTest, PressesGoThroughGhostCards) {
  Board({{0, {Down(3, C), {9, H}}}, {4, {{10, H}}}, {6, {{12, D}}}});
  controller->Hint();
  // a ghost starts over the hinted card; pressing there reaches the real card below
  ASSERT_TRUE(Overlay());
  const engine::Vec2 p = At(Top(0));
  // Checked before the tap, because a press hides the overlay and a hit on the real card would
  // then prove nothing about the ghosts.
  EXPECT_EQ(events.Raycast(p)->GetComponentInParent<Card>(), Top(0));
  Tap(p);
  Settle();
  EXPECT_EQ(St(4)->GetSize(), 2) << "the real card went to its target";
}

}  // namespace
}  // namespace coretest
