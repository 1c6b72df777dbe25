#pragma once
// What the table model shares with everything above it: the cards and stacks of the table
// (index = id), the table's layout constants, the screen's reference size and the game table
// size, and thin pass-throughs to the settings the layout and the rules read. ShareData, the
// hub of the running game, extends it with the game's objects and the move operation.
#include <vector>

#include "core/table/card.h"

namespace core {

class Stack;

class TableData {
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
  // the layout codes the orientation code passes (its own enumeration's values)
  static constexpr int ORIENTATION_PORTRAIT = 0;
  static constexpr int ORIENTATION_LANDSCAPE = 1;

  struct Insets {
    int left = 0, right = 0, top = 0, bottom = 0;
  };

  // ---- the table (filled by the rules when they build it) ------------------------------------
  static inline std::vector<Card*> cards;   // index = card id; owned by their scene nodes
  static inline std::vector<Stack*> stacks; // index = stack id; owned by their scene nodes
  static Card* CardAt(int id) { return id >= 0 && id < int(cards.size()) ? cards[size_t(id)] : nullptr; }
  static Stack* StackAt(int id) { return id >= 0 && id < int(stacks.size()) ? stacks[size_t(id)] : nullptr; }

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
  static void UpdateStackSpacing(bool withImmovable);

 private:
  static inline int referenceScreenWidth = 0;
  static inline int referenceScreenHeight = 0;
};

}  // namespace core
