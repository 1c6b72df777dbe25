// The rules base and Spider: placement, runs, the tap target, hints, the deals, completed
// suits, the win, scoring and the table layout.
#include "core_fixture.h"

namespace coretest {
namespace {

using Mode = core::CardGame::PlayMode;
using Dir3 = core::CardGame::PlayMode3;

// Adds nothing to CoreFixture. The tests set up piles with Arrange, using Blocker cards in columns
// that must offer no target, or play real deals, and then question the rules object through
// game().
class RulesTest : public CoreFixture {};

TEST_F(RulesTest, CanPlaceCardByModeDirectionAndWrap) {
  // topRank and topSuit describe the card already on column 0, rank and suit the one to be placed
  // on it. ok is the answer expected for column 0 only; an empty column must accept the card in
  // every case.
  struct Case {
    const char* name;
    int topRank, topSuit, rank, suit;
    Mode mode;
    Dir3 dir;
    bool wrap, ok;
  };
  const std::vector<Case> cases = {
      {"any suit, one lower", 9, S, 8, H, Mode::DOESNT_MATTER, Dir3::DESCENDING, false, true},
      {"two lower", 10, S, 8, H, Mode::DOESNT_MATTER, Dir3::DESCENDING, false, false},
      {"king on ace without wrap", 1, S, 13, H, Mode::DOESNT_MATTER, Dir3::DESCENDING, false, false},
      {"king on ace with wrap", 1, S, 13, H, Mode::DOESNT_MATTER, Dir3::DESCENDING, true, true},
      {"same family", 9, H, 8, H, Mode::SAME_FAMILY, Dir3::DESCENDING, false, true},
      {"other family", 9, D, 8, H, Mode::SAME_FAMILY, Dir3::DESCENDING, false, false},
      {"same colour", 9, D, 8, H, Mode::SAME_COLOR, Dir3::DESCENDING, false, true},
      {"alternating, wrap, on K spades", 13, S, 1, H, Mode::ALTERNATING_COLOR, Dir3::ASCENDING, true, true},
      {"alternating, wrap, on K clubs", 13, C, 1, H, Mode::ALTERNATING_COLOR, Dir3::ASCENDING, true, true},
      {"alternating, wrap, on K diamonds", 13, D, 1, H, Mode::ALTERNATING_COLOR, Dir3::ASCENDING, true, false},
      {"alternating, wrap, on K hearts", 13, H, 1, H, Mode::ALTERNATING_COLOR, Dir3::ASCENDING, true, false},
      {"alternating, no wrap, on K spades", 13, S, 1, H, Mode::ALTERNATING_COLOR, Dir3::ASCENDING, false, false},
      {"ascending", 4, S, 5, H, Mode::DOESNT_MATTER, Dir3::ASCENDING, false, true},
  };
  for (const Case& c : cases) {
    // Column 1 holds the card to place and column 2 is the empty target. The table is built anew
    // for each case, so no card is left over from the one before.
    Arrange({{0, {{c.topRank, c.topSuit}}}, {1, {{c.rank, c.suit}}}, {2, {}}});
    EXPECT_EQ(core::CardGame::CanPlaceCard(St(0), Top(1), c.mode, c.dir, c.wrap), c.ok) << c.name;
    EXPECT_TRUE(core::CardGame::CanPlaceCard(St(2), Top(1), c.mode, c.dir, c.wrap)) << "empty: " << c.name;
  }
}

TEST_F(RulesTest, OrderedRunsNeedFaceUpCardsAndTheMode) {
  // Positions count from the bottom: on column 0, 0 is the face-down 10♠, 1 the 9♠, 2 the 8♠ and 3
  // the 7♥. The run from position 1 fails for SAME_FAMILY only because the 7♥ follows the 8♠.
  Arrange({{0, {Down(10, S), {9, S}, {8, S}, {7, H}}}, {1, {{6, D}, {5, D}, Down(4, D)}}});
  EXPECT_TRUE(core::CardGame::IsOrderedRun(St(0), 3, Mode::SAME_FAMILY)) << "the top card alone";
  EXPECT_FALSE(core::CardGame::IsOrderedRun(St(0), 1, Mode::SAME_FAMILY));
  EXPECT_TRUE(core::CardGame::IsOrderedRun(St(0), 1, Mode::DOESNT_MATTER));
  EXPECT_FALSE(core::CardGame::IsOrderedRun(St(0), 0, Mode::DOESNT_MATTER)) << "face down in range";
  EXPECT_FALSE(core::CardGame::IsOrderedRun(St(1), 0, Mode::SAME_FAMILY)) << "face down at the top";
  // Positions before the first and after the last card count as no run, so a caller may ask with
  // an index it has not checked.
  EXPECT_FALSE(core::CardGame::IsOrderedRun(St(0), -1, Mode::SAME_FAMILY));
  EXPECT_FALSE(core::CardGame::IsOrderedRun(St(0), 4, Mode::SAME_FAMILY));
}

TEST_F(RulesTest, ConfigurationAndRoles) {
  // Stack ids are fixed by role: 0 to 9 are the columns, 10 to 17 the eight foundations and 18 to
  // 22 the five stock piles. Spider has no discard stack.
  for (int id = 0; id < Spider::STACK_COUNT; ++id) {
    EXPECT_EQ(game().FoundationStacksContain(id), id >= 10 && id <= 17) << id;
    EXPECT_EQ(game().MainStacksContain(id), id >= 18) << id;
    EXPECT_FALSE(game().DiscardStacksContain(id));
  }
  // The smallest concrete game: it fills in the pure virtual methods and names no stacks. Every
  // getter that needs a configured stack must therefore throw instead of returning something
  // usable.
  struct Bare : core::CardGame {
    void InitCardAndStack(engine::Node*) override {}
    void DealCards(int) override {}
    void SetStacks(bool) override {}
    void LoadCards(int) override {}
    Stack* DoubleTapTest(Card*) override { return nullptr; }
    bool CardTest(const Stack*, const Card*) const override { return false; }
    int OnMainStackTouch() override { return 0; }
    bool WinTest() const override { return false; }
    std::optional<core::CardAndStack> HintTest(const std::vector<Card*>&) override { return std::nullopt; }
    bool AddCardToMovementGameTest(const Card*) const override { return false; }
    int AddPointsToScore(const std::vector<Card*>&, const std::vector<int>&, const std::vector<int>&,
                         bool) const override {
      return 0;
    }
  } bare;
  // Gives back the text of a CardGameError, or an empty string if nothing was thrown, so a missing
  // exception shows up as a failed comparison. Exceptions of other types pass through.
  auto message = [](auto&& f) {
    try {
      f();
    } catch (const core::CardGameError& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  EXPECT_EQ(message([&] { bare.GetLastTableauId(); }), "No last tableau stack specified");
  EXPECT_EQ(message([&] { bare.GetMainStack(); }), "No main stack specified");
  EXPECT_EQ(message([&] { bare.GetDiscardStack(); }), "No discard stack specified");
  EXPECT_EQ(message([&] { bare.SetSuitOrder(1, 2, 5, 4); }), "Card families can be between 1 and 4");
}

TEST_F(RulesTest, EmptyColumnFallbackNeverMovesAWholePileOrUndoesARecentMove) {
  // every other column full of face-down cards so no ordinary hint exists
  std::map<int, std::vector<Want>> piles = {{0, {Down(2, C), {9, H}, {8, H}}}, {1, {{7, S}, {6, S}}}, {5, {}}};
  // The run on column 1 starts at the bottom of its pile. Moving it to column 5 would only change
  // which column is empty, so it must not be offered.
  for (int id : {2, 3, 4, 6, 7, 8, 9}) piles[id] = {Down(1, 1 + id % 4)};
  Arrange(piles);
  auto hint = game().FindMoveToEmptyStack(Mode::SAME_FAMILY);
  ASSERT_TRUE(hint);
  // The 9♥ and 8♥ lie on a face-down card, so moving them gains something: it uncovers the 2♣.
  EXPECT_EQ(hint->GetCard(), St(0)->GetCard(1)) << "the run that does not start at the bottom";
  EXPECT_EQ(hint->stackId, 5);
  // the same card left that column within the last five records (never record 0): no hint
  records().Add({Top(6)});
  // The second argument is recorded as the origin: the 9♥ counts as having left column 5, although
  // it lies on column 0. Hinting it back to column 5 would only reverse that move.
  records().Add(std::vector<Card*>{St(0)->GetCard(1)}, St(5));
  EXPECT_FALSE(game().FindMoveToEmptyStack(Mode::SAME_FAMILY));
  // There are now seven records, 0 to 6. The last five are 2 to 6, and the one for the 9♥ is
  // record 1, just out of reach.
  for (int i = 0; i < 5; ++i) records().Add({Top(6)});
  EXPECT_TRUE(game().FindMoveToEmptyStack(Mode::SAME_FAMILY)) << "six records back";
  records().Reset();
  // The same record as above, but now the only one and so record 0, which the search leaves out.
  records().Add(std::vector<Card*>{St(0)->GetCard(1)}, St(5));
  EXPECT_TRUE(game().FindMoveToEmptyStack(Mode::SAME_FAMILY)) << "record 0 is not looked at";
}

TEST_F(RulesTest, TapTargetPrefersTheLongestSameSuitRun) {
  std::map<int, std::vector<Want>> base = {{0, {{7, H}}}};
  // Lays the given piles over the base, a lone 7♥ on column 0, and fills the remaining columns
  // with blockers. Without them an unlisted column would be empty and could be chosen as the
  // target.
  auto with = [&](std::map<int, std::vector<Want>> more) {
    auto p = base;
    for (auto& [k, v] : more) p[k] = v;
    for (int id = 0; id <= 9; ++id)
      if (!p.count(id)) p[id] = {Blocker(id)};
    return p;
  };
  Arrange(with({{2, {{10, H}, {9, H}, {8, H}}}, {5, {{8, H}}}, {7, {{8, S}}}}));
  // Column 2 would make a heart run of four, column 5 only one of two, and column 7 is another
  // suit. The length of the run decides, not the order of the columns.
  EXPECT_EQ(game().DoubleTapTest(Top(0)), St(2));
  Arrange(with({{7, {{8, S}}}, {3, {{8, C}}}}));
  EXPECT_EQ(game().DoubleTapTest(Top(0)), St(7)) << "the highest other-suit column";
  Arrange(with({{4, {}}, {6, {}}}));
  // Empty columns come last: they are used only when no column ends in an eight.
  EXPECT_EQ(game().DoubleTapTest(Top(0)), St(4)) << "the first empty column";
  Arrange(with({}));
  EXPECT_EQ(game().DoubleTapTest(Top(0)), nullptr);
}

TEST_F(RulesTest, AWholePileIsHintedOnlyOntoItsOwnSuit) {
  std::map<int, std::vector<Want>> p = {{0, {{8, H}, {7, H}}}, {3, {{9, S}}}};
  for (int id = 1; id <= 9; ++id)
    if (!p.count(id)) p[id] = {Blocker(id)};
  Arrange(p);
  EXPECT_FALSE(game().HintTest()) << "9♠ is not of the pile's suit";
  // Replaces the blocker on column 6. The 9♠ stays on column 3, so the search has to pass over it
  // and go on to the 9♥.
  p[6] = {{9, H}};
  Arrange(p);
  auto hint = game().HintTest();
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->GetCard(), St(0)->GetCard(0));
  EXPECT_EQ(hint->stackId, 6);
}

TEST_F(RulesTest, HintPrefersTheSameSuitTargetAndSkipsSwaps) {
  std::map<int, std::vector<Want>> p = {{0, {Down(2, C), {6, D}}}, {1, {{7, S}}}, {2, {{7, D}}}, {3, {{7, C}}}};
  for (int id = 4; id <= 9; ++id) p[id] = {Blocker(id)};
  Arrange(p);
  auto hint = game().HintTest();
  ASSERT_TRUE(hint);
  // The 7♠ on column 1 is found first, the 7♦ on column 2 replaces it, and the 7♣ on column 3 must
  // not replace the 7♦ in turn.
  EXPECT_EQ(hint->stackId, 2) << "a later target of the card's suit replaces the first";
  // 6♦ lying on 7♠ is not moved to the other 7♠ (an exchange of identical places)
  p = {{0, {{7, S}, {6, D}}}, {1, {{7, S}}}};
  for (int id = 2; id <= 9; ++id) p[id] = {Blocker(id)};
  Arrange(p);
  EXPECT_FALSE(game().HintTest());
}

// ---- deals ---------------------------------------------------------------------------------

TEST_F(RulesTest, DealLaysOutColumnsStockAndSuitsForEachSuitCount) {
  for (int suits : {1, 2, 4}) {
    // A negative value means that Playing has not been announced yet; the listener below stores
    // the seconds since the start of this deal.
    double playingAt = -1;
    const double start = scene.clock().time();
    auto id = core::EventManager::Instance().AddListener(core::MsgType::Game_StateChange,
                                                         [&](const core::EventManager::Message& m) {
      if (*engine::Dispatcher::PayloadAs<core::GameState>(m.data) == core::GameState::Playing)
        playingAt = scene.clock().time() - start;
    });
    difficultyIndex = suits == 4 ? 2 : suits == 2 ? 1 : 0;
    logic().NewGame(core::GameType::Normal, engine::WallClock::Now());
    // Checked before any frame runs: NewGame only starts the deal. The state turns to Playing, and
    // the board is released, when the last card has been dealt and turned.
    EXPECT_EQ(logic().GetGameState(), core::GameState::Started);
    EXPECT_TRUE(game().IsUpdateGamePlay());
    RunUntil([&] { return playingAt >= 0; });
    // The listener refers to variables of this pass of the loop, so it must be gone before they
    // are.
    core::EventManager::Instance().RemoveListener(core::MsgType::Game_StateChange, id);
    // 54 cards a frame apart, then 0.1 s to the flips and 0.3 s to the end
    EXPECT_GT(playingAt, 54 * FRAME + Spider::FLIP_WAIT + Spider::SETTLE_WAIT - 2 * FRAME) << suits;
    // A few frames of slack on both sides, because the steps of the deal can only fall on whole
    // frames.
    EXPECT_LT(playingAt, 54 * FRAME + Spider::FLIP_WAIT + Spider::SETTLE_WAIT + 4 * FRAME) << suits;
    EXPECT_FALSE(game().IsUpdateGamePlay());
    // Four columns of six and six of five make the 54 dealt cards; five stock piles of ten hold
    // the other 50.
    for (int c = 0; c <= 9; ++c) {
      EXPECT_EQ(St(c)->GetSize(), c < 4 ? 6 : 5) << c;
      for (int i = 0; i < St(c)->GetSize(); ++i)
        EXPECT_EQ(St(c)->GetCard(i)->IsUp(), i == St(c)->GetSize() - 1) << c << "/" << i;
    }
    for (int m = Spider::FIRST_MAIN; m <= Spider::LAST_MAIN; ++m) EXPECT_EQ(St(m)->GetSize(), 10) << m;
    EXPECT_EQ(TotalCards(), 104);
    std::map<int, int> perSuit;
    for (Card* c : ShareData::cards) ++perSuit[c->Color()];
    EXPECT_EQ(int(perSuit.size()), suits);
    // The deck always has 104 cards: one suit gives 104 of it, two give 52 each and four give 26
    // each.
    for (auto [suit, n] : perSuit) EXPECT_EQ(n, 104 / suits) << suit;
    Settle();
  }
}

TEST_F(RulesTest, StockDealsRowsOfTenFromTheLastPileFirst) {
  Deal(4);
  posts.clear();
  for (int pile = Spider::LAST_MAIN; pile >= Spider::FIRST_MAIN; --pile) {
    // A copy, since the deal empties the pile. The list runs from the bottom up, so before[9] is
    // the top card.
    const std::vector<Card*> before = St(pile)->cards;
    std::vector<bool> holdDuringMove;
    // Notes whether the board is busy at each announced move. The single true expected below means
    // that a row of ten is announced once, and before the board is released.
    auto id = core::EventManager::Instance().AddListener(core::MsgType::Game_Card_Move,
        [&](const core::EventManager::Message&) { holdDuringMove.push_back(game().IsUpdateGamePlay()); });
    EXPECT_EQ(game().MainStackTouch(), 1);
    EXPECT_TRUE(game().IsUpdateGamePlay());
    Settle();
    core::EventManager::Instance().RemoveListener(core::MsgType::Game_Card_Move, id);
    EXPECT_TRUE(St(pile)->IsEmpty()) << pile;
    for (int c = 0; c <= 9; ++c) {
      // Cards leave from the top: position 9 goes to column 0, position 8 to column 1, and the
      // bottom card to column 9.
      EXPECT_EQ(Top(c), before[size_t(9 - c)]) << "the top card lands on column 0, the tenth on 9";
      EXPECT_TRUE(Top(c)->IsUp());
    }
    EXPECT_EQ(records().Records().back().GetCards(), before) << "one record, bottom first";
    EXPECT_EQ(holdDuringMove, std::vector<bool>{true}) << "announced while the deal still holds the board";
  }
  // The results are 1 for a row dealt, 0 for an empty stock and, as the restricted deal shows, -1
  // for a refusal.
  EXPECT_EQ(game().MainStackTouch(), 0);
}

TEST_F(RulesTest, TheRulesAnimationsEndWithTheTableTheyPlayOn) {
  difficultyIndex = 2;
  logic().NewGame(core::GameType::Normal, engine::WallClock::Now());
  // Stops in the middle of the deal, with cards still waiting to be dealt.
  Run(0.1);
  ASSERT_TRUE(game().IsUpdateGamePlay()) << "dealing";
  table->Destroy();
  // Destruction takes effect with the frame, so the old table has to be gone before the new one is
  // made.
  Frame();
  table = engine::Instantiate(core::GameController::TEMPLATE, canvasNode);
  controller = table->GetComponent<core::GameController>();
  controller->Init(false);
  posts.clear();
  // Time enough for a surviving animation to show itself by dealing onto the new table, holding
  // its board or announcing Playing.
  Run(3.0);
  EXPECT_EQ(TotalCards(), 0) << "the old deal goes on nowhere";
  EXPECT_FALSE(game().IsUpdateGamePlay());
  EXPECT_EQ(logic().GetGameState(), core::GameState::UnStart);
  EXPECT_EQ(Count("Game_StateChange"), 0);
}

TEST_F(RulesTest, RestrictedDealRefusesWithAnEmptyColumn) {
  std::map<int, std::vector<Want>> p = {{0, {}}};
  for (int id = 1; id <= 9; ++id) p[id] = {Blocker(id)};
  Arrange(p);
  FillStock(Spider::LAST_MAIN);
  restrictedDeal = true;
  EXPECT_EQ(game().MainStackTouch(), -1);
  // A refusal must not leave the board held, or the second try below would meet a busy board.
  EXPECT_FALSE(game().IsUpdateGamePlay());
  restrictedDeal = false;
  EXPECT_EQ(game().MainStackTouch(), 1);
  Settle();
  EXPECT_EQ(St(0)->GetSize(), 1) << "dealt onto the empty column too";
}

// ---- completed suits -----------------------------------------------------------------------

TEST_F(RulesTest, ACompletedSuitFliesToAFoundationAndUncoversACard) {
  // A face-down 5♣ under the hearts from King to 2. The Ace from column 1 completes the thirteen,
  // and their leaving uncovers the 5♣.
  std::vector<Want> col = {Down(5, C)};
  for (Want w : Run13(H, 13, 2)) col.push_back(w);
  Arrange({{0, col}, {1, {{1, H}}}});
  ShareData::MoveToStack(Top(1), St(0), true);
  std::vector<bool> busyAtMove;
  core::EventManager::Instance().AddListener(core::MsgType::Game_Card_Move, [&](const core::EventManager::Message&) {
    busyAtMove.push_back(game().IsUpdateGamePlay());
    // Two moves are announced, the Ace landing and the suit landing. Only the first may start the
    // test for a completed suit.
    if (busyAtMove.size() == 1) game().TestAfterMove();  // what the flow director does
  });
  // One frame past the Ace's move: it has landed and the suit has taken off but not arrived.
  Run(ShareData::MOVE_DURATION + FRAME);
  ASSERT_EQ(busyAtMove.size(), 1u);
  EXPECT_TRUE(game().IsUpdateGamePlay()) << "the suit is flying";
  // The suit scores when its flight starts. The points for the uncovered card are added later,
  // once it has been turned.
  EXPECT_EQ(score().GetScore(), Spider::SCORE_SUIT);
  Settle();
  EXPECT_EQ(St(Spider::FIRST_FOUNDATION)->GetSize(), 13);
  // The cards leave the column from the top, which turns their order round: the Ace is at the
  // bottom of the foundation and the King on top.
  EXPECT_EQ(St(Spider::FIRST_FOUNDATION)->GetTopCard()->Rank(), 13) << "the Ace went first";
  EXPECT_TRUE(Top(0)->IsUp()) << "the uncovered card is turned";
  EXPECT_EQ(score().GetScore(), Spider::SCORE_SUIT + Spider::SCORE_FLIP);
  EXPECT_EQ(busyAtMove, (std::vector<bool>{false, false}));
  EXPECT_EQ(sounds.back(), core::CoreSound::cardbacksite);
}

TEST_F(RulesTest, AStockDealThatCompletesTwoSuitsKeepsTheBoardBusyUntilBothLand) {
  std::map<int, std::vector<Want>> p;
  p[0] = Run13(S, 13, 2);
  p[1] = Run13(D, 13, 2);
  for (int id = 2; id <= 9; ++id) p[id] = {Blocker(id)};
  Arrange(p);
  FillStock(Spider::LAST_MAIN);
  // the stock row: Aces land on columns 0 and 1 (top card first)
  Stack* pile = St(Spider::LAST_MAIN);
  Card* aceS = nullptr;
  Card* aceD = nullptr;
  for (Card* c : St(Spider::FIRST_MAIN)->cards) {
    if (c->Rank() == 1 && c->Color() == S && !aceS) aceS = c;
    if (c->Rank() == 1 && c->Color() == D && !aceD) aceD = c;
  }
  ASSERT_TRUE(aceS && aceD);
  // swap the two Aces onto the top of the pile: A♠ to column 0, A♦ to column 1
  for (Card* ace : {aceD, aceS}) {
    ace->RemoveFromCurrentStack();
    Card* other = pile->GetCard(0);
    other->RemoveFromCurrentStack();
    St(Spider::FIRST_MAIN)->AddCard(other);
    pile->AddCard(ace);
  }
  core::EventManager::Instance().AddListener(core::MsgType::Game_Card_Move,
                                             [&](const core::EventManager::Message&) { game().TestAfterMove(); });
  ASSERT_EQ(game().MainStackTouch(), 1);
  // run until the deal has announced its move, then watch the suits fly
  RunUntil([&] { return Count("Game_Card_Move") == 1; });
  // At the moment of the announcement the first card of each suit, its Ace, is already on its
  // foundation, and the two suits have taken different ones.
  EXPECT_EQ(St(Spider::FIRST_FOUNDATION)->GetTopCard(), aceS);
  EXPECT_EQ(St(Spider::FIRST_FOUNDATION + 1)->GetTopCard(), aceD);
  Frame();
  // The deal releases its own hold here. The board may only stay busy if the flights hold it as
  // well, and it must not be freed when just one of them ends.
  EXPECT_TRUE(game().IsUpdateGamePlay()) << "the deal has ended but the suits still fly";
  Settle();
  EXPECT_EQ(St(Spider::FIRST_FOUNDATION)->GetSize(), 13);
  EXPECT_EQ(St(Spider::FIRST_FOUNDATION + 1)->GetSize(), 13);
  EXPECT_EQ(score().GetScore(), 2 * Spider::SCORE_SUIT);
}

TEST_F(RulesTest, WinNeedsAllEightFoundationsFull) {
  std::map<int, std::vector<Want>> p;
  // Seven full foundations with the suits 1, 2, 3, 4, 1, 2, 3. The last one gets the missing run
  // of suit 4.
  for (int f = 0; f < 7; ++f) p[Spider::FIRST_FOUNDATION + f] = Run13(1 + f % 4);
  Arrange(p);
  EXPECT_FALSE(game().WinTest());
  p[Spider::LAST_FOUNDATION] = Run13(4);
  Arrange(p);
  EXPECT_TRUE(game().WinTest());
}

TEST_F(RulesTest, PointsForFlipsSuitsAndPlainMoves) {
  // The two lists are the second and third arguments of AddPointsToScore. The card list stays
  // empty, so the points asked for here have to come from these lists alone.
  struct Case {
    std::vector<int> first, second;
    int points;
  };
  for (const Case& c : std::vector<Case>{{{3, 3}, {5, 5}, 0},
                                         {{4}, {4}, 10},
                                         {std::vector<int>(13, 2), std::vector<int>(13, 2), 130},
                                         {std::vector<int>(13, 2), std::vector<int>(13, 11), 130},
                                         {{11, 12}, {12, 13}, 130}})
    EXPECT_EQ(game().AddPointsToScore({}, c.first, c.second, false), c.points);
}

TEST_F(RulesTest, PortraitLayoutSizesCardsAndGaps) {
  // 720 wide: (720 - 33) / 10 = 68, scale 68 / 180, height 100, gap min((720 - 680) / 11, 34) = 3
  EXPECT_EQ(Card::width, 68);
  EXPECT_EQ(Card::height, 100);
  EXPECT_FLOAT_EQ(Card::scale, 68.f / 180.f);
  EXPECT_EQ(game().GetColumnGap(false, 10, 11), 3);
  // columns a card and a gap apart, centred
  EXPECT_FLOAT_EQ(St(1)->node().localPosition().x - St(0)->node().localPosition().x, 71.f);
  // 34 is half a card and 340 half of ten cards, so column 0 lies at -319. Column 9 lies 9 * 71 =
  // 639 further right, at 320, which centres the row to within one unit.
  EXPECT_FLOAT_EQ(St(0)->node().localPosition().x, 34.f - 340 - 1 - 12);
  EXPECT_FLOAT_EQ(St(9)->node().localPosition().x, 34.f - 340 - 1 - 12 + 9 * 71);
  // The columns start 1.3 card heights below the stock: 490 - 130 = 360.
  EXPECT_FLOAT_EQ(St(0)->node().localPosition().y, float(int(490 - 1.3f * 100)));
  EXPECT_FLOAT_EQ(St(Spider::FIRST_MAIN)->node().localPosition().y, 490.f);
}

}  // namespace
}  // namespace coretest
