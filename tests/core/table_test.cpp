// Cards and stacks: the pile queries, faces, save codes, clips, and the fan layout.
#include <tuple>

#include "core/table/ui_card_anim_callback.h"
#include "core_fixture.h"
#include "engine/anim/clip.h"

namespace coretest {
namespace {

using Dir = Stack::SpacingDirection;

class TableTest : public CoreFixture {};

// Piles are listed bottom card first, and the size counts from the run start to the top: in the
// third case cards 1 and 2 are the run, so start is 1 and size is 3 - 1 = 2. A lone face-down card
// still counts as a run of one.
TEST_F(TableTest, RunStartAndOrderedSizeFollowSuitRankAndFace) {
  struct Case {
    const char* name;
    std::vector<Want> pile;
    int start, size;
  };
  const std::vector<Case> cases = {
      {"single face-up card", {{5, H}}, 0, 1},
      {"single face-down card", {Down(5, H)}, 0, 1},
      {"stops above a face-down card", {Down(12, S), {11, S}, {10, S}}, 1, 2},
      {"a suit change breaks the run", {{9, H}, {8, S}}, 1, 1},
      {"a rank gap breaks the run", {{9, S}, {7, S}}, 1, 1},
      {"whole pile", {{4, D}, {3, D}, {2, D}}, 0, 3},
  };
  for (const Case& c : cases) {
    Arrange({{0, c.pile}});
    EXPECT_EQ(St(0)->GetOrderedRunStart(), c.start) << c.name;
    EXPECT_EQ(St(0)->GetOrderedCardSize(), c.size) << c.name;
  }
  // On an empty pile the start is 0 although no card has that index, so a caller has to look at
  // the size before using it.
  Arrange({{0, {}}});
  EXPECT_EQ(St(0)->GetOrderedRunStart(), 0);
  EXPECT_EQ(St(0)->GetOrderedCardSize(), 0);
}

TEST_F(TableTest, IndexQueriesOutOfRangeGiveNothing) {
  // Both cards of stack 0 lie face down, so the search for the first face-up card has nothing to
  // find and gives -1, not 0, which is a real index.
  Arrange({{0, {Down(9, S), Down(8, S)}}, {1, {{3, H}}}});
  Stack* s = St(0);
  EXPECT_EQ(s->GetCard(s->GetSize()), nullptr);
  EXPECT_EQ(s->GetCard(-1), nullptr);
  EXPECT_EQ(s->GetCardFromTop(-1), nullptr);
  EXPECT_EQ(s->GetCardFromTop(2), nullptr);
  EXPECT_EQ(s->GetCardFromTop(0), s->GetTopCard());
  EXPECT_EQ(s->GetFirstUpCardPos(), -1);
  Card* loose = Top(1);
  loose->RemoveFromCurrentStack();
  EXPECT_EQ(loose->GetStackId(), -1);
  EXPECT_EQ(loose->GetIndexOnStack(), -1);
}

TEST_F(TableTest, PlacementTestNeedsFaceUpCardsAndTheRules) {
  // Every refusal has one cause. The 9♥ would suit the 8♥ by rank and suit, so its face alone
  // decides; stack 10 is as empty as stack 0, so its role decides; the 8♦ would fit both targets
  // if it were face up.
  Arrange({{0, {}}, {1, {{9, S}}}, {2, {Down(9, H)}}, {3, {{8, H}}}, {4, {Down(8, D)}}, {10, {}}});
  Card* up = Top(3);
  Card* down = Top(4);
  EXPECT_TRUE(up->Test(St(0))) << "an empty column takes any face-up card";
  EXPECT_TRUE(up->Test(St(1))) << "any suit one rank higher";
  EXPECT_FALSE(up->Test(St(2))) << "never onto a face-down card";
  EXPECT_FALSE(up->Test(St(10))) << "foundations take nothing from the player";
  EXPECT_FALSE(down->Test(St(0)));
  EXPECT_FALSE(down->Test(St(1)));
}

TEST_F(TableTest, FlipWithAnimTwiceRestoresTheScoreAndRecordsOneFlip) {
  Arrange({{0, {{9, S}, Down(4, H)}}});
  // The flip is attached to the latest move record, so one is put there first; the count must
  // still be 1 at the end.
  records().Add({Top(0)});
  Card* c = Top(0);
  c->FlipWithAnim();
  EXPECT_TRUE(c->IsUp());
  EXPECT_EQ(c->GetState(), Card::State::Flip);
  EXPECT_EQ(score().GetScore(), Spider::SCORE_FLIP);
  // No frame runs between the two flips, so the second arrives while the first is still showing.
  // It takes the points back, and the record keeps the card listed once.
  c->FlipWithAnim();
  EXPECT_FALSE(c->IsUp());
  EXPECT_EQ(score().GetScore(), 0);
  ASSERT_EQ(records().Count(), 1u);
  EXPECT_EQ(records().Records().back().GetFlips(), std::vector<Card*>{c});
}

TEST_F(TableTest, FlipClipShowsTheBackUntilHalfWayAndEndsIdle) {
  Arrange({{0, {Down(4, H)}}});
  Card* c = Top(0);
  c->SetFace(true, true);
  EXPECT_EQ(c->GetState(), Card::State::Flip);
  // The card already counts as face up here, but its images change during the clip, so one frame
  // in the back is still the visible side.
  Frame();
  EXPECT_TRUE(c->cardBackImage->node().activeSelf()) << "edge-on first";
  EXPECT_TRUE(c->GetAnimation()->IsPlaying(Card::SHOW_CLIP));
  Run(Card::SHOW_CLIP_LENGTH + FRAME);
  EXPECT_TRUE(c->IsIdel());
  EXPECT_FALSE(c->cardBackImage->node().activeSelf());
  EXPECT_TRUE(c->cardFrontImage->node().activeSelf());
  EXPECT_NEAR(c->GetAnimation()->node().localScale().x, 1.f, 1e-4);
  // A face set without animation while a flip is still showing is what stays.
  c->SetFace(false, false);
  c->SetFace(true, true);
  Frame();
  // This overrides a flip that has played for one frame. Running a full clip length afterwards
  // shows that the old flip cannot bring the front image back when its time is up.
  c->SetFace(false, false);
  Run(Card::SHOW_CLIP_LENGTH + FRAME);
  EXPECT_TRUE(c->IsIdel());
  EXPECT_TRUE(c->cardBackImage->node().activeSelf());
  EXPECT_FALSE(c->cardFrontImage->node().activeSelf());
}

TEST_F(TableTest, ShakeEndsIdleAndStopShakePutsTheCardBack) {
  Arrange({{0, {{4, H}}}});
  Card* c = Top(0);
  c->Shake();
  EXPECT_EQ(c->GetState(), Card::State::Shake);
  Run(Card::SHAKE_CLIP_LENGTH * 0.25);
  EXPECT_NE(c->GetAnimation()->node().localPosition().x, 0.f) << "it swings";
  Run(Card::SHAKE_CLIP_LENGTH);
  EXPECT_TRUE(c->IsIdel());
  EXPECT_FLOAT_EQ(c->GetAnimation()->node().localPosition().x, 0.f);
  c->Shake();
  Run(Card::SHAKE_CLIP_LENGTH * 0.25);
  // Nothing runs between this call and the checks, so StopShake itself has to stop the clip, reset
  // the state and move the node back to x = 0 from mid-swing.
  c->StopShake();
  EXPECT_TRUE(c->IsIdel());
  EXPECT_FALSE(c->GetAnimation()->IsPlaying());
  EXPECT_FLOAT_EQ(c->GetAnimation()->node().localPosition().x, 0.f);
}

TEST_F(TableTest, SaveCodesRoundTrip) {
  Arrange({{0, {{4, H}, Down(3, H)}}});
  Card* up = St(0)->GetCard(0);
  Card* down = St(0)->GetCard(1);
  EXPECT_EQ(up->GetSaveState(), Card::saveFaceUp);
  EXPECT_EQ(down->GetSaveState(), Card::saveFaceDown);
  up->Load(Card::saveHidden);
  EXPECT_EQ(up->GetSaveState(), Card::saveHidden);
  up->Load(7);  // unknown: nothing changes
  EXPECT_EQ(up->GetSaveState(), Card::saveHidden);
  // Loading a visible code has to switch the node on again, since the card was hidden by the
  // earlier load.
  up->Load(Card::saveFaceDown);
  EXPECT_FALSE(up->IsUp());
  EXPECT_TRUE(up->node().activeSelf());
}

TEST_F(TableTest, StackLoadLaysOutAnOrdinaryPileAndKeepsAWonGameHidden) {
  std::map<int, std::vector<Want>> won;
  // Suits cycle through 1 to 4, so foundation 4 starts again with suit 1. Every foundation gets a
  // full run, which the win test further down relies on.
  for (int f = 0; f < Spider::FOUNDATION_COUNT; ++f) won[Spider::FIRST_FOUNDATION + f] = Run13(1 + f % 4);
  Arrange(won);
  const std::vector<int> ids = St(Spider::FIRST_FOUNDATION)->GetSaveData();
  // The pile is emptied before its ids are loaded into the column, so that no card belongs to two
  // stacks at once.
  St(Spider::FIRST_FOUNDATION)->Reset();
  St(0)->Load(ids);  // an ordinary game: laid out down the column
  EXPECT_EQ(St(0)->GetSaveData(), ids);
  EXPECT_FLOAT_EQ(Top(0)->node().localPosition().y, -12 * St(0)->spacing);
  // The run goes back to its foundation because the win test needs all of them complete. From then
  // on Load takes its other path.
  St(Spider::FIRST_FOUNDATION)->Load(St(0)->GetSaveData());
  St(0)->Reset();
  logic().TestIfWon();
  ASSERT_TRUE(logic().IsWin());
  for (int id : ids) {
    // Showing the cards at y = 0 first makes the checks below meaningful: hidden cards can then
    // only be the work of Load, and an unchanged y means that no layout took place.
    ShareData::cards[size_t(id)]->node().SetActive(true);
    ShareData::cards[size_t(id)]->SetPosition(0, 0, 0);
  }
  St(0)->Load(ids);
  for (int id : ids) {
    EXPECT_FALSE(ShareData::cards[size_t(id)]->node().activeSelf());
    EXPECT_FLOAT_EQ(ShareData::cards[size_t(id)]->node().localPosition().y, 0.f) << "not laid out";
  }
}

// ---- fan layout ----------------------------------------------------------------------------

TEST_F(TableTest, CompressionShrinksFaceDownThenUnorderedThenRunSteps) {
  // 20 face-down cards under 6 face-up ones of alternating suits; the maximum is set so the pile
  // fits exactly at each step of the sequence, which must then be the stored result.
  std::vector<Want> pile;
  for (int i = 0; i < 20; ++i) pile.push_back(Down(1 + i % 13, 1 + i % 4));
  for (int r : {9, 8, 7, 6, 5, 4}) pile.push_back({r, r % 2 ? H : S});  // alternating: a run of one
  Arrange({{0, pile}});
  Stack* s = St(0);
  ASSERT_EQ(Stack::defaultSpacing, 35.f);
  // Each entry holds the run, unordered and face-down steps. This pile has 20 face-down steps, 4
  // unordered ones and 1 run step, so the first entry adds up to 20*12 + 4*35 + 35 = 415 and the
  // second to 20*8 + 4*35 + 35 = 335.
  const std::vector<std::tuple<float, float, float>> sequence = {
      {35, 35, 12}, {35, 35, 8}, {35, 30, 4}, {35, 25, 4}, {35, 20, 4}, {35, 15, 4},
      {35, 10, 4},  {30, 5, 4},  {25, 5, 4},  {20, 5, 4},  {15, 5, 4}};
  for (auto [r, u, f] : sequence) {
    s->ApplyDefaultSpacing();
    // The limit equals the fan length of this entry exactly, so an exact fit must count as
    // fitting, while all earlier, longer entries must be rejected.
    s->spacingMax = s->GetFanLength(r, u, f);
    s->UpdateSpacing(true);
    EXPECT_EQ(std::make_tuple(s->spacing, s->unorderedSpacing, s->faceDownSpacing), std::make_tuple(r, u, f));
  }
  s->ApplyDefaultSpacing();
  s->spacingMax = 1.f;  // never fits: the floor is stored untested
  s->UpdateSpacing(true);
  EXPECT_EQ(std::make_tuple(s->spacing, s->unorderedSpacing, s->faceDownSpacing), std::make_tuple(10.f, 5.f, 4.f));
  // Short again: back to the defaults on the next lay-out.
  s->spacingMax = 10000.f;
  // ApplyDefaultSpacing is not called here, so UpdateSpacing has to leave the floor values by
  // itself.
  s->UpdateSpacing(true);
  EXPECT_EQ(std::make_tuple(s->spacing, s->unorderedSpacing, s->faceDownSpacing), std::make_tuple(35.f, 35.f, 12.f));
}

TEST_F(TableTest, StepsAndOverlayFollowFaceAndRunStart) {
  // 9♥ and 8♥ follow each other in suit, but the 7♠ on top breaks the run, so both count as
  // blocked. With the default steps of 12, 35 and 35 the cards stand at 0, -12, -47 and -82.
  Arrange({{0, {Down(13, S), {9, H}, {8, H}, {7, S}}}});
  Stack* s = St(0);
  ASSERT_EQ(s->GetOrderedRunStart(), 3);
  // face-down step into 9♥, unordered step into 8♥, run step into 7♠
  const float y[] = {0, -s->faceDownSpacing, -s->faceDownSpacing - s->unorderedSpacing,
                     -s->faceDownSpacing - s->unorderedSpacing - s->spacing};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(s->GetCard(i)->node().localPosition().y, y[i]) << i;
  EXPECT_FALSE(s->GetCard(0)->cardImmovable->activeSelf()) << "face down";
  EXPECT_TRUE(s->GetCard(1)->cardImmovable->activeSelf());
  EXPECT_TRUE(s->GetCard(2)->cardImmovable->activeSelf());
  EXPECT_FALSE(s->GetCard(3)->cardImmovable->activeSelf()) << "part of the top run";
}

TEST_F(TableTest, PilesOnOnePointShowOneShadow) {
  Arrange({{Spider::FIRST_MAIN + 1, {Down(3, S), Down(4, S), Down(5, S)}}});
  Stack* s = St(Spider::FIRST_MAIN + 1);
  ASSERT_EQ(s->GetSpacingDirection(), Dir::NONE);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(s->GetCard(i)->node().localPosition().y, 0.f);
    // With no spacing the cards cover each other exactly, and the bottom card alone carries the
    // shadow for the pile.
    EXPECT_EQ(s->GetCard(i)->shadow->activeSelf(), i == 0);
  }
}

TEST_F(TableTest, AnimatedAddLandsOneStepBelowTheOldTop) {
  Arrange({{0, {{9, S}, {8, H}}}, {1, {{7, C}}}});
  Stack* s = St(0);
  // Read before the move, so the landing point is compared with where the old top stood at that
  // time.
  const float oldTopY = Top(0)->node().localPosition().y;
  Card* c = Top(1);
  ShareData::MoveToStack(c, s, true);
  EXPECT_EQ(c->GetState(), Card::State::Moving);
  Run(ShareData::MOVE_DURATION + FRAME);
  EXPECT_TRUE(c->IsIdel());
  // Run and unordered steps are both 35 while a pile has its default spacing, so the two cannot be
  // told apart here.
  EXPECT_FLOAT_EQ(c->node().localPosition().y, oldTopY - s->unorderedSpacing);
}

TEST_F(TableTest, ARestoredLongPileFitsThoughItsCardsStandWhereTheyWere) {
  // Stale positions after a reload must not make a long pile skip compression.
  std::vector<Want> pile;
  for (int i = 0; i < 5; ++i) pile.push_back(Down(1 + i, C));
  // Alternating suits keep the top run at one card. At default spacing the last card would stand
  // 5*12 + 20*35 = 760 below the first.
  for (int i = 0; i < 21; ++i) pile.push_back({13 - i % 13, i % 2 ? S : H});
  Arrange({{2, pile}});
  Stack* s = St(2);
  const std::vector<int> ids = s->GetSaveData();
  // With every card at 0, a length measured from current positions would come out as nothing and
  // the pile would seem to fit.
  for (Card* c : s->cards) c->SetPosition(0, 0, 0);  // where a reload finds them
  s->Load(ids);
  EXPECT_LT(s->unorderedSpacing, Stack::defaultSpacing);
  // Positions are card centres, so half a card height is added to reach the lower edge of the last
  // card, which must stay within the limit.
  EXPECT_LE(std::fabs(Top(2)->node().localPosition().y) + float(Card::height / 2), s->spacingMax);
}

}  // namespace
}  // namespace coretest
