#pragma once
// One stored deal as the level store hands it out. The SQL client fills it from a result
// row by column name, so the member names are the column names.
#include <optional>
#include <string>
#include <vector>

namespace core {

class Statement;

struct Level {
  // Cards in a deal: two decks of 52.
  static constexpr int CARD_COUNT = 104;

  int Id = 0;
  int Code = 0;
  int Step = 0;
  std::string Cards;  // the deal order: decimal card ids joined by ","
  int Active = 0;

  // The deal order, or nothing when Cards is empty or is not exactly one of each card
  // 0..103 (a damaged row must never reach the table: the caller deals a shuffle then).
  std::optional<std::vector<int>> GetCardIds() const;

  std::string ToString() const;
};

// Runs the statement and maps each row to a Level by column name (columns a query does not
// select stay 0/empty). Nothing when the query fails part way.
std::optional<std::vector<Level>> ReadLevelRows(Statement& stmt);

// True when ids holds each of 0..CARD_COUNT-1 exactly once.
bool IsFullDeal(const std::vector<int>& ids);

}  // namespace core
