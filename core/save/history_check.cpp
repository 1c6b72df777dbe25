#include "core/save/history_check.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/rules/spider.h"
#include "core/table/card.h"

namespace core {
namespace {

// The table as stacks of card ids (bottom first) and a face per card.
struct Model {
  std::vector<std::vector<int>> stacks;
  std::vector<int> faces;
  std::vector<int> stackOf;

  bool Up(int card) const { return faces[size_t(card)] != Card::saveFaceDown; }
  // As ShareData::MoveToStack: the card leaves its stack and goes on top of `to`; a stock pile
  // turns it face down.
  void Move(int card, int to) {
    const int from = stackOf[size_t(card)];
    if (from == to) return;
    auto& src = stacks[size_t(from)];
    src.erase(std::find(src.begin(), src.end(), card));
    stacks[size_t(to)].push_back(card);
    stackOf[size_t(card)] = to;
    if (to >= Spider::FIRST_MAIN) faces[size_t(card)] = Card::saveFaceDown;
  }
};

// Whether `cards` are, on each stack they stand on, exactly that stack's top cards.
bool OnTop(const Model& m, const std::vector<int>& cards) {
  for (int c : cards) {
    const auto& s = m.stacks[size_t(m.stackOf[size_t(c)])];
    const size_t here = size_t(std::count_if(cards.begin(), cards.end(), [&](int o) {
      return m.stackOf[size_t(o)] == m.stackOf[size_t(c)];
    }));
    if (here > s.size()) return false;  // a card named twice
    if (std::find(s.end() - std::ptrdiff_t(here), s.end(), c) == s.end()) return false;
  }
  return true;
}

bool IsCard(int id) { return id >= 0 && id < GameSaveData::CARD_COUNT; }
bool IsStack(int id) { return id >= 0 && id < GameSaveData::STACK_COUNT; }

// The ids of a record come from the file: each one is checked before it indexes the model.
std::optional<std::string> OutOfRange(const RecordSaveData& r) {
  if (r.origins.size() != r.cards.size() || r.orders.size() != r.cards.size())
    return fmt::format("{0} cards, {1} origins, {2} orders", r.cards.size(), r.origins.size(), r.orders.size());
  for (size_t i = 0; i < r.cards.size(); ++i) {
    if (!IsCard(r.cards[i])) return fmt::format("no card {0}", r.cards[i]);
    if (!IsStack(r.origins[i])) return fmt::format("no stack {0}", r.origins[i]);
    if (r.orders[i] < 0) return fmt::format("layer {0}", r.orders[i]);
  }
  for (int c : r.flips)
    if (!IsCard(c)) return fmt::format("turns back no card {0}", c);
  return std::nullopt;
}

// The table the history is undone on: each card once, a face for each.
bool IsTable(const GameSaveData& saved) {
  if (int(saved.stacks.size()) != GameSaveData::STACK_COUNT || int(saved.cardState.size()) != GameSaveData::CARD_COUNT)
    return false;
  std::vector<bool> seen(size_t(GameSaveData::CARD_COUNT), false);
  for (const auto& s : saved.stacks)
    for (int c : s) {
      if (!IsCard(c) || seen[size_t(c)]) return false;
      seen[size_t(c)] = true;
    }
  return std::find(seen.begin(), seen.end(), false) == seen.end();
}

}  // namespace

std::optional<std::string> CheckHistory(const GameSaveData& saved) {
  if (saved.records.empty()) return std::nullopt;
  if (!IsTable(saved)) return std::string("the table does not hold each card once");
  Model m;
  m.stacks = saved.stacks;
  m.faces = saved.cardState;
  m.stackOf.assign(size_t(GameSaveData::CARD_COUNT), -1);
  for (size_t s = 0; s < m.stacks.size(); ++s)
    for (int c : m.stacks[s]) m.stackOf[size_t(c)] = int(s);

  for (size_t k = saved.records.size(); k-- > 0;) {
    const RecordSaveData& r = saved.records[k];
    auto bad = [&](const std::string& what) { return fmt::format("move {0} of {1}: {2}", k, saved.records.size(), what); };
    if (auto why = OutOfRange(r)) return bad(*why);
    for (size_t i = r.flips.size(); i-- > 0;) {
      const int c = r.flips[i];
      if (!m.Up(c)) return bad(fmt::format("turns back card {0}, which is face down", c));
      m.faces[size_t(c)] = Card::saveFaceDown;
    }
    // one layer a turn, lowest order first, as undo takes them
    std::vector<int> orders = r.orders;
    std::sort(orders.begin(), orders.end());
    orders.erase(std::unique(orders.begin(), orders.end()), orders.end());
    for (int order : orders) {
      std::vector<int> cards, origins;
      for (size_t i = 0; i < r.cards.size(); ++i) {
        if (r.orders[i] != order) continue;
        cards.push_back(r.cards[i]);
        origins.push_back(r.origins[i]);
      }
      if (!OnTop(m, cards)) return bad("its cards are not where it moved them");
      for (size_t i = 0; i < cards.size(); ++i) m.Move(cards[i], origins[i]);
    }
  }
  const Spider::Dealt dealt = Spider::DealtTable(saved.randomCards);
  if (m.stacks != dealt.stacks) return std::string("undone, it does not lead back to the deal");
  for (size_t c = 0; c < m.faces.size(); ++c) {
    if (m.faces[c] != Card::saveHidden && m.faces[c] != dealt.faces[c])
      return fmt::format("undone, card {0} is not turned as dealt", c);
  }
  return std::nullopt;
}

}  // namespace core
