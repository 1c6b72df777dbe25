/*
 * Carries the run of cards under the pointer. Add collects the run, SetMoveStarted(true) hangs it
 * on the drag layer and Move shifts that layer. MoveToDestination or ReturnCardsToOldPositions
 * then ends the drag and empties the list. The cards are borrowed pointers, and the started flag
 * is cleared separately.
 */
#include "core/play/moving_cards.h"

#include <algorithm>

#include "core/play/share_data.h"
#include "core/res/rect_trans_tools.h"
#include "core/rules/card_game.h"
#include "core/table/card.h"
#include "core/table/stack.h"
#include "engine/scene/node.h"

namespace core {

MovingCards::MovingCards(engine::Node* dragLayer) : cardsGo_(dragLayer) {}

void MovingCards::UpdateLocalPoint() { RectTransTools::ScreenPointToLocalPointInGameRoot(screenPoint_, localPoint_); }

void MovingCards::Add(Card* card, engine::Vec2 screenPoint) {
  screenPoint_ = screenPoint;
  UpdateLocalPoint();
  Stack* stack = card ? card->GetStack() : nullptr;
  if (!stack) return;  // a card outside every stack is never picked up
  spacing_ = stack->GetSpacing();
  for (int i = card->GetIndexOnStack(); i >= 0 && i < stack->GetSize(); ++i) {
    Card* c = stack->cards[size_t(i)];
    // Saved before the card is put on the drag layer, so that ReturnToOldPosition has the place on
    // the stack to go back to.
    c->SaveOldPosition();
    cards_.push_back(c);
  }
}

void MovingCards::SetMoveStarted(bool started) {
  moveStarted_ = started;
  if (started) AttachToDragLayer();
}

void MovingCards::AttachToDragLayer() {
  engine::Node* layer = cardsGo_.Get();
  if (!layer) return;
  // The layer goes to the pointer first, and the cards are then placed relative to it: with
  // spacing 30 they stand at 0, -30 and -60.
  layer->SetLocalPosition({localPoint_.x, localPoint_.y, 0});
  for (size_t i = 0; i < cards_.size(); ++i) {
    cards_[i]->SetParent(layer, true);
    cards_[i]->SetPosition(0, -spacing_ * float(i), 0);
  }
}

void MovingCards::Move(float dx, float dy) {
  // The shift is added in screen units and the local point worked out afresh, so the scale of the
  // game root is taken into account.
  screenPoint_ += engine::Vec2{dx, dy};
  UpdateLocalPoint();
  if (engine::Node* layer = cardsGo_.Get()) layer->SetLocalPosition({localPoint_.x, localPoint_.y, 0});
}

void MovingCards::MoveToDestination(Stack* stack, bool animate) {
  if (cards_.empty() || !stack) return;
  // Read before the move, because afterwards the first card belongs to the target stack.
  Stack* origin = cards_.front()->GetStack();
  const std::vector<Card*> run = cards_;
  ShareData::MoveToStack(run, stack, animate);
  const CardGame* game = ShareData::currentGame.get();
  // Only a tableau pile that still has cards gets its new top card turned up; the id test keeps
  // other piles out.
  if (origin && !origin->IsEmpty() && game && origin->Id() <= game->GetLastTableauId()) {
    Card* top = origin->GetTopCard();
    if (!top->IsUp()) top->FlipWithAnim();
  }
  cards_.clear();
}

void MovingCards::ReturnCardsToOldPositions() {
  for (Card* c : cards_) c->ReturnToOldPosition();
  cards_.clear();
  if (engine::Node* layer = cardsGo_.Get()) layer->SetLocalPosition({0, 0, 0});
}

// Forgets the cards without putting them back, so it suits a table that is being cleared anyway,
// as in GameLogic::Reset.
void MovingCards::Reset() {
  cards_.clear();
  moveStarted_ = false;
  if (engine::Node* layer = cardsGo_.Get()) layer->SetLocalPosition({0, 0, 0});
}

bool MovingCards::Contains(const Card* card) const {
  return std::find(cards_.begin(), cards_.end(), card) != cards_.end();
}

}  // namespace core
