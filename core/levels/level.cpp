/*
 * Turns query rows into Level values and a level's card text into a checked deal order. Rows are
 * read without judging their cards; GetCardIds() parses the text later and passes the numbers to
 * IsFullDeal(), so a bad deal yields nothing instead of a partial list.
 */
#include "core/levels/level.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "core/levels/sqlite_db.h"
#include "engine/log/log.h"

namespace core {

bool IsFullDeal(const std::vector<int>& ids) {
  if (ids.size() != static_cast<size_t>(Level::CARD_COUNT)) return false;
  std::vector<bool> seen(Level::CARD_COUNT, false);
  for (int id : ids) {
    // With exactly 104 ids, all in range and none repeated, no card can be missing.
    if (id < 0 || id >= Level::CARD_COUNT || seen[id]) return false;
    seen[id] = true;
  }
  return true;
}

std::optional<std::vector<int>> Level::GetCardIds() const {
  if (Cards.empty()) return std::nullopt;
  std::vector<int> ids;
  const char* p = Cards.data();
  const char* end = p + Cards.size();
  while (true) {
    const char* comma = std::find(p, end, ',');
    int value = 0;
    auto [last, ec] = std::from_chars(p, comma, value);
    // Stopping short of the comma rejects "12x", and an empty field, as in "1,,2" or after a
    // trailing comma, fails to parse.
    if (ec != std::errc() || last != comma) {
      engine::Log::Warning(fmt::format("[Level] code {0}: unreadable cards, dealing a shuffle", Code));
      return std::nullopt;
    }
    ids.push_back(value);
    if (comma == end) break;
    p = comma + 1;
  }
  if (!IsFullDeal(ids)) {
    engine::Log::Warning(fmt::format("[Level] code {0}: cards are not one full deal, dealing a shuffle", Code));
    return std::nullopt;
  }
  return ids;
}

std::optional<std::vector<Level>> ReadLevelRows(Statement& stmt) {
  // Columns are looked up once, before stepping; a negative index marks one the query did not
  // select.
  const int id = stmt.ColumnIndex("Id");
  const int code = stmt.ColumnIndex("Code");
  const int step = stmt.ColumnIndex("Step");
  const int cards = stmt.ColumnIndex("Cards");
  const int active = stmt.ColumnIndex("Active");
  std::vector<Level> rows;
  while (true) {
    const Statement::StepResult r = stmt.Step();
    if (r == Statement::StepResult::Done) return rows;
    // Rows already read are dropped, so a caller never mistakes part of a result for all of it.
    if (r == Statement::StepResult::Error) return std::nullopt;
    Level level;
    if (id >= 0) level.Id = stmt.GetInt(id);
    if (code >= 0) level.Code = stmt.GetInt(code);
    if (step >= 0) level.Step = stmt.GetInt(step);
    if (cards >= 0) level.Cards = stmt.GetText(cards);
    if (active >= 0) level.Active = stmt.GetInt(active);
    rows.push_back(std::move(level));
  }
}

std::string Level::ToString() const {
  return fmt::format("Code:{0} Step:{1}, Active:{2}, Card:{3}", Code, Step, Active, Cards);
}

}  // namespace core
