/*
 * Reduces a card and a stack to their ids, null becoming -1, so a kept pair never points at a
 * destroyed object and two pairs compare by their numbers.
 */
#include "core/table/card_and_stack.h"

#include <fmt/format.h>

#include "core/table/card.h"
#include "core/table/table_data.h"
#include "core/table/stack.h"

namespace core {

CardAndStack::CardAndStack(const Card* card, const Stack* stack)
    : cardId(card ? card->Id() : -1), stackId(stack ? stack->Id() : -1) {}

Card* CardAndStack::GetCard() const { return TableData::CardAt(cardId); }

Stack* CardAndStack::GetStack() const { return TableData::StackAt(stackId); }

std::string CardAndStack::ToString() const {
  const Card* card = GetCard();
  return fmt::format("[CardAndStack] card = {0} , stackId = {1}", card ? card->ToString() : "null", stackId);
}

}  // namespace core
