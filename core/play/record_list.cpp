/*
 * Keeps a history of card moves and takes the newest one back in steps. A record holds parallel
 * lists of cards, the stacks they came from and layer numbers, the lowest number being the newest
 * layer. Undo turns flipped cards back and posts Game_Undo; the list listens for that same
 * message, sends one layer home per delivery and posts it again, until the record is empty and is
 * dropped. Cards and stacks are held as plain pointers, so the saved form names them by id and
 * Load looks them up again.
 */
#include "core/play/record_list.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/bus/msg_type.h"
#include "core/play/share_data.h"
#include "core/res/tr_tools.h"
#include "core/rules/card_game.h"
#include "core/table/card.h"
#include "core/table/stack.h"
#include "engine/log/log.h"

namespace core {

// ---- one record ----------------------------------------------------------------------------

RecordList::Record::Record(std::vector<Card*> cards, std::vector<Stack*> origins)
    : cards_(std::move(cards)), origins_(std::move(origins)), orders_(cards_.size(), 0) {}

// Ages the existing layers by one and enters the new cards as layer 0, so they are undone first:
// orders {0,0} plus one card become {0,1,1}. Surplus entries of the longer argument are ignored,
// which keeps the three lists equally long.
void RecordList::Record::AddInFront(const std::vector<Card*>& cards, const std::vector<Stack*>& origins) {
  const size_t n = std::min(cards.size(), origins.size());
  for (int& o : orders_) ++o;
  cards_.insert(cards_.begin(), cards.begin(), cards.begin() + std::ptrdiff_t(n));
  origins_.insert(origins_.begin(), origins.begin(), origins.begin() + std::ptrdiff_t(n));
  orders_.insert(orders_.begin(), n, 0);
}

void RecordList::Record::Undo() {
  // Only a card that is still up has a turn to take back; turning a face-down one would
  // score it and append to this very list while it is walked (a restored history can
  // name such a card).
  for (Card* c : flips_)
    if (c->IsUp()) c->FlipWithAnim();
  // No card has changed stacks yet; the list's own listener answers this message by taking back
  // the first layer.
  EventManager::Instance().PostMessage(MsgType::Game_Undo);
}

// Sends the cards of the lowest layer to their origins, then squeezes them out of the record.
// Orders {0,1,1} become {1,1}; they are not renumbered, because only the minimum matters.
void RecordList::Record::UndoMore() {
  // MinAtIntList reads the first element, so an empty record must stop here.
  if (orders_.empty()) return;
  const int m = TRTools::MinAtIntList(orders_);
  std::vector<Card*> cards;
  std::vector<Stack*> origins;
  for (size_t i = 0; i < cards_.size(); ++i) {
    if (orders_[i] != m) continue;
    cards.push_back(cards_[i]);
    origins.push_back(origins_[i]);
  }
  // A record that holds a deal from the stock goes back without animation.
  const CardGame* game = ShareData::currentGame.get();
  // Looks at all origins still in the record, not just those of the layer being moved.
  const bool animate = !std::any_of(origins_.begin(), origins_.end(), [game](const Stack* s) {
    return game && s && game->MainStacksContain(s->Id());
  });
  // OPTION_UNDO takes the score back and adds no record; an ordinary move here would enter the
  // undo itself into the history.
  ShareData::MoveToStack(cards, origins, ShareData::OPTION_UNDO, animate);
  // Compacts in place: keep never runs ahead of i, so no entry is overwritten before it has been
  // read.
  size_t keep = 0;
  for (size_t i = 0; i < cards_.size(); ++i) {
    if (orders_[i] == m) continue;
    cards_[keep] = cards_[i];
    origins_[keep] = origins_[i];
    orders_[keep] = orders_[i];
    ++keep;
  }
  cards_.resize(keep);
  origins_.resize(keep);
  orders_.resize(keep);
}

RecordSaveData RecordList::Record::GetSaveData() const {
  RecordSaveData d;
  for (const Card* c : cards_) d.cards.push_back(c->Id());
  for (const Stack* s : origins_) d.origins.push_back(s->Id());
  d.orders = orders_;
  for (const Card* c : flips_) d.flips.push_back(c->Id());
  return d;
}

// ---- the list ------------------------------------------------------------------------------

RecordList::RecordList() {
  // The callback holds a watch on the life token, so a delivery after Detach has ended the token
  // does not touch this list.
  engine::LifeWatch alive = alive_.Watch();
  listener_ = EventManager::Instance().AddListener(MsgType::Game_Undo, [this, alive](const EventManager::Message&) {
    if (alive) OnGameUndo();
  });
}

RecordList::~RecordList() = default;

void RecordList::Detach() {
  if (listener_) EventManager::Instance().RemoveListener(MsgType::Game_Undo, listener_);
  listener_ = 0;
  alive_.End();
}

// Reads each card's present stack as its origin, so call it before the cards leave.
void RecordList::Add(const std::vector<Card*>& cards) {
  std::vector<Stack*> origins;
  origins.reserve(cards.size());
  for (Card* c : cards) origins.push_back(c->GetStack());
  records_.emplace_back(cards, std::move(origins));
}

void RecordList::Add(const std::vector<Card*>& cards, Stack* stack) {
  records_.emplace_back(cards, std::vector<Stack*>(cards.size(), stack));
}

void RecordList::Add(const std::vector<Card*>& cards, const std::vector<Stack*>& origins) {
  const size_t n = std::min(cards.size(), origins.size());
  // Both lists are cut to the common length, since the constructor sizes the orders from the cards
  // alone.
  records_.emplace_back(std::vector<Card*>(cards.begin(), cards.begin() + std::ptrdiff_t(n)),
                        std::vector<Stack*>(origins.begin(), origins.begin() + std::ptrdiff_t(n)));
}

void RecordList::AddFlip(Card* card) {
  if (!records_.empty()) records_.back().AddFlip(card);
}

// With no record open, the cards start one of their own rather than being lost.
void RecordList::AddToLastEntry(const std::vector<Card*>& cards, const std::vector<Stack*>& origins) {
  if (records_.empty()) {
    Add(cards, origins);
  } else {
    records_.back().AddInFront(cards, origins);
  }
}

void RecordList::AddToLastEntry(Card* card, Stack* stack) {
  AddToLastEntry(std::vector<Card*>{card}, std::vector<Stack*>{stack});
}

// The record stays in the list here; HasMoreToUndo removes it once its cards are gone.
bool RecordList::Undo() {
  if (records_.empty()) return false;
  records_.back().Undo();
  return true;
}

// Not a pure query: an exhausted last record is removed on the way to returning false.
bool RecordList::HasMoreToUndo() {
  if (records_.empty()) return false;
  if (records_.back().HasMoreToDo()) return true;
  records_.pop_back();
  return false;
}

void RecordList::UndoMore() {
  if (!records_.empty()) records_.back().UndoMore();
}

// Drives the undo loop. A record of two layers takes three deliveries: two move cards, and the
// third finds the record empty, removes it and posts nothing more.
void RecordList::OnGameUndo() {
  if (!HasMoreToUndo()) return;
  UndoMore();
  EventManager::Instance().PostMessage(MsgType::Game_Undo);
}

void RecordList::DeleteLast() {
  if (!records_.empty()) records_.pop_back();
}

std::vector<RecordSaveData> RecordList::GetSaveData() const {
  std::vector<RecordSaveData> list;
  list.reserve(records_.size());
  for (const Record& r : records_) list.push_back(r.GetSaveData());
  return list;
}

// Builds the history aside and installs it only when every record passes. The old history is
// cleared first, so a failed load leaves the list empty.
bool RecordList::Load(const std::vector<RecordSaveData>& list) {
  Reset();
  std::vector<Record> loaded;
  loaded.reserve(list.size());
  for (size_t k = 0; k < list.size(); ++k) {
    const RecordSaveData& d = list[k];
    Record r;
    // The three lists are walked with one index later on, so unequal lengths count as damage.
    bool ok = d.cards.size() == d.origins.size() && d.orders.size() == d.cards.size();
    for (size_t i = 0; ok && i < d.cards.size(); ++i) {
      Card* c = ShareData::CardAt(d.cards[i]);
      Stack* s = ShareData::StackAt(d.origins[i]);
      ok = c && s && d.orders[i] >= 0;
      if (!ok) break;
      r.cards_.push_back(c);
      r.origins_.push_back(s);
      r.orders_.push_back(d.orders[i]);
    }
    for (size_t i = 0; ok && i < d.flips.size(); ++i) {
      Card* c = ShareData::CardAt(d.flips[i]);
      ok = c != nullptr;
      if (ok) r.flips_.push_back(c);
    }
    if (!ok) {
      engine::Log::Warning(fmt::format("[RecordList] saved move {0} of {1} is damaged: the history is dropped", k,
                                       list.size()));
      return false;
    }
    loaded.push_back(std::move(r));
  }
  records_ = std::move(loaded);
  return true;
}

}  // namespace core
