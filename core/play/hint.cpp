/*
 * Finds a hint through the rules and hands it to the controller to draw, on request or after idle
 * time. Both kinds try a card move first and fall back to a stock pile that still holds cards. A
 * requested hint stays running until the drawing ends and calls StopHint, while the idle hint just
 * keeps its countdown going.
 */
#include "core/play/hint.h"

#include "core/play/game_controller.h"
#include "core/play/hint_auto.h"
#include "core/play/share_data.h"
#include "core/rules/card_game.h"
#include "core/table/card.h"
#include "core/table/stack.h"
#include "engine/log/log.h"

namespace core {
namespace {

// The card with every card above it on its stack.
std::vector<Card*> WithCardsAbove(Card* card) {
  std::vector<Card*> list;
  const Stack* s = card ? card->GetStack() : nullptr;
  if (!s) return list;
  // A card at index 3 of a stack of 6 gives cards 3, 4 and 5; a negative index gives an empty
  // list.
  for (int i = card->GetIndexOnStack(); i >= 0 && i < s->GetSize(); ++i) list.push_back(s->cards[size_t(i)]);
  return list;
}

// The last stock pile that can still deal.
Stack* LastDealingPile(const CardGame& game) {
  const auto& ids = game.GetMainStackIDs();
  // Searched from the back, so the last pile that is not empty wins.
  for (auto it = ids.rbegin(); it != ids.rend(); ++it)
    if (Stack* s = ShareData::StackAt(*it); s && !s->IsEmpty()) return s;
  return nullptr;
}

// Looks the hint up again when the drawing ends, so the callback holds no pointer to a Hint that
// may be gone by then.
void StopHint() {
  if (ShareData::hint) ShareData::hint->Stop();
}

}  // namespace

// ---- on request ----------------------------------------------------------------------------

Hint::Hint(GameController* controller) : controller_(controller) { hintedCards_.reserve(MAX_NUMBER_OF_HINTS); }

void Hint::Start() {
  found_ = false;
  hintedCards_.clear();
  // Set before the search, because ShowNextHint clears it again when there is nothing to show.
  running = true;
  ShowNextHint();
}

void Hint::ShowNextHint() {
  CardGame* game = ShareData::currentGame.get();
  if (!game || !controller_) {
    running = false;
    return;
  }
  if (auto answer = game->HintTest(hintedCards_)) {
    Card* card = answer->GetCard();
    found_ = true;
    hintedCards_.push_back(card);
    controller_->HintMove(WithCardsAbove(card), answer->GetStack(), StopHint);
    return;
  }
  if (!found_) engine::Log::Info(NO_HINT_LOG);
  Stack* pile = LastDealingPile(*game);
  if (!pile) {
    running = false;
    return;
  }
  controller_->HintMainStack(pile, StopHint);
}

// ---- idle ----------------------------------------------------------------------------------

void HintAuto::Start() {
  running = true;
  timer = HINT_AUTO_TIMER;
}

void HintAuto::Update(float dt) {
  if (!running) return;
  timer -= dt;
  if (timer > 0) return;
  // Starts again from the full time, without carrying over the rest: a timer at 0.2 with a dt of
  // 0.5 shows the hint and goes back to 15.
  timer = HINT_AUTO_TIMER;
  ShowAutoHint();
}

void HintAuto::ShowAutoHint() {
  CardGame* game = ShareData::currentGame.get();
  if (!game || !controller_) return;
  // The empty list excludes no card, so the same move can be shown again while the table stays
  // unchanged.
  if (auto answer = game->HintTest({})) {
    controller_->HintAutoCards(WithCardsAbove(answer->GetCard()));
    return;
  }
  if (!game->HasMainStacks()) return;
  if (Stack* pile = LastDealingPile(*game)) controller_->HintAutoStack(pile);
}

}  // namespace core
