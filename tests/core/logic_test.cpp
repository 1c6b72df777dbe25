// Game logic, score and the move history with its layered undo.
#include "core_fixture.h"

namespace coretest {
namespace {

using core::GameState;

// Adds nothing to CoreFixture and only groups the tests. A test that needs cards sets them out
// itself, with Deal for a shuffled deal or Arrange for chosen piles, and uses Settle to let moving
// cards land before it compares whole stacks.
class LogicTest : public CoreFixture {};

TEST_F(LogicTest, ShuffleKeepsNeighboursApartWithinTenDraws) {
  // A scripted source: records every range and answers from a list (then 0).
  std::vector<int> answers;
  std::vector<int> ranges;
  size_t next = 0;
  // The modulo keeps a scripted answer inside the range asked for. The captures are references, so
  // clearing ranges, replacing answers and setting next back to 0 starts a new script with the
  // same source.
  auto source = [&](int n) {
    ranges.push_back(n);
    return next < answers.size() ? answers[next++] % n : 0;
  };
  // Five cards; the last place is filled by the first draw, untested.
  std::vector<Card::Data> deal = {{0, 1, 1}, {1, 1, 2}, {2, 2, 3}, {3, 2, 1}, {4, 3, 5}};
  answers = {0};
  core::GameLogic::Randomize(deal, source);
  EXPECT_EQ(deal.back().id, 0) << "swapped into the last place";
  EXPECT_EQ(ranges.front(), 5);
  // n - 2 positions down to 1: i = 3, 2, 1, each with range i + 1 and at most ten draws
  std::vector<int> perPosition;
  // Starts at 1 because ranges[0] belongs to the draw for the last place. How many entries follow
  // depends on how often a candidate clashes, so only the upper bound and the first range, i + 1 =
  // 4 for i = 3, are checked.
  for (size_t k = 1; k < ranges.size(); ++k) perPosition.push_back(ranges[k]);
  EXPECT_LE(perPosition.size(), 3u * core::GameLogic::SHUFFLE_DRAWS);
  EXPECT_EQ(perPosition.front(), 4);

  // Every candidate shares a suit: ten draws, and the tenth stands.
  std::vector<Card::Data> same = {{0, 1, 1}, {1, 1, 2}, {2, 1, 3}};
  ranges.clear();
  answers = {2};  // first draw: keep the last place
  next = 0;
  core::GameLogic::Randomize(same, source);
  EXPECT_EQ(ranges.size(), 1u + core::GameLogic::SHUFFLE_DRAWS) << "one for the last place, ten for i = 1";
  // Element 0 is never tested: a two-card deal draws once.
  std::vector<Card::Data> two = {{0, 1, 1}, {1, 1, 1}};
  ranges.clear();
  // next still stands at 1, past the single scripted answer, so this draw gets 0.
  core::GameLogic::Randomize(two, source);
  EXPECT_EQ(ranges.size(), 1u);
}

TEST_F(LogicTest, ShuffledDealIsOneOfEachCardAndAvoidsNeighbours) {
  Deal(4);
  const std::vector<int> ids = logic().GetRandomCardIds();
  EXPECT_TRUE(core::IsFullDeal(ids));
  // A neighbouring pair counts once even if it matches in both rank and colour. The result need
  // not be 0: the tenth draw stands even when it clashes, and element 0 is never tested. Hence a
  // small bound and no exact number.
  int clashes = 0;
  const auto& d = logic().GetDeal();
  for (size_t i = 1; i < d.size(); ++i) clashes += d[i].rank == d[i - 1].rank || d[i].color == d[i - 1].color;
  EXPECT_LT(clashes, 5);
}

TEST_F(LogicTest, NewGameIsRefusedWhileTheBoardIsBusy) {
  Deal(1);
  game().SetAutoPlay(true);
  const auto dealBefore = logic().GetRandomCardIds();
  // Asks for a Daily game while the running one is Normal, so an accepted call would show in the
  // type as well as in the card order.
  logic().NewGame(core::GameType::Daily, engine::WallClock::Now());
  EXPECT_EQ(logic().GetGameType(), core::GameType::Normal);
  EXPECT_EQ(logic().GetRandomCardIds(), dealBefore);
  game().SetAutoPlay(false);
}

TEST_F(LogicTest, ReplayOnlyFromPlayingOrComplete) {
  logic().ReplayGame();  // UnStart: nothing
  EXPECT_EQ(St(Spider::FIRST_MAIN)->GetSize(), 0);
  Deal(2);
  const auto deal = logic().GetRandomCardIds();
  // Leaves a record behind, so the empty history checked after the replay is the result of a
  // reset.
  ShareData::MoveToStack(Top(0), St(1), false);
  logic().ReplayGame();
  EXPECT_TRUE(game().IsUpdateGamePlay());
  Settle();
  EXPECT_EQ(logic().GetRandomCardIds(), deal);
  EXPECT_EQ(records().Count(), 0u);
  EXPECT_EQ(score().GetStep(), 0);
}

TEST_F(LogicTest, WinEndsTheGameOnceAndHidesTheCards) {
  std::map<int, std::vector<Want>> p;
  // 1 + f % 4 gives the suits 1, 2, 3, 4, 1, 2, 3, 4: two full runs of each suit, as in a finished
  // four-suit game.
  for (int f = 0; f < 8; ++f) p[Spider::FIRST_FOUNDATION + f] = Run13(1 + f % 4);
  Arrange(p);
  // One record must exist for the Count() of 0 below to show that winning clears the history.
  records().Add({Top(Spider::FIRST_FOUNDATION)});
  logic().TestIfWon();
  EXPECT_TRUE(logic().IsWin());
  EXPECT_EQ(logic().GetGameState(), GameState::Complete);
  EXPECT_EQ(core::GameSaveHelper::GetGameState(), int(GameState::Complete));
  EXPECT_EQ(records().Count(), 0u);
  for (Card* c : ShareData::cards) EXPECT_FALSE(c->node().activeSelf());
  posts.clear();
  logic().TestIfWon();  // already won: back to Playing, announced
  EXPECT_EQ(logic().GetGameState(), GameState::Playing);
  EXPECT_EQ(Count("Game_StateChange"), 1);
}

TEST_F(LogicTest, UndoCostNeverTakesTheScoreBelowZero) {
  // Each pair is the score before and after one undo. The cost is 5 with a floor of 0, so 12
  // becomes 7 but 3 becomes 0. The undo is itself a step, so the count goes from 4 to 5.
  for (auto [before, after] : std::vector<std::pair<int, int>>{{3, 0}, {5, 0}, {12, 7}}) {
    score().Init(before, 4, 0);
    score().Undo();
    EXPECT_EQ(score().GetScore(), after) << before;
    EXPECT_EQ(score().GetStep(), 5);
  }
  // The third argument is the time in seconds: 3725 = 3600 + 2 * 60 + 5.
  score().Init(0, 0, 3725);
  EXPECT_EQ(score().TimeString(), "01:02:05");
}

// ---- history -------------------------------------------------------------------------------

TEST_F(LogicTest, OneUndoTakesBackFlipSuitAndMoveInLayers) {
  // 2♥ and A♥ on column 1 complete the hearts on column 0 and uncover 5♣ there.
  std::vector<Want> col0 = Run13(H, 13, 3);
  Arrange({{0, col0}, {1, {Down(5, C), {2, H}, {1, H}}}, {2, {{9, S}}}});
  // Takes the part of the game flow that reacts to a finished move. TestAfterMove is what finds
  // the completed suit and sends it to a foundation; without this listener the thirteen hearts
  // would stay on column 0.
  core::EventManager::Instance().AddListener(core::MsgType::Game_Card_Move,
                                             [&](const core::EventManager::Message&) { game().TestAfterMove(); });
  const auto stacksBefore = [&] {
    std::vector<std::vector<int>> v;
    for (Stack* s : ShareData::stacks) v.push_back(s->GetSaveData());
    return v;
  }();
  // The pointers are fetched before the move, bottom card first, because positions 1 and 2 of
  // column 1 are gone once the cards have left.
  const std::vector<Card*> moved = {St(1)->GetCard(1), St(1)->GetCard(2)};
  ShareData::MoveToStack(moved, St(0), true);
  St(1)->FlipTopCardUp();  // as a drop does
  Settle();
  ASSERT_EQ(St(Spider::FIRST_FOUNDATION)->GetSize(), 13);
  EXPECT_EQ(score().GetScore(), Spider::SCORE_SUIT + Spider::SCORE_FLIP);
  ASSERT_EQ(records().Count(), 1u);
  const auto& r = records().Records().back();
  // Layer 0 is the newest part of a record, here the suit's flight to the foundation. Undo starts
  // there, since the two hearts can only go back to column 1 after the suit has returned to column
  // 0.
  EXPECT_EQ(r.GetOrders().front(), 0);
  EXPECT_EQ(r.GetOrders().back(), 1) << "the player's move is the older layer";
  EXPECT_EQ(r.GetFlips().size(), 1u);

  int deliveries = 0;
  core::EventManager::Instance().AddListener(core::MsgType::Game_Undo,
                                             [&](const core::EventManager::Message&) { ++deliveries; });
  ASSERT_TRUE(records().Undo());
  EXPECT_EQ(deliveries, 3) << "two layers and a last delivery";
  EXPECT_EQ(records().Count(), 0u);
  EXPECT_FALSE(St(1)->GetCard(0)->IsUp()) << "the uncovered card is face down again";
  Settle();
  std::vector<std::vector<int>> after;
  for (Stack* s : ShareData::stacks) after.push_back(s->GetSaveData());
  EXPECT_EQ(after, stacksBefore);
  EXPECT_EQ(score().GetScore(), 0);
  EXPECT_FALSE(records().Undo()) << "nothing left";
}

TEST_F(LogicTest, UndoingAStockDealPutsTheRowBackFaceDownWithoutAnimation) {
  Deal(1);
  // A copy, not a reference: dealing the row empties the pile, and the order is compared with this
  // list after the undo. No Settle stands between the undo and the checks, so a card still flying
  // back would fail them.
  const std::vector<Card*> pile = St(Spider::LAST_MAIN)->cards;
  ASSERT_EQ(game().MainStackTouch(), 1);
  Settle();
  ASSERT_TRUE(records().Undo());
  EXPECT_EQ(St(Spider::LAST_MAIN)->cards, pile) << "back at once, in their order";
  for (Card* c : pile) {
    EXPECT_FALSE(c->IsUp());
    EXPECT_TRUE(c->IsIdel());
  }
  for (int c = 0; c <= 9; ++c) EXPECT_EQ(St(c)->GetSize(), c < 4 ? 6 : 5);
}

TEST_F(LogicTest, HistoryRoundTripsAndRefusesDamagedLists) {
  Arrange({{0, {{9, S}}}, {1, {Down(4, D), {8, H}}}, {2, {{7, C}}}});
  ShareData::MoveToStack(Top(1), St(0), false);
  records().AddFlip(Top(1));
  // The move above opened the record and AddFlip joined it. This adds the 7♣ with its origin as
  // the new layer 0 and pushes the 8♥ move to layer 1, which gives the orders {0, 1}. The next
  // MoveToStack opens the second record.
  records().AddToLastEntry(Top(2), St(2));
  ShareData::MoveToStack(Top(2), St(0), false);
  const auto saved = records().GetSaveData();
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0].orders, (std::vector<int>{0, 1}));
  ASSERT_TRUE(records().Load(saved));
  EXPECT_EQ(records().GetSaveData(), saved);

  struct Case {
    const char* name;
    std::function<void(core::RecordSaveData&)> damage;
  };
  const std::vector<Case> cases = {
      {"card out of range", [](auto& d) { d.cards[0] = 104; }},
      {"stack out of range", [](auto& d) { d.origins[0] = -1; }},
      {"origins shorter", [](auto& d) { d.origins.pop_back(); }},
      {"orders shorter", [](auto& d) { d.orders.pop_back(); }},
      {"flip out of range", [](auto& d) { d.flips = {300}; }},
  };
  for (const Case& c : cases) {
    auto bad = saved;
    c.damage(bad[0]);
    EXPECT_FALSE(records().Load(bad)) << c.name;
    // A refused Load leaves an empty history; the entries of the earlier good load do not survive
    // it.
    EXPECT_EQ(records().Count(), 0u) << c.name;
  }
  // A single bad id empties the whole result. Valid ids run from 0 to 103, so 104 is the first one
  // past the end.
  EXPECT_TRUE(core::GameLogic::CardIdsToData({1, 2, 104}).empty());
  EXPECT_TRUE(core::GameLogic::CardIdsToData({}).empty());
}

TEST_F(LogicTest, UndoTurnsBackOnlyFlipsThatAreStillUp) {
  // A restored history may name a face-down card as turned up: it stays down, unscored.
  Arrange({{0, {{9, S}}}, {1, {Down(4, D), {8, H}}}});
  Card* down = St(1)->GetCard(0);
  Card* up = Top(1);
  // The lists are cards, origins, orders and flips: the 9♠ came from column 2 in layer 0, and both
  // cards of column 1 are named as turned up, although only the 8♥ is.
  ASSERT_TRUE(records().Load({{{Top(0)->Id()}, {2}, {0}, {up->Id(), down->Id()}}}));
  score().Init(50, 3, 0);
  ASSERT_TRUE(records().Undo());
  EXPECT_FALSE(down->IsUp());
  EXPECT_FALSE(up->IsUp()) << "a card still up is turned back";
  EXPECT_EQ(score().GetScore(), 50 - Spider::SCORE_FLIP);
  EXPECT_EQ(records().Count(), 0u);
  EXPECT_EQ(St(2)->GetSize(), 1) << "the move itself is undone";
}

TEST_F(LogicTest, HasMoreToUndoDropsAnEmptiedRecord) {
  Arrange({{0, {{9, S}}}, {1, {{8, H}}}});
  records().Add({});
  EXPECT_EQ(records().Count(), 1u);
  // This query also changes the list: it removes a newest record that holds no cards before it
  // answers.
  EXPECT_FALSE(records().HasMoreToUndo());
  EXPECT_EQ(records().Count(), 0u);
  records().AddFlip(Top(0));  // no record: nothing
  records().AddToLastEntry(Top(1), St(1));  // no record: starts one
  EXPECT_EQ(records().Count(), 1u);
}

}  // namespace
}  // namespace coretest
