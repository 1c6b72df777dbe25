// Spider's own animations: the initial deal, the stock deal and a completed suit flying to
// its foundation. Each holds the board busy from before it starts to its end.
#include <algorithm>

#include "core/app_hooks.h"
#include "core/bus/event_manager.h"
#include "core/bus/msg_type.h"
#include "core/play/game_logic.h"
#include "core/play/record_list.h"
#include "core/rules/spider.h"
#include "core/table/card.h"
#include "core/table/share_data.h"
#include "core/table/stack.h"
#include "engine/scene/node.h"

namespace core {
namespace {

void ReleaseAutoPlay() {
  if (ShareData::currentGame) ShareData::currentGame->SetAutoPlay(false);
}

// The top card of a pile to a stack, flying from where it stands.
void DealTop(Stack* from, Stack* to, double flight) {
  Card* card = from ? from->GetTopCard() : nullptr;
  if (!card || !to) return;
  card->RemoveFromCurrentStack();
  to->AddCardWithAnim(card, [] {}, flight);
}

}  // namespace

void Spider::BringTableauToFront() {
  for (int id = LAST_TABLEAU; id >= FIRST_TABLEAU; --id)
    if (Stack* s = ShareData::StackAt(id)) s->node().SetAsLastSibling();
}

void Spider::DealCards() {
  LoadCards();
  SetAutoPlay(true);
  StartRoutine(DealRoutine());
}

engine::Routine Spider::DealRoutine() {
  BringTableauToFront();
  Stack* deal = ShareData::StackAt(FIRST_MAIN);
  for (int row = 0; row < DEAL_ROWS; ++row) {
    for (int id = FIRST_TABLEAU; id <= LAST_TABLEAU; ++id) {
      DealTop(deal, ShareData::StackAt(id), DEAL_FLIGHT);
      co_await engine::WaitSeconds(DEAL_GAP);
    }
  }
  for (int id = FIRST_TABLEAU; id < FIRST_TABLEAU + DEAL_EXTRA_COLUMNS; ++id) {
    DealTop(deal, ShareData::StackAt(id), DEAL_FLIGHT);
    co_await engine::WaitSeconds(DEAL_GAP);
  }
  // The stock piles fill in one go; the deal stack keeps the last row.
  for (int pile = LAST_MAIN; pile > FIRST_MAIN; --pile)
    for (int i = 0; i < STOCK_ROW; ++i) DealTop(deal, ShareData::StackAt(pile), DEAL_FLIGHT);

  co_await engine::WaitSeconds(FLIP_WAIT);
  for (int id = FIRST_TABLEAU; id <= LAST_TABLEAU; ++id) {
    const Stack* s = ShareData::StackAt(id);
    if (Card* top = s ? s->GetTopCard() : nullptr) top->SetFace(true, true);
  }
  co_await engine::WaitSeconds(SETTLE_WAIT);
  ShareData::UpdateStackSpacing(true);
  ReleaseAutoPlay();
  if (ShareData::gameLogic) ShareData::gameLogic->SetGameState(GameState::Playing);
}

engine::Routine Spider::StockDealRoutine(int pileId) {
  BringTableauToFront();
  Stack* pile = ShareData::StackAt(pileId);
  std::vector<Card*> row;
  if (pile) {
    const int n = std::min(STOCK_ROW, pile->GetSize());
    for (int i = 0; i < n; ++i) row.push_back(pile->GetCardFromTop(i));
  }
  std::reverse(row.begin(), row.end());
  if (ShareData::recordList && !row.empty()) ShareData::recordList->Add(row, pile);
  for (int i = 0; i < int(row.size()); ++i) {
    DealTop(pile, ShareData::StackAt(FIRST_TABLEAU + i), DEAL_FLIGHT);
    co_await engine::WaitSeconds(STOCK_GAP);
  }
  co_await engine::WaitSeconds(FLIP_WAIT);
  for (int id = FIRST_TABLEAU; id <= LAST_TABLEAU; ++id) {
    const Stack* s = ShareData::StackAt(id);
    if (Card* top = s ? s->GetTopCard() : nullptr) top->FlipUp(true);
  }
  co_await engine::WaitSeconds(SETTLE_WAIT);
  ShareData::UpdateStackSpacing(true);
  // Posted while this deal still holds the board: the after-move handling runs now.
  EventManager::Instance().PostMessage(MsgType::Game_Card_Move);
  ReleaseAutoPlay();
}

engine::Routine Spider::RunToFoundationRoutine(std::vector<Card*> run, int foundationId, int sourceId) {
  Stack* source = ShareData::StackAt(sourceId);
  Stack* foundation = ShareData::StackAt(foundationId);
  if (source) source->node().SetAsLastSibling();
  if (foundation) foundation->node().SetAsLastSibling();
  for (Card* card : run) {
    card->SetShadowActive(false);
    card->RemoveFromCurrentStack();
    if (foundation) foundation->AddCardWithAnim(card, [] {}, DEAL_FLIGHT);
    co_await engine::WaitSeconds(RUN_GAP);
  }
  if (source && !source->IsEmpty() && !source->GetTopCard()->IsUp()) source->GetTopCard()->FlipWithAnim();
  for (int id = FIRST_FOUNDATION; id <= LAST_FOUNDATION; ++id)
    if (Stack* f = ShareData::StackAt(id)) f->node().SetAsLastSibling();
  co_await engine::WaitSeconds(SETTLE_WAIT);
  ShareData::UpdateStackSpacing(true);
  ReleaseAutoPlay();
  GetAppHooks().playSound(CoreSound::cardbacksite);
  EventManager::Instance().PostMessage(MsgType::Game_Card_Move);
}

}  // namespace core
