#pragma once
// The base of a solitaire rule set: which stack ids play which role, the suit order of the
// card ids, the play mode, the busy state, and the rule machinery games share (card size,
// placement and run tests, the tap target, the stock touch, the empty-column hint). A game
// fills in the virtual operations; Spider is the one this program plays.
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/rules/auto_play.h"
#include "core/table/card.h"
#include "core/table/card_and_stack.h"
#include "core/table/stack.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"

namespace engine {
class Node;
}

namespace core {

// A rule set configured wrongly.
class CardGameError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class CardGame {
 public:
  enum class PlayMode : int { SAME_COLOR = 0, ALTERNATING_COLOR = 1, DOESNT_MATTER = 2, SAME_FAMILY = 3 };
  enum class PlayMode2 : int { SAME_VALUE_AND_COLOR = 0, SAME_VALUE_AND_FAMILY = 1, SAME_VALUE = 2 };
  enum class PlayMode3 : int { ASCENDING = 0, DESCENDING = 1 };

  static constexpr int SUIT_MIN = Card::SUIT_MIN;
  static constexpr int SUIT_MAX = Card::SUIT_MAX;
  static constexpr int RANK_ACE = 1;
  static constexpr int RANK_KING = 13;
  // the fallback hint looks this many records back (never at the first)
  static constexpr int RECENT_MOVE_RECORDS = 5;
  // a bound on FinishAutoPlay's rounds (each lands flights and ends animations)
  static constexpr int FINISH_ROUNDS = 32;

  static constexpr const char* ERROR_SUIT_ORDER = "Card families can be between 1 and 4";
  static constexpr const char* ERROR_NO_MAIN = "No main stack specified";
  static constexpr const char* ERROR_NO_DISCARD = "No discard stack specified";
  static constexpr const char* ERROR_NO_LAST_TABLEAU = "No last tableau stack specified";

  CardGame() = default;
  // Stops the rules' own animations still running: they play on this game's table.
  virtual ~CardGame();
  CardGame(const CardGame&) = delete;
  CardGame& operator=(const CardGame&) = delete;

  // ---- virtual operations ----------------------------------------------------------------
  virtual void SetCardSize(bool isLandscape, int columnsPortrait, int columnsLandscape, int margin);
  virtual void InitCardAndStack(engine::Node* tableParent) = 0;
  // a new game of `suits` suits (1, 2 or 4)
  virtual void DealCards(int suits) = 0;
  virtual void SetStacks(bool isLandscape) = 0;
  // the suits of a game of `suits` suits on every card; any other count keeps the current order
  virtual void LoadCards(int suits) = 0;
  virtual Stack* DoubleTapTest(Card* card) = 0;
  virtual bool CardTest(const Stack* stack, const Card* card) const = 0;
  virtual int OnMainStackTouch() = 0;
  virtual bool WinTest() const = 0;
  virtual std::optional<CardAndStack> HintTest(const std::vector<Card*>& cards) = 0;
  virtual bool AddCardToMovementGameTest(const Card* card) const = 0;
  virtual int AddPointsToScore(const std::vector<Card*>& cards, const std::vector<int>& firstIds,
                               const std::vector<int>& secondIds, bool isUndo) const = 0;
  virtual void Load() {}
  virtual void Save() {}
  virtual void TestAfterMove() {}
  virtual void AfterUndo() {}
  virtual void OnGameEnd();
  virtual int UndoCostScore() const { return 0; }

  // ---- configuration ----------------------------------------------------------------------
  void CreateCards(int n);
  void CreateStacks(int n);
  void SetTableauStacks(const std::vector<int>& ids);
  void SetFoundationStacks(const std::vector<int>& ids);
  void SetMainStacks(const std::vector<int>& ids);
  void SetPlayMode(PlayMode mode) { playMode = mode; }
  void SetDirections(const std::vector<int>& codes);
  void SetSuitOrder(int a, int b, int c, int d);

  // ---- queries ----------------------------------------------------------------------------
  Stack* GetMainStack() const;
  const std::vector<int>& GetMainStackIDs() const { return mainStackIds; }
  const std::vector<int>& GetFoundationStackIDs() const { return foundationStackIds; }
  Stack* GetDealStack() const;
  Stack* GetDiscardStack() const;
  int GetLastTableauId() const;
  Stack* GetLastTableauStack() const;
  int GetLastFoundationID() const { return lastFoundationId; }
  bool HasMainStacks() const { return hasMainStacks; }
  bool HasFoundationStacks() const { return hasFoundationStacks; }
  bool HasDiscardStacks() const { return hasDiscardStacks; }
  bool MainStacksContain(int id) const;
  bool DiscardStacksContain(int id) const;
  bool FoundationStacksContain(int id) const;
  const std::array<int, 4>& SuitOrder() const { return cardDrawablesOrder; }
  const std::vector<Stack::SpacingDirection>& Directions() const { return directions; }
  PlayMode GetPlayMode() const { return playMode; }

  // ---- busy state ---------------------------------------------------------------------------
  // The rules' own animations (deal, stock deal, completed run) may overlap, so each one
  // holds the board busy until it ends: SetAutoPlay(true) takes a hold, false gives one back.
  bool IsUpdateGamePlay() const { return autoPlay > 0; }
  void SetAutoPlay(bool on);
  // Animated moves in flight (ShareData::MoveToStack); counted the same way.
  bool IsMovingCard() const { return movingCard > 0; }
  void SetMovingCard(bool on);
  // Lands every card in flight and runs what the rules' animations still had to do, until the
  // table rests: what a quit or a pause saves is then the table the moves lead to.
  void FinishAutoPlay();

  // ---- play support -----------------------------------------------------------------------
  int GetColumnGap(bool isLandscape, int columns, int gaps) const;
  void ApplyDirectionBorders(bool isLandscape);
  bool AddCardToMovementTest(const Card* card) const { return AddCardToMovementGameTest(card); }
  std::optional<CardAndStack> DoubleTap(Card* card);
  static bool IsOrderedRun(const Stack* stack, int index, PlayMode mode);
  static bool CanPlaceCard(const Stack* stack, const Card* card, PlayMode mode, PlayMode3 direction,
                           bool wrap = false);
  static bool SameCardOnOtherStack(const Card* card, const Stack* stack, PlayMode2 mode2);
  bool TestIfMainStackTouched(engine::Vec2 screenPoint) const;
  int MainStackTouch();
  std::optional<CardAndStack> HintTest() { return HintTest({}); }
  std::optional<CardAndStack> FindMoveToEmptyStack(PlayMode mode);
  bool MovementDoneRecently(const Card* card, const Stack* stack) const;
  void DealNewGame(int suits);

 protected:
  static bool SuitRule(int lowerSuit, int upperSuit, PlayMode mode);
  // Starts one of the rules' own animations on the bus host (it outlives no game).
  void StartRoutine(engine::Routine routine);
  // Plays a plan of steps (see AutoPlay) that FinishAutoPlay can run to its end at once.
  void StartAutoPlay(std::shared_ptr<AutoPlay> plan);

  std::array<int, 4> cardDrawablesOrder{1, 2, 3, 4};
  std::vector<int> mainStackIds{-1};
  std::vector<int> foundationStackIds{-1};
  int lastTableauId = -1;
  int lastFoundationId = -1;
  int dealStackId = -1;
  int firstMainStackId = -1;
  int firstDiscardStackId = -1;
  bool hasMainStacks = false;
  bool hasFoundationStacks = false;
  bool hasDiscardStacks = false;
  std::vector<Stack::SpacingDirection> directions;
  PlayMode playMode = PlayMode::DOESNT_MATTER;
  int autoPlay = 0;
  int movingCard = 0;

 private:
  std::vector<engine::RoutineHandle> routines_;
  std::vector<std::shared_ptr<AutoPlay>> plans_;
  bool finishing_ = false;
};

}  // namespace core
