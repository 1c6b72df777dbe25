#pragma once
// The hub of the running game: the table's shared state (TableData), the game's objects, and
// MoveToStack, the one operation through which every recorded or undone card move goes. One
// game at a time; the board controller fills the object fields once when it builds the board.
#include <memory>
#include <vector>

#include "core/table/table_data.h"

namespace core {

class CardGame;
class GameLogic;
class GameScore;
class Hint;
class HintAuto;
class MovingCards;
class RecordList;
class Stack;

class ShareData : public TableData {
 public:
  // ---- move options -------------------------------------------------------------------
  static constexpr int OPTION_NONE = 0;  // an ordinary player move
  static constexpr int OPTION_UNDO = 1;
  static constexpr int OPTION_NO_RECORD = 2;
  static constexpr int OPTION_REVERSED_RECORD = 3;
  static constexpr double MOVE_DURATION = 0.3;

  // ---- the running game (filled by the board controller) ---------------------------------
  // (defined where the types are complete)
  static std::unique_ptr<CardGame> currentGame;
  static std::unique_ptr<MovingCards> movingCards;
  static std::unique_ptr<GameLogic> gameLogic;
  static std::unique_ptr<RecordList> recordList;
  static std::unique_ptr<GameScore> gameScore;
  static std::unique_ptr<Hint> hint;
  static std::unique_ptr<HintAuto> hintAuto;
  // Points the table's and the rules' questions and side effects at the objects above.
  static void ConnectGame();
  // Drops every object of the running game (the board is being torn down).
  static void Clear();

  // ---- moves --------------------------------------------------------------------------
  static void MoveToStack(Card* card, Stack* stack, bool animate);
  static void MoveToStack(Card* card, Stack* stack, int option, bool animate);
  static void MoveToStack(const std::vector<Card*>& cards, Stack* stack, bool animate);
  static void MoveToStack(const std::vector<Card*>& cards, Stack* stack, int option, bool animate);
  static void MoveToStack(const std::vector<Card*>& cards, const std::vector<Stack*>& stacks, bool animate);
  static void MoveToStack(const std::vector<Card*>& cards, const std::vector<Stack*>& stacks, int option,
                          bool animate);

 private:
  static void OnMoveDone(int option, bool animate);
};

}  // namespace core
