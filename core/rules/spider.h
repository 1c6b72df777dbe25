#pragma once
// Spider: two decks on 23 stacks. Ten tableau columns (0..9), eight foundations for the
// completed suits (10..17) and five stock piles of ten (18..22, the deal stack is 18).
#include <memory>
#include <optional>
#include <vector>

#include "core/rules/card_game.h"
#include "engine/routine/routine.h"

namespace core {

class Spider : public CardGame {
 public:
  static constexpr int CARD_COUNT = 104;
  static constexpr int STACK_COUNT = 23;
  static constexpr int FIRST_TABLEAU = 0;
  static constexpr int LAST_TABLEAU = 9;
  static constexpr int TABLEAU_COUNT = 10;
  static constexpr int FIRST_FOUNDATION = 10;
  static constexpr int LAST_FOUNDATION = 17;
  static constexpr int FOUNDATION_COUNT = 8;
  static constexpr int FIRST_MAIN = 18;
  static constexpr int LAST_MAIN = 22;
  static constexpr int MAIN_COUNT = 5;
  static constexpr int RANKS = 13;
  static constexpr int SUIT_BLOCK = 52;  // one deck: suit order repeats every 52 ids
  static constexpr int STOCK_ROW = 10;   // cards per stock pile and per stock deal

  // the initial deal: five rows to every column, a sixth to the first four
  static constexpr int DEAL_ROWS = 5;
  static constexpr int DEAL_EXTRA_COLUMNS = 4;
  static constexpr double DEAL_FLIGHT = 0.2;
  static constexpr double DEAL_GAP = 0.01;
  static constexpr double STOCK_GAP = 0.02;
  static constexpr double RUN_GAP = 0.02;
  static constexpr double FLIP_WAIT = 0.1;
  static constexpr double SETTLE_WAIT = 0.3;

  // scoring
  static constexpr int SCORE_FLIP = 10;
  static constexpr int SCORE_SUIT = RANKS * SCORE_FLIP;
  static constexpr int SCORE_UNDO_COST = 5;

  // layout
  static constexpr int COLUMNS_PORTRAIT = 10;
  static constexpr int COLUMNS_LANDSCAPE = 13;
  static constexpr int CARD_MARGIN = 3;
  static constexpr int GAPS_PORTRAIT = 11;
  static constexpr int COLUMNS_GAP_LANDSCAPE = 12;
  static constexpr int GAPS_LANDSCAPE = 13;
  static constexpr float TABLEAU_ROW_FACTOR = 1.3f;  // portrait: tableau row below the top row
  static constexpr int LANDSCAPE_TOP_MARGIN = 75;
  static constexpr int PILE_OFFSET_DIVISOR = 3;  // stock and foundation piles a third of a card apart
  static constexpr int LANDSCAPE_STOCK_TOP_THIRDS = 2;
  static constexpr int LANDSCAPE_STOCK_STEP_DIVISOR = 8;
  static constexpr int LANDSCAPE_FOUNDATION_STEP_DIVISOR = 7;
  static constexpr float STACK_Z = 1.f;

  // suit orders by number of suits
  static constexpr std::array<int, 4> SUITS_1{3, 3, 3, 3};
  static constexpr std::array<int, 4> SUITS_2{2, 3, 2, 3};
  static constexpr std::array<int, 4> SUITS_4{1, 2, 3, 4};

  Spider();

  void InitCardAndStack(engine::Node* tableParent) override;
  void LoadCards(int suits) override;
  void DealCards(int suits) override;
  void SetStacks(bool isLandscape) override;
  bool CardTest(const Stack* stack, const Card* card) const override;
  bool AddCardToMovementGameTest(const Card* card) const override;
  Stack* DoubleTapTest(Card* card) override;
  int OnMainStackTouch() override;
  std::optional<CardAndStack> HintTest(const std::vector<Card*>& cards) override;
  using CardGame::HintTest;
  void TestAfterMove() override;
  bool WinTest() const override;
  int AddPointsToScore(const std::vector<Card*>& cards, const std::vector<int>& firstIds,
                       const std::vector<int>& secondIds, bool isUndo) const override;
  int UndoCostScore() const override { return SCORE_UNDO_COST; }

  // The table the deal plays out to from a deal order (bottom of the deal pile first): the
  // stacks' card ids, bottom first, and each card's face code.
  struct Dealt {
    std::vector<std::vector<int>> stacks;
    std::vector<int> faces;
  };
  static Dealt DealtTable(const std::vector<int>& deal);

  // Suit of card id under the current order.
  int SuitOf(int id) const { return cardDrawablesOrder[size_t((id % SUIT_BLOCK) / RANKS)]; }
  static int RankOf(int id) { return id % RANKS + 1; }

 private:
  static void BringTableauToFront();
  std::shared_ptr<AutoPlay> DealPlan();
  std::shared_ptr<AutoPlay> StockDealPlan(int pile);
  std::shared_ptr<AutoPlay> RunToFoundationPlan(std::vector<Card*> run, int foundation, int source);
  Stack* FirstEmptyFoundation() const;
};

}  // namespace core
