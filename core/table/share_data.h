#pragma once
// The running game's shared objects and the table's constants, and MoveToStack: the one
// operation through which every recorded or undone card move goes. One game at a time; the
// board controller fills the object fields once when it builds the board.
#include <memory>
#include <vector>

#include "core/table/card.h"

namespace core {

class CardGame;
class GameLogic;
class GameScore;
class Hint;
class HintAuto;
class MovingCards;
class RecordList;
class Stack;

class ShareData {
 public:
  // ---- constants ----------------------------------------------------------------------
  static constexpr int designWidth = 720;
  static constexpr int designHeight = 1280;
  static constexpr int CARD_WIDTH = 180;
  static constexpr int CARD_HEIGHT = 267;
  static constexpr int TOP_P_HEIGHT = 0;
  static constexpr int TOP_SCORE_HEIGHT = 70;
  static constexpr int LAYOUT_OFFSET = 15;
  static constexpr int DIFFICULTY_1 = 1;
  static constexpr int DIFFICULTY_2 = 2;
  static constexpr int DIFFICULTY_4 = 4;
  static constexpr int OPTION_NONE = 0;  // an ordinary player move
  static constexpr int OPTION_UNDO = 1;
  static constexpr int OPTION_NO_RECORD = 2;
  static constexpr int OPTION_REVERSED_RECORD = 3;
  static constexpr double MOVE_DURATION = 0.3;
  // the layout codes the orientation code passes (its own enumeration's values)
  static constexpr int ORIENTATION_PORTRAIT = 0;
  static constexpr int ORIENTATION_LANDSCAPE = 1;

  struct Insets {
    int left = 0, right = 0, top = 0, bottom = 0;
  };

  // ---- the running game (filled by the board controller) ---------------------------------
  // (defined where the types are complete)
  static std::unique_ptr<CardGame> currentGame;
  static inline std::vector<Card*> cards;   // index = card id; owned by their scene nodes
  static inline std::vector<Stack*> stacks; // index = stack id; owned by their scene nodes
  static std::unique_ptr<MovingCards> movingCards;
  static std::unique_ptr<GameLogic> gameLogic;
  static std::unique_ptr<RecordList> recordList;
  static std::unique_ptr<GameScore> gameScore;
  static std::unique_ptr<Hint> hint;
  static std::unique_ptr<HintAuto> hintAuto;
  // Drops every object of the running game (the board is being torn down).
  static void Clear();

  static inline int gameTableWidth = 0;
  static inline int gameTableHeight = 0;

  // ---- screen and table size ------------------------------------------------------------
  static int ScreenWidth();
  static int ScreenHeight();
  static int GetReferenceScreenWidth();
  static int GetReferenceScreenHeight();
  static int GetMaxReferenceScreenSzie();
  static void ResetReferenceScreenSize();  // computed again on next use (tests)
  static void SetGameTableSize(int orientation, const Insets& insets);
  static int GetGameTableWidth(bool isLandscape);
  static int GetGameTableHeight(bool isLandscape);

  // ---- queries and settings ---------------------------------------------------------------
  static std::vector<Card::Data> GetCardDataList();
  static int GetSettingDifficulty();
  static bool IsLeftHand();
  static bool IsAutoHint();
  static bool IsRestrictedDeal();
  static Card* CardAt(int id) { return id >= 0 && id < int(cards.size()) ? cards[size_t(id)] : nullptr; }
  static Stack* StackAt(int id) { return id >= 0 && id < int(stacks.size()) ? stacks[size_t(id)] : nullptr; }

  // ---- moves --------------------------------------------------------------------------
  static void UpdateStackSpacing(bool withImmovable);
  static void MoveToStack(Card* card, Stack* stack, bool animate);
  static void MoveToStack(Card* card, Stack* stack, int option, bool animate);
  static void MoveToStack(const std::vector<Card*>& cards, Stack* stack, bool animate);
  static void MoveToStack(const std::vector<Card*>& cards, Stack* stack, int option, bool animate);
  static void MoveToStack(const std::vector<Card*>& cards, const std::vector<Stack*>& stacks, bool animate);
  static void MoveToStack(const std::vector<Card*>& cards, const std::vector<Stack*>& stacks, int option,
                          bool animate);

 private:
  static void OnMoveDone(int option, bool animate);
  static inline int referenceScreenWidth = 0;
  static inline int referenceScreenHeight = 0;
};

}  // namespace core
