// The board controller under scripted pointer input through the engine's event system.
#include "core_fixture.h"

namespace coretest {
namespace {

using Sound = core::CoreSound;

// Boards for the pointer tests are closed positions: the columns a case names are the only ones
// that can give or take cards, so a tap has no target the case did not put there.
class ControllerTest : public CoreFixture {
 public:
  // Every tableau column not named gets a blocker, so no other target exists.
  void Board(std::map<int, std::vector<Want>> p, bool stock = true) {
    // A column counts as named even when its list is empty, so {0, {}} leaves column 0 bare.
    // Others get one face-down club of rank 1 + id, such as the 4 of clubs on column 3.
    for (int id = 0; id <= 9; ++id)
      if (!p.count(id)) p[id] = {Blocker(id)};
    Arrange(p);
    // This has to follow Arrange, which puts every unused card on the deal stack that FillStock
    // draws from.
    if (stock) FillStock(Spider::LAST_MAIN);
  }
  // A snapshot of one pile, to compare before and after a gesture.
  std::vector<int> Pile(int id) { return St(id)->GetSaveData(); }
};

// All cases run in turn on one fixture and one controller, so each must end with nothing pressed,
// moving or running.
TEST_F(ControllerTest, PointerGestures) {
  struct Case {
    const char* name;
    std::map<int, std::vector<Want>> board;
    std::function<void(ControllerTest&)> gesture;
    std::function<void(ControllerTest&)> expect;
  };
  const std::vector<Case> cases = {
      {"drop on a legal stack",
       {{0, {Down(6, C), {9, H}, {8, H}}}, {3, {{10, S}}}},
       [](ControllerTest& t) { t.Drag(At(t.St(0)->GetCard(1)), At(t.Top(3))); },
       [](ControllerTest& t) {
         EXPECT_EQ(t.St(3)->GetSize(), 3);
         EXPECT_TRUE(t.Top(0)->IsUp()) << "the uncovered card turns at once";
         EXPECT_EQ(t.score().GetScore(), Spider::SCORE_FLIP);
         // Steps count moves, not cards: two cards travelled here and the step is 1.
         EXPECT_EQ(t.score().GetStep(), 1);
         EXPECT_EQ(t.sounds, std::vector<Sound>{Sound::place_card});
         EXPECT_EQ(t.Count("Game_Card_Move"), 1);
       }},
      {"drop on nothing flies back",
       {{0, {{9, H}, {8, H}}}, {3, {{10, S}}}},
       [](ControllerTest& t) { t.Drag(At(t.St(0)->GetCard(0)), {360, 200}); },
       [](ControllerTest& t) {
         EXPECT_EQ(t.St(0)->GetSize(), 2);
         // A dragged card hangs under the controller's moveCardParent, so being back under
         // cardsRoot shows the pile has it again. As the second card it lies one spacing down.
         EXPECT_EQ(t.Top(0)->node().parent(), t.St(0)->cardsRoot);
         EXPECT_FLOAT_EQ(t.Top(0)->node().localPosition().y, -t.St(0)->spacing);
         EXPECT_EQ(t.score().GetStep(), 0);
         EXPECT_TRUE(t.sounds.empty());
         EXPECT_EQ(t.records().Count(), 0u);
       }},
      {"tap goes to the best target",
       {{0, {{7, H}}}, {2, {{8, S}}}, {5, {{9, H}, {8, H}}}},
       [](ControllerTest& t) { t.Tap(At(t.Top(0))); },
       [](ControllerTest& t) {
         // The 7 of hearts fits both the 8 of spades in column 2 and the 8 of hearts in column 5.
         EXPECT_EQ(t.St(5)->GetSize(), 3) << "the same suit wins";
         EXPECT_EQ(t.score().GetStep(), 1);
         EXPECT_EQ(t.sounds, std::vector<Sound>{Sound::place_card});
       }},
      {"tap with no target shakes the run",
       {{0, {{7, H}, {6, H}}}},
       [](ControllerTest& t) {
         t.Tap(At(t.St(0)->GetCard(0)));
         // Checked inside the gesture, because Settle runs until the cards are idle and the shake
         // is over by then.
         EXPECT_EQ(t.St(0)->GetCard(0)->GetState(), Card::State::Shake);
         EXPECT_EQ(t.St(0)->GetCard(1)->GetState(), Card::State::Shake);
       },
       [](ControllerTest& t) {
         EXPECT_EQ(t.St(0)->GetSize(), 2);
         EXPECT_EQ(t.score().GetStep(), 0);
         EXPECT_EQ(t.sounds, std::vector<Sound>{Sound::card_error});
       }},
      {"press on a face-down card takes the run above it",
       {{0, {Down(12, D), Down(11, D), {7, H}, {6, H}}}, {4, {{8, C}}}},
       [](ControllerTest& t) { t.Tap(At(t.St(0)->GetCard(0))); },
       [](ControllerTest& t) {
         // The 7 and 6 of hearts join the 8 of clubs, which makes three; the two diamonds stay
         // behind.
         EXPECT_EQ(t.St(4)->GetSize(), 3);
         EXPECT_EQ(t.St(0)->GetSize(), 2);
       }},
      {"press on a face-down card under no run does nothing",
       {{0, {Down(12, D), {7, H}, {6, S}}}, {4, {{8, C}}}},
       [](ControllerTest& t) { t.Tap(At(t.St(0)->GetCard(0))); },
       [](ControllerTest& t) {
         // The 7 of hearts and 6 of spades differ in suit, so they are no run to pick up.
         EXPECT_EQ(t.St(0)->GetSize(), 3);
         EXPECT_TRUE(t.sounds.empty()) << "not even a shake";
       }},
      {"press while the board is busy does nothing",
       {{0, {{7, H}}}, {4, {{8, C}}}},
       [](ControllerTest& t) {
         t.game().SetAutoPlay(true);
         t.Tap(At(t.Top(0)));
         // The stock is tried as well as a column, since a busy board must refuse both.
         t.Tap(At(t.Top(Spider::LAST_MAIN)));
         t.game().SetAutoPlay(false);
       },
       [](ControllerTest& t) {
         EXPECT_EQ(t.St(0)->GetSize(), 1);
         EXPECT_EQ(t.St(Spider::LAST_MAIN)->GetSize(), 10);
         EXPECT_TRUE(t.sounds.empty());
         EXPECT_TRUE(t.Top(0)->IsIdel());
       }},
      {"stock press deals a row and counts a step",
       {{0, {{7, H}}}},
       [](ControllerTest& t) { t.Tap(At(t.Top(Spider::LAST_MAIN))); },
       [](ControllerTest& t) {
         // Ten cards go out, one to each of the ten columns, so column 0 grows from one card to
         // two.
         EXPECT_TRUE(t.St(Spider::LAST_MAIN)->IsEmpty());
         EXPECT_EQ(t.St(0)->GetSize(), 2);
         EXPECT_EQ(t.score().GetStep(), 1);
         EXPECT_EQ(t.sounds.front(), Sound::new_deal);
       }},
      {"restricted deal with an empty column posts the tip",
       {{0, {}}},
       [](ControllerTest& t) {
         // The installed hook reads this member at each call, so it takes effect without
         // installing the hooks again.
         t.restrictedDeal = true;
         t.Tap(At(t.Top(Spider::LAST_MAIN)));
       },
       [](ControllerTest& t) {
         EXPECT_EQ(t.Count("UI_RestrictedDeal_Tip"), 1);
         EXPECT_EQ(t.St(Spider::LAST_MAIN)->GetSize(), 10);
         EXPECT_EQ(t.score().GetStep(), 0);
         EXPECT_TRUE(t.sounds.empty());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case may have switched this on, and it would carry over into the next one.
    restrictedDeal = false;
    Board(c.board);
    // Arrange clears the recorded posts but not the sounds.
    sounds.clear();
    c.gesture(*this);
    Settle();
    c.expect(*this);
    EXPECT_FALSE(controller->PressedCard()) << "every release clears the press";
    EXPECT_TRUE(moving().IsEmpty());
  }
}

TEST_F(ControllerTest, ADragThatBeganOnNoCardChangesNothing) {
  Board({{0, {{7, H}}}, {4, {{8, C}}}});
  const auto before = Pile(0);
  // The release is over an 8 of clubs that would take the 7 of hearts, so only the empty starting
  // point keeps the board unchanged.
  Drag({360, 150}, At(Top(4)));
  Settle();
  EXPECT_EQ(Pile(0), before);
  EXPECT_EQ(score().GetStep(), 0);
  EXPECT_EQ(records().Count(), 0u);
}

TEST_F(ControllerTest, DraggedCardsFollowThePointerAndStayPutWhenAnotherMoveLands) {
  Board({{0, {{7, H}}}, {2, {{8, H}}}, {5, {{9, D}, {8, D}}}, {6, {{9, C}}}});
  Tap(At(Top(0)));  // 7♥ flies to the 8♥
  // The tapped card must still be in flight, or its landing could not disturb the drag that starts
  // now.
  ASSERT_EQ(Top(2)->GetState(), Card::State::Moving);
  const engine::Vec2 from = At(St(5)->GetCard(1));
  PointerDown(from);
  // Four small moves, (48, -40) in total, carry the press past the drag threshold.
  for (int i = 1; i <= 4; ++i) {
    events.QueuePointerMove(Win(from + engine::Vec2{float(12 * i), float(-10 * i)}));
    Frame();
  }
  Card* dragged = St(5)->GetCard(1);
  ASSERT_EQ(dragged->node().parent(), controller->moveCardParent());
  // Measured once the drag is under way, so the checks below compare only the further travel of
  // (30, 25).
  const engine::Vec2 held = At(dragged);
  events.QueuePointerMove(Win(from + engine::Vec2{48 + 30, -40 + 25}));
  Frame();
  EXPECT_NEAR(At(dragged).x, held.x + 30, 0.5) << "follows the pointer";
  EXPECT_NEAR(At(dragged).y, held.y + 25, 0.5);
  Run(ShareData::MOVE_DURATION + 2 * FRAME);  // the tap move lands and re-lays out every pile
  ASSERT_EQ(St(2)->GetSize(), 2);
  // In its pile this second card would sit one spacing down; under the drag parent its local y is
  // 0.
  EXPECT_FLOAT_EQ(dragged->node().localPosition().y, 0.f) << "not pulled back into its pile";
  EXPECT_NEAR(At(dragged).x, held.x + 30, 0.5);
  PointerUp(At(Top(6)));
  Settle();
  EXPECT_EQ(St(6)->GetTopCard(), dragged);
}

TEST_F(ControllerTest, CardsWithoutAStackAreNeverPickedUp) {
  Board({{0, {{7, H}}}, {4, {{8, C}}}});
  Card* loose = Top(0);
  // The card can still be pressed on the table but belongs to no stack, while column 4 offers a
  // legal target for it.
  loose->RemoveFromCurrentStack();
  Tap(At(loose));
  Settle();
  EXPECT_EQ(St(4)->GetSize(), 1);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(ControllerTest, ClockCountsWholeSecondsWhileRunning) {
  controller->StartTimer();
  Run(2.5);
  // Two full seconds fit into 2.5, and the half second left over is not counted.
  EXPECT_EQ(score().GetTime(), 2);
  controller->StopTimer();
  Run(2.0);
  EXPECT_EQ(score().GetTime(), 2);
  controller->StartTimer();
  scene.Step(5.0);  // one long frame counts one second
  EXPECT_EQ(score().GetTime(), 3);
  EXPECT_TRUE(scene.IsAnythingDue()) << "the next tick is due without input";
}

TEST_F(ControllerTest, RotationLaysTheTableOutAgain) {
  Deal(2);
  const float portraitX = St(0)->node().localPosition().x;
  // The table size is shared static state and is set before the layout that uses it; the fixture's
  // constructor puts portrait back for the next test.
  ShareData::SetGameTableSize(ShareData::ORIENTATION_LANDSCAPE, {});
  controller->ChangeLandscapeLayout();
  EXPECT_EQ(Stack::defaultSpacing, Stack::DEFAULT_SPACING_LANDSCAPE);
  EXPECT_NE(St(0)->node().localPosition().x, portraitX);
  // The deal of 54 cards is intact: four columns of 6 and six of 5.
  for (int c = 0; c <= 9; ++c) EXPECT_EQ(St(c)->GetSize(), c < 4 ? 6 : 5);
  EXPECT_EQ(St(Spider::FIRST_MAIN)->GetSpacingDirection(), Stack::SpacingDirection::NONE);
  EXPECT_EQ(St(0)->GetSpacingDirection(), Stack::SpacingDirection::DOWN);
}

}  // namespace
}  // namespace coretest
