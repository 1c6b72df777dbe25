// Spider's own animations: the initial deal, the stock deal and a completed suit flying to
// its foundation. Each holds the board busy from before it starts to its end, and each is a
// plan of steps that a quit can run to its end at once (CardGame::FinishAutoPlay). The steps
// find their stacks when they run, so they act on the table of the moment.
#include <algorithm>

#include "core/app_hooks.h"
#include "core/bus/event_manager.h"
#include "core/bus/msg_type.h"
#include "core/rules/rules_hooks.h"
#include "core/rules/spider.h"
#include "core/table/card.h"
#include "core/table/stack.h"
#include "core/table/table_data.h"
#include "engine/scene/node.h"

namespace core {
namespace {

// The top card of a pile to a stack, flying from where it stands.
void DealTop(int fromId, int toId, double flight) {
  Stack* from = TableData::StackAt(fromId);
  Stack* to = TableData::StackAt(toId);
  Card* card = from ? from->GetTopCard() : nullptr;
  if (!card || !to) return;
  card->RemoveFromCurrentStack();
  to->AddCardWithAnim(card, [] {}, flight);
}

}  // namespace

void Spider::BringTableauToFront() {
  for (int id = LAST_TABLEAU; id >= FIRST_TABLEAU; --id)
    if (Stack* s = TableData::StackAt(id)) s->node().SetAsLastSibling();
}

void Spider::DealCards(int suits) {
  LoadCards(suits);
  SetAutoPlay(true);
  StartAutoPlay(DealPlan());
}

std::shared_ptr<AutoPlay> Spider::DealPlan() {
  auto plan = std::make_shared<AutoPlay>();
  plan->Then(BringTableauToFront);
  for (int row = 0; row < DEAL_ROWS; ++row)
    for (int id = FIRST_TABLEAU; id <= LAST_TABLEAU; ++id)
      plan->Then([id] { DealTop(FIRST_MAIN, id, DEAL_FLIGHT); }, DEAL_GAP);
  for (int id = FIRST_TABLEAU; id < FIRST_TABLEAU + DEAL_EXTRA_COLUMNS; ++id)
    plan->Then([id] { DealTop(FIRST_MAIN, id, DEAL_FLIGHT); }, DEAL_GAP);
  // The stock piles fill in one go; the deal stack keeps the last row.
  plan->Then(
      [] {
        for (int pile = LAST_MAIN; pile > FIRST_MAIN; --pile)
          for (int i = 0; i < STOCK_ROW; ++i) DealTop(FIRST_MAIN, pile, DEAL_FLIGHT);
      },
      FLIP_WAIT);
  plan->Then(
      [] {
        for (int id = FIRST_TABLEAU; id <= LAST_TABLEAU; ++id) {
          const Stack* s = TableData::StackAt(id);
          if (Card* top = s ? s->GetTopCard() : nullptr) top->SetFace(true, true);
        }
      },
      SETTLE_WAIT);
  plan->Then([this] {
    TableData::UpdateStackSpacing(true);
    SetAutoPlay(false);
    GetRulesHooks().dealDone();
  });
  return plan;
}

Spider::Dealt Spider::DealtTable(const std::vector<int>& deal) {
  Dealt t;
  t.stacks.resize(size_t(STACK_COUNT));
  t.faces.assign(size_t(CARD_COUNT), Card::saveFaceDown);
  std::vector<int> pile = deal;
  auto dealTop = [&pile, &t](int to) {
    if (pile.empty()) return;
    t.stacks[size_t(to)].push_back(pile.back());
    pile.pop_back();
  };
  // in DealPlan's order
  for (int row = 0; row < DEAL_ROWS; ++row)
    for (int id = FIRST_TABLEAU; id <= LAST_TABLEAU; ++id) dealTop(id);
  for (int id = FIRST_TABLEAU; id < FIRST_TABLEAU + DEAL_EXTRA_COLUMNS; ++id) dealTop(id);
  for (int p = LAST_MAIN; p > FIRST_MAIN; --p)
    for (int i = 0; i < STOCK_ROW; ++i) dealTop(p);
  t.stacks[size_t(FIRST_MAIN)] = pile;
  for (int id = FIRST_TABLEAU; id <= LAST_TABLEAU; ++id) {
    const auto& s = t.stacks[size_t(id)];
    if (!s.empty() && s.back() >= 0 && s.back() < CARD_COUNT) t.faces[size_t(s.back())] = Card::saveFaceUp;
  }
  return t;
}

std::shared_ptr<AutoPlay> Spider::StockDealPlan(int pileId) {
  auto plan = std::make_shared<AutoPlay>();
  const Stack* pile = TableData::StackAt(pileId);
  const int count = pile ? std::min(STOCK_ROW, pile->GetSize()) : 0;
  plan->Then([pileId, count] {
    BringTableauToFront();
    Stack* from = TableData::StackAt(pileId);
    std::vector<Card*> row;
    for (int i = 0; from && i < count; ++i) row.push_back(from->GetCardFromTop(i));
    std::reverse(row.begin(), row.end());
    if (!row.empty()) GetRulesHooks().addRecord(row, from);
  });
  for (int i = 0; i < count; ++i)
    plan->Then([pileId, i] { DealTop(pileId, FIRST_TABLEAU + i, DEAL_FLIGHT); }, STOCK_GAP);
  plan->Then(nullptr, FLIP_WAIT);
  plan->Then(
      [] {
        for (int id = FIRST_TABLEAU; id <= LAST_TABLEAU; ++id) {
          const Stack* s = TableData::StackAt(id);
          if (Card* top = s ? s->GetTopCard() : nullptr) top->FlipUp(true);
        }
      },
      SETTLE_WAIT);
  plan->Then([this] {
    TableData::UpdateStackSpacing(true);
    // Posted while this deal still holds the board: the after-move handling runs now.
    EventManager::Instance().PostMessage(MsgType::Game_Card_Move);
    SetAutoPlay(false);
  });
  return plan;
}

std::shared_ptr<AutoPlay> Spider::RunToFoundationPlan(std::vector<Card*> run, int foundationId, int sourceId) {
  auto plan = std::make_shared<AutoPlay>();
  plan->Then([foundationId, sourceId] {
    if (Stack* source = TableData::StackAt(sourceId)) source->node().SetAsLastSibling();
    if (Stack* foundation = TableData::StackAt(foundationId)) foundation->node().SetAsLastSibling();
  });
  for (Card* card : run) {
    plan->Then(
        [card, foundationId] {
          card->SetShadowActive(false);
          card->RemoveFromCurrentStack();
          if (Stack* foundation = TableData::StackAt(foundationId)) foundation->AddCardWithAnim(card, [] {}, DEAL_FLIGHT);
        },
        RUN_GAP);
  }
  plan->Then(
      [sourceId] {
        Stack* source = TableData::StackAt(sourceId);
        if (source && !source->IsEmpty() && !source->GetTopCard()->IsUp()) source->GetTopCard()->FlipWithAnim();
        for (int id = FIRST_FOUNDATION; id <= LAST_FOUNDATION; ++id)
          if (Stack* f = TableData::StackAt(id)) f->node().SetAsLastSibling();
      },
      SETTLE_WAIT);
  plan->Then([this] {
    TableData::UpdateStackSpacing(true);
    SetAutoPlay(false);
    GetAppHooks().playSound(CoreSound::cardbacksite);
    EventManager::Instance().PostMessage(MsgType::Game_Card_Move);
  });
  return plan;
}

}  // namespace core
