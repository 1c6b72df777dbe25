/*
 * Checks, without any database, how a Level turns its Cards text into card ids and how it prints
 * itself. The text counts as a deal only if it names each id from 0 to 103 exactly once, in any
 * order; otherwise GetCardIds returns an empty optional.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/levels/level.h"

namespace {

std::string Join(const std::vector<int>& ids) { return fmt::format("{}", fmt::join(ids, ",")); }

std::vector<int> FullDeal() {
  std::vector<int> ids(core::Level::CARD_COUNT);
  std::iota(ids.rbegin(), ids.rend(), 0);  // 103..0: any order is a deal
  return ids;
}

TEST(LevelTest, GetCardIdsReturnsTheDealOrder) {
  core::Level level;
  level.Cards = Join(FullDeal());
  ASSERT_TRUE(level.GetCardIds().has_value());
  EXPECT_EQ(*level.GetCardIds(), FullDeal());
}

TEST(LevelTest, GetCardIdsRejectsAnythingButOneFullDeal) {
  std::vector<int> shortDeal = FullDeal();
  shortDeal.pop_back();
  std::vector<int> duplicate = FullDeal();
  // Still 104 numbers, all in range, so only a check for repeats can reject it.
  duplicate[5] = duplicate[6];
  std::vector<int> outOfRange = FullDeal();
  // 104 is the first id past the valid range.
  outOfRange[0] = core::Level::CARD_COUNT;
  std::vector<int> negative = FullDeal();
  negative[0] = -1;
  const std::string good = Join(FullDeal());
  const std::vector<std::string> cases = {
      "",                     // no cards: the game shuffles
      Join(shortDeal),        // 103 cards
      Join(shortDeal) + ",",  // trailing comma
      Join(duplicate),        // a card twice, another missing
      Join(outOfRange),
      Join(negative),
      good + ",104",              // 105 cards
      "0, " + good.substr(2),     // spaces are not decimal
      good.substr(0, good.size() - 1) + "x",  // a damaged last number
  };
  for (const std::string& cards : cases) {
    core::Level level;
    level.Cards = cards;
    EXPECT_FALSE(level.GetCardIds().has_value()) << cards;
  }
}

TEST(LevelTest, ToStringNamesCodeStepActiveAndCards) {
  core::Level level;
  level.Code = 7;
  level.Step = 120;
  level.Active = 1;
  // Not a full deal, yet printed as it stands: ToString shows the stored text without parsing it.
  level.Cards = "1,2";
  EXPECT_EQ(level.ToString(), "Code:7 Step:120, Active:1, Card:1,2");
}

}  // namespace
