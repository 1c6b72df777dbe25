#pragma once
// What the rules tell the game in play about the moves they make themselves (a stock deal, a
// completed suit carried off, the end of the deal), and what they read of its history. The
// running game (ShareData) installs these when the board is built; until then (and after a
// reset) the rules only move cards and see no history.
#include <functional>
#include <vector>

namespace core {

class Card;
class Stack;

struct RulesHooks {
  // a new history entry: cards listed bottom first, all leaving `origin`
  std::function<void(const std::vector<Card*>& cards, Stack* origin)> addRecord;
  // joined to the newest history entry, so one undo takes it back with the move that caused it
  std::function<void(const std::vector<Card*>& cards, const std::vector<Stack*>& origins)> addToLastRecord;
  // scored as cards going to `targets`
  std::function<void(const std::vector<Card*>& cards, const std::vector<Stack*>& targets)> scoreMove;
  // the initial deal has landed: the game is being played
  std::function<void()> dealDone;
  // the history: how many records, and whether record `index` (0 = oldest) moved `card` off `stack`
  std::function<int()> recordCount;
  std::function<bool(int index, const Card* card, const Stack* stack)> recordMoved;
};

// Installs the hooks; members left empty keep their defaults.
void InstallRulesHooks(RulesHooks hooks);
void ResetRulesHooks();
// Every member is callable.
const RulesHooks& GetRulesHooks();

}  // namespace core
