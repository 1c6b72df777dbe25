#pragma once
// The run of cards the player has picked up. While dragged the cards hang from the drag
// layer (still members of their stack's list), follow the pointer, and are then either
// dropped onto a stack or sent back.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/weak.h"

namespace engine {
class Node;
}

namespace core {

class Card;
class Stack;

class MovingCards {
 public:
  explicit MovingCards(engine::Node* dragLayer);

  // picking up: the card with every card above it, bottom first
  void Add(Card* card, engine::Vec2 screenPoint);
  void Add(Card* card) { Add(card, {0, 0}); }

  bool MoveStarted() const { return moveStarted_; }
  void SetMoveStarted(bool started);
  void Move(float dx, float dy);
  void MoveToDestination(Stack* stack, bool animate);
  void ReturnToOldPosition() { ReturnCardsToOldPositions(); }
  void ReturnCardsToOldPositions();
  void Reset();

  Card* First() const { return cards_.empty() ? nullptr : cards_.front(); }
  int GetSize() const { return int(cards_.size()); }
  bool IsEmpty() const { return cards_.empty(); }
  bool HasCards() const { return !cards_.empty(); }
  bool HasSingleCard() const { return cards_.size() < 2; }
  float GetOffsetY(float y, int index) const { return y - spacing_ * float(index); }
  const std::vector<Card*>& Cards() const { return cards_; }
  // true when the card is one of the picked-up run
  bool Contains(const Card* card) const;

  engine::Vec2 ScreenPoint() const { return screenPoint_; }
  engine::Vec2 LocalPoint() const { return localPoint_; }
  float Spacing() const { return spacing_; }

 private:
  void AttachToDragLayer();
  void UpdateLocalPoint();

  std::vector<Card*> cards_;
  bool moveStarted_ = false;
  engine::Vec2 screenPoint_;
  engine::Vec2 localPoint_;
  float spacing_ = 0.f;
  engine::Weak<engine::Node> cardsGo_;
};

}  // namespace core
