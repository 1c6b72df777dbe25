#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/levels/level.h"
#include "tools/levelbuild/level_helper.h"
#include "tools/levelgen/solver.h"
#include "tools/levelgen/spider_model.h"

namespace {

using namespace levelgen;

std::vector<int> Identity() {
  std::vector<int> ids(CARD_COUNT);
  std::iota(ids.begin(), ids.end(), 0);
  return ids;
}

CardCode Code4(int id) { return CodeOf(id, SuitOrder(4)); }

TEST(SpiderModelTest, DealLaysCardsOutInTheGamesOrder) {
  // With ids in order, card id i is element i: the deal stack hands out 103 first.
  const Game game(Identity(), 4);
  const Position& p = game.Start();
  for (int col = 0; col < TABLEAU_COUNT; ++col) {
    const int n = col < EXTRA_CARD_COLUMNS ? 6 : 5;
    ASSERT_EQ(p.len[col], n) << col;
    EXPECT_EQ(p.down[col], n - 1);
    EXPECT_EQ(p.Column(col)[0], Code4(103 - col));
    EXPECT_EQ(p.Top(col), Code4(col < EXTRA_CARD_COLUMNS ? 53 - col : 63 - col));
  }
  EXPECT_EQ(p.Total(), 54);
  // Stock deals come from piles 22 down to 18; each pile's top card lands on column 0.
  const int firstOfDeal[STOCK_DEALS][2] = {{40, 49}, {30, 39}, {20, 29}, {10, 19}, {9, 0}};
  Position q = p;
  for (int deal = 0; deal < STOCK_DEALS; ++deal) {
    EXPECT_EQ(Game::Text(q, Move{Move::Type::Deal}), "M:" + std::to_string(LAST_MAIN_STACK_ID - deal));
    game.Apply(q, Move{Move::Type::Deal});
    EXPECT_EQ(q.Top(0), Code4(firstOfDeal[deal][0])) << deal;
    EXPECT_EQ(q.Top(9), Code4(firstOfDeal[deal][1])) << deal;
  }
  EXPECT_EQ(q.stockLeft, 0);
  EXPECT_FALSE(game.IsLegal(q, Move{Move::Type::Deal}));
}

TEST(SpiderModelTest, SuitOrdersFollowTheSuitCount) {
  EXPECT_EQ(SuitOrder(1), (std::array<int, 4>{3, 3, 3, 3}));
  EXPECT_EQ(SuitOrder(2), (std::array<int, 4>{2, 3, 2, 3}));
  EXPECT_EQ(SuitOrder(4), (std::array<int, 4>{1, 2, 3, 4}));
  EXPECT_EQ(Rank(CodeOf(64, SuitOrder(2))), 13);  // 64 mod 13 = 12: a King
  EXPECT_EQ(Suit(CodeOf(64, SuitOrder(2))), 2);   // (64 mod 52) / 13 = 0
}

// Columns given bottom first as (suit, rank, face up) triples; the stock is empty.
Position Build(const std::vector<std::vector<std::array<int, 3>>>& columns) {
  Position p;
  int at = 0;
  for (int col = 0; col < TABLEAU_COUNT; ++col) {
    if (col >= static_cast<int>(columns.size())) continue;
    int down = 0;
    for (const auto& c : columns[col]) {
      p.cards[at++] = static_cast<CardCode>(c[0] << 4 | c[1]);
      if (!c[2]) ++down;
    }
    p.len[col] = static_cast<std::uint8_t>(columns[col].size());
    p.down[col] = static_cast<std::uint8_t>(down);
  }
  return p;
}

TEST(SpiderModelTest, RulesForPickUpPlacementAndDeals) {
  const Game game(Identity(), 4);
  // col 0: 9H(down) 8S 7S; col 1: 9D 8C; col 2: empty; col 3: 10H; col 4: 6S
  Position p = Build({{{2, 9, 0}, {3, 8, 1}, {3, 7, 1}}, {{4, 9, 1}, {1, 8, 1}}, {}, {{2, 10, 1}}, {{3, 6, 1}}});
  p.stockLeft = 1;
  struct Case {
    const char* text;
    bool legal;
  };
  const Case cases[] = {
      {"T:0-1-3", false},  // 9 goes on 10: the 8S needs a 9
      {"T:0-1-1", false},  // 8S on 8C
      {"T:1-0-3", false},  // 9D 8C is not one suit, so it does not move as a run
      {"T:1-1-0", false},  // 8C on 7S
      {"T:1-0-2", false},  // mixed suits may not move, even to an empty column
      {"T:0-1-2", true},   // a same-suit run goes to an empty column
      {"T:0-2-2", true},   // so does the top part of it
      {"T:1-1-2", true},
      {"T:4-0-0", true},   // 6S on 7S is fine...
      {"T:0-0-2", false},  // ...but a face-down card never moves
      {"M:18", false},     // no stock deal while a column is empty
      {"T:3-0-3", false},  // not onto itself
  };
  for (const Case& c : cases) {
    std::optional<Move> m = Game::Parse(p, c.text);
    ASSERT_TRUE(m) << c.text;
    EXPECT_EQ(game.IsLegal(p, *m), c.legal) << c.text;
  }
  EXPECT_FALSE(Game::Parse(p, "M:22"));  // one deal left: it comes from pile 18
  EXPECT_FALSE(Game::Parse(p, "T:1-2"));
}

TEST(SpiderModelTest, CompletedSuitLeavesAndTheCardBelowTurnsUp) {
  const Game game(Identity(), 4);
  std::vector<std::array<int, 3>> col0 = {{1, 5, 0}};
  for (int rank = 13; rank >= 2; --rank) col0.push_back({2, rank, 1});
  Position p = Build({col0, {{3, 4, 1}, {2, 1, 1}}});
  game.Apply(p, *Game::Parse(p, "T:1-1-0"));
  EXPECT_EQ(p.completed, 1);
  EXPECT_EQ(p.len[0], 1);
  EXPECT_EQ(p.down[0], 0);  // the 5 of Clubs turned up
  EXPECT_EQ(p.len[1], 1);
  EXPECT_EQ(p.down[1], 0);
}

TEST(SolverTest, SolvesOneSuitDealsWithLinesThatReplay) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    const Game game(MakeDeal(seed), 1);
    SolveResult r = Solve(game);
    ASSERT_TRUE(r.solved) << seed;
    EXPECT_EQ(r.moves.size() > 0, true);
    std::string error;
    EXPECT_TRUE(ReplayWins(game, r.moves, &error)) << error;
  }
  EXPECT_EQ(MakeDeal(7), MakeDeal(7));
  EXPECT_NE(MakeDeal(7), MakeDeal(8));
  EXPECT_TRUE(core::IsFullDeal(MakeDeal(7)));
}

TEST(SolverTest, ReplayRejectsABrokenLine) {
  const Game game(MakeDeal(1), 1);
  SolveResult r = Solve(game);
  ASSERT_TRUE(r.solved);
  std::vector<std::string> cut(r.moves.begin(), r.moves.end() - 1);
  EXPECT_FALSE(ReplayWins(game, cut));
  std::vector<std::string> wrong = r.moves;
  wrong[0] = "T:0-0-1";  // a face-down card
  EXPECT_FALSE(ReplayWins(game, wrong));
}

// The committed level sources: enough unique solved deals, easiest first after sorting, and
// the first solutions of each replay to a win.
TEST(LevelSourcesTest, GeneratedFilesHoldWinnableRatedDeals) {
  constexpr size_t MIN_LEVELS = 1000;
  constexpr size_t REPLAYED = 5;
  constexpr size_t EASY = 40;
  for (int suits : {1, 2, 4}) {
    const std::string path = std::string(SPIDER_SOURCE_DIR) + "/assets/levels/spider_" + std::to_string(suits) + ".txt";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    const nlohmann::json doc = nlohmann::json::parse(in);
    ASSERT_GE(doc.size(), MIN_LEVELS) << path;
    std::vector<levelbuild::LevelOriginal> levels;
    std::set<int> codes;
    for (const auto& j : doc) {
      levelbuild::LevelOriginal l;
      l.id = j.at("id");
      l.cards = j.at("cards").get<std::vector<int>>();
      l.steps = j.at("steps");
      l.moves = j.at("moves").get<std::vector<std::string>>();
      l.difficultyRate = j.at("difficultyRate");
      ASSERT_TRUE(core::IsFullDeal(l.cards)) << l.id;
      ASSERT_EQ(static_cast<size_t>(l.steps), l.moves.size()) << l.id;
      codes.insert(l.id);
      levels.push_back(std::move(l));
    }
    EXPECT_EQ(codes.size(), levels.size()) << "level codes repeat in " << path;
    levelbuild::LevelHelper::SortLevels(levels);
    for (size_t i = 0; i < REPLAYED; ++i) {
      for (size_t k : {i, levels.size() - 1 - i}) {
        std::string error;
        EXPECT_TRUE(ReplayWins(Game(levels[k].cards, suits), levels[k].moves, &error))
            << suits << " suits, code " << levels[k].id << ": " << error;
      }
    }
    double first = 0, last = 0;
    for (size_t i = 0; i < EASY; ++i) {
      first += levels[i].difficultyRate;
      last += levels[levels.size() - 1 - i].difficultyRate;
    }
    EXPECT_LT(first * 1.5, last) << suits << " suits: the easiest rows are not plainly easier";
  }
}

}  // namespace
