#pragma once
// A card and a stack by id: "this card, with the cards above it, onto this stack". The
// objects are looked up in the shared tables on every access.
#include <string>

namespace core {

class Card;
class Stack;

struct CardAndStack {
  int cardId = -1;
  int stackId = -1;

  CardAndStack() = default;
  CardAndStack(const Card* card, const Stack* stack);

  Card* GetCard() const;
  Stack* GetStack() const;
  int GetStackId() const { return stackId; }
  std::string ToString() const;
  bool operator==(const CardAndStack&) const = default;
};

}  // namespace core
