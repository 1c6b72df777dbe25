#pragma once
// What the table model asks of the game played on it: the rules' placement test and pile
// roles, whether the game is won, and what becomes of a card turned over in place (its points
// and its history entry). The running game (ShareData) installs these when the board is built;
// until then (and after a reset) no card may be placed, no pile has a role, the game is not
// won and a turned card changes nothing else.
#include <functional>

namespace core {

class Card;
class Stack;

struct TableHooks {
  // the rules
  std::function<bool(const Stack* stack, const Card* card)> cardTest;
  std::function<bool(int stackId)> isMainStack;
  std::function<bool(int stackId)> isDiscardStack;
  // the game in play
  std::function<bool()> isWon;
  std::function<void(Card* card)> flippedUp;    // scored and recorded
  std::function<void(Card* card)> flippedDown;  // its points taken back
};

// Installs the hooks; members left empty keep their defaults.
void InstallTableHooks(TableHooks hooks);
void ResetTableHooks();
// Every member is callable.
const TableHooks& GetTableHooks();

}  // namespace core
