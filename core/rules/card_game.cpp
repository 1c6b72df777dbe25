/*
 * Holds what solitaire rule sets share: the stack ids for each role, the tests for runs and
 * placements, a fallback hint, and the counters that mark the board busy. A derived game calls the
 * configuration setters first, since the queries and range tests read the ids they store. Cards
 * and stacks live in TableData, whose slots may be null. Animations are AutoPlay plans held both
 * here and by the routine playing them, so FinishAutoPlay can run a plan out while its routine
 * still waits.
 */
#include "core/rules/card_game.h"

#include <algorithm>

#include "core/bus/event_manager.h"
#include "core/res/rect_trans_tools.h"
#include "core/table/card.h"
#include "core/rules/rules_hooks.h"
#include "core/table/stack.h"
#include "core/table/table_data.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace core {
namespace {

// Direction codes of SetDirections.
constexpr int CODE_DOWN = 1;
constexpr int CODE_UP = 2;
constexpr int CODE_LEFT = 3;
constexpr int CODE_RIGHT = 4;

// Suits count as one colour when both numbers are odd or both even: 1 and 3 match, 1 and 2 do not.
bool SameParity(int a, int b) { return (a % 2) == (b % 2); }

}  // namespace

CardGame::~CardGame() {
  for (engine::RoutineHandle& r : routines_) r.Stop();
}

void CardGame::StartRoutine(engine::Routine routine) {
  std::erase_if(routines_, [](const engine::RoutineHandle& r) { return !r.IsRunning(); });
  routines_.push_back(EventManager::Instance().StartRoutine(std::move(routine)));
}

void CardGame::StartAutoPlay(std::shared_ptr<AutoPlay> plan) {
  std::erase_if(plans_, [](const std::shared_ptr<AutoPlay>& p) { return p->Done(); });
  // This list and the routine hold the same plan. Steps run by FinishAutoPlay advance the position
  // that Play reads when it wakes, so no step runs twice.
  plans_.push_back(plan);
  StartRoutine(AutoPlay::Play(std::move(plan)));
}

void CardGame::FinishAutoPlay() {
  // A step run below may call back into this method; the inner call returns and leaves the work to
  // the outer loop.
  if (finishing_) return;
  finishing_ = true;
  // Each round may start more: a landed move can complete a suit, whose flight lands next round.
  for (int round = 0; round < FINISH_ROUNDS; ++round) {
    bool any = false;
    for (Card* c : TableData::cards) {
      if (!c || c->IsIdel()) continue;
      engine::Tween::Kill(&c->node(), /*complete=*/true);
      any = true;
    }
    // Iterates over a copy because a step may call StartAutoPlay, which erases from and appends to
    // plans_ and would invalidate the iterators.
    const std::vector<std::shared_ptr<AutoPlay>> plans = plans_;
    for (const auto& plan : plans) {
      if (plan->Done()) continue;
      plan->FinishNow();
      any = true;
    }
    if (!any) break;
  }
  std::erase_if(plans_, [](const std::shared_ptr<AutoPlay>& p) { return p->Done(); });
  finishing_ = false;
}

// ---- virtual operations --------------------------------------------------------------------

void CardGame::SetCardSize(bool isLandscape, int columnsPortrait, int columnsLandscape, int margin) {
  const int w = TableData::GetGameTableWidth(isLandscape);
  const int n = isLandscape ? columnsLandscape : columnsPortrait;
  // The outer edges get a margin too, hence n + 1. A table 1000 wide with 10 columns and a margin
  // of 8 gives (1000 - 88) / 10 = 91, rounded down. With no columns, width, scale and height are
  // all 0.
  Card::width = n > 0 ? (w - margin * (n + 1)) / n : 0;
  Card::scale = float(Card::width) / float(TableData::CARD_WIDTH);
  Card::height = int(Card::scale * float(TableData::CARD_HEIGHT));
  for (Card* c : TableData::cards)
    if (c) c->node().SetLocalScale(engine::Vec3{Card::scale, Card::scale, 1.f});
  for (Stack* s : TableData::stacks) {
    if (!s) continue;
    s->SetBgImageScale(Card::scale, Card::scale, 1.f);
    s->node().SetSizeDelta({float(Card::width), float(Card::height)});
  }
}

void CardGame::OnGameEnd() {
  for (Card* c : TableData::cards)
    if (c) c->node().SetActive(false);
}

// ---- configuration -------------------------------------------------------------------------

void CardGame::CreateCards(int n) { TableData::cards.assign(size_t(std::max(n, 0)), nullptr); }

// Slots stay null until the game's InitCardAndStack fills them, which is why loops over the table
// test each pointer. A negative count gives an empty table.
void CardGame::CreateStacks(int n) { TableData::stacks.assign(size_t(std::max(n, 0)), nullptr); }

// Only the last id is kept. The range tests below need the ids grouped in ascending order:
// tableau, foundations, then discard, with the main stacks highest.
void CardGame::SetTableauStacks(const std::vector<int>& ids) {
  if (!ids.empty()) lastTableauId = ids.back();
}

void CardGame::SetFoundationStacks(const std::vector<int>& ids) {
  foundationStackIds = ids;
  hasFoundationStacks = true;
  if (!ids.empty()) lastFoundationId = ids.back();
}

// The first id serves twice: as the stack GetDealStack returns and as the lower bound
// MainStacksContain tests against.
void CardGame::SetMainStacks(const std::vector<int>& ids) {
  mainStackIds = ids;
  hasMainStacks = true;
  if (!ids.empty()) {
    dealStackId = ids.front();
    firstMainStackId = ids.front();
  }
}

void CardGame::SetDirections(const std::vector<int>& codes) {
  directions.clear();
  for (int code : codes) {
    switch (code) {
      case CODE_DOWN: directions.push_back(Stack::SpacingDirection::DOWN); break;
      case CODE_UP: directions.push_back(Stack::SpacingDirection::UP); break;
      case CODE_LEFT: directions.push_back(Stack::SpacingDirection::LEFT); break;
      case CODE_RIGHT: directions.push_back(Stack::SpacingDirection::RIGHT); break;
      default: directions.push_back(Stack::SpacingDirection::NONE); break;
    }
  }
}

void CardGame::SetSuitOrder(int a, int b, int c, int d) {
  // All four are checked before anything is stored, so a throw leaves the previous order in place.
  // Repeated suits are accepted.
  for (int s : {a, b, c, d})
    if (s < SUIT_MIN || s > SUIT_MAX) throw CardGameError(ERROR_SUIT_ORDER);
  cardDrawablesOrder = {a, b, c, d};
}

// ---- queries -------------------------------------------------------------------------------

Stack* CardGame::GetMainStack() const {
  // The list starts out as a single -1, so this catches both an empty list and one never
  // configured.
  const int id = mainStackIds.empty() ? -1 : mainStackIds.front();
  if (id == -1) throw CardGameError(ERROR_NO_MAIN);
  return TableData::StackAt(id);
}

Stack* CardGame::GetDealStack() const { return TableData::StackAt(dealStackId); }

Stack* CardGame::GetDiscardStack() const {
  if (firstDiscardStackId == -1) throw CardGameError(ERROR_NO_DISCARD);
  return TableData::StackAt(firstDiscardStackId);
}

int CardGame::GetLastTableauId() const {
  if (lastTableauId == -1) throw CardGameError(ERROR_NO_LAST_TABLEAU);
  return lastTableauId;
}

Stack* CardGame::GetLastTableauStack() const { return TableData::StackAt(GetLastTableauId()); }

bool CardGame::MainStacksContain(int id) const { return hasMainStacks && id >= firstMainStackId; }

bool CardGame::DiscardStacksContain(int id) const {
  return hasDiscardStacks && firstDiscardStackId <= id && id < firstMainStackId;
}

bool CardGame::FoundationStacksContain(int id) const {
  return hasFoundationStacks && lastTableauId < id && id <= lastFoundationId;
}

// ---- busy state ----------------------------------------------------------------------------

void CardGame::SetAutoPlay(bool on) {
  // Holds are counted, and a surplus release stops at zero, so it cannot cancel a hold taken
  // later.
  if (on) {
    ++autoPlay;
  } else if (autoPlay > 0) {
    --autoPlay;
  }
}

void CardGame::SetMovingCard(bool on) {
  if (on) {
    ++movingCard;
  } else if (movingCard > 0) {
    --movingCard;
  }
}

// ---- play support --------------------------------------------------------------------------

int CardGame::GetColumnGap(bool isLandscape, int columns, int gaps) const {
  if (gaps <= 0) return 0;
  // A table 1000 wide with ten columns of 80 and 10 gaps leaves 200 / 10 = 20, below the cap of
  // half a card, 40.
  const int gap = (TableData::GetGameTableWidth(isLandscape) - columns * Card::width) / gaps;
  return std::min(gap, Card::width / 2);
}

void CardGame::ApplyDirectionBorders(bool isLandscape) {
  for (Stack* s : TableData::stacks)
    if (s) s->SetSpacingMax(isLandscape);
}

std::optional<CardAndStack> CardGame::DoubleTap(Card* card) {
  Stack* target = DoubleTapTest(card);
  if (!target) return std::nullopt;
  return CardAndStack(card, target);
}

bool CardGame::SuitRule(int lowerSuit, int upperSuit, PlayMode mode) {
  switch (mode) {
    case PlayMode::SAME_COLOR: return SameParity(lowerSuit, upperSuit);
    case PlayMode::ALTERNATING_COLOR: return !SameParity(lowerSuit, upperSuit);
    case PlayMode::SAME_FAMILY: return lowerSuit == upperSuit;
    case PlayMode::DOESNT_MATTER: return true;
  }
  return false;
}

// Checks each neighbouring pair from index to the top: both face up, suits fitting, rank falling
// by one. Ranks 9, 8, 7 pass; 9, 7 fails. The top card alone has no pair to check and counts as a
// run.
bool CardGame::IsOrderedRun(const Stack* stack, int index, PlayMode mode) {
  if (!stack || index < 0 || index >= stack->GetSize()) return false;
  for (int i = index; i + 1 < stack->GetSize(); ++i) {
    const Card* lower = stack->cards[size_t(i)];
    const Card* upper = stack->cards[size_t(i + 1)];
    if (!lower->IsUp() || !upper->IsUp()) return false;
    if (!SuitRule(lower->Color(), upper->Color(), mode)) return false;
    if (lower->Rank() != upper->Rank() + 1) return false;
  }
  return true;
}

// An empty stack takes any card. Descending, an 8 takes a 7, and with wrap an ace takes a king;
// ascending, a 7 takes an 8, and with wrap a king takes an ace.
bool CardGame::CanPlaceCard(const Stack* stack, const Card* card, PlayMode mode, PlayMode3 direction, bool wrap) {
  if (!stack || !card) return false;
  const Card* top = stack->GetTopCard();
  if (!top) return true;
  if (!SuitRule(top->Color(), card->Color(), mode)) return false;
  if (direction == PlayMode3::DESCENDING) {
    if (top->Rank() == card->Rank() + 1) return true;
    return wrap && top->Rank() == RANK_ACE && card->Rank() == RANK_KING;
  }
  if (card->Rank() == top->Rank() + 1) return true;
  return wrap && top->Rank() == RANK_KING && card->Rank() == RANK_ACE;
}

// Tells whether a move would gain nothing because the card directly beneath `card` matches the
// target's top, as when a 6 goes from one 7 to an equal 7. A bottom card, or one lying on a
// face-down card, never matches.
bool CardGame::SameCardOnOtherStack(const Card* card, const Stack* stack, PlayMode2 mode2) {
  if (!card || !stack || stack->IsEmpty()) return false;
  const Stack* own = card->GetStack();
  const int index = card->GetIndexOnStack();
  if (!own || index <= 0) return false;
  const Card* below = own->cards[size_t(index - 1)];
  if (!below->IsUp()) return false;
  const Card* top = stack->GetTopCard();
  if (below->Rank() != top->Rank()) return false;
  switch (mode2) {
    case PlayMode2::SAME_VALUE: return true;
    case PlayMode2::SAME_VALUE_AND_FAMILY: return below->Color() == top->Color();
    case PlayMode2::SAME_VALUE_AND_COLOR: return SameParity(below->Color(), top->Color());
  }
  return false;
}

bool CardGame::TestIfMainStackTouched(engine::Vec2 screenPoint) const {
  for (int id : mainStackIds) {
    const Stack* s = TableData::StackAt(id);
    if (s && RectTransTools::RectangleContainsScreenPoint(&s->node(), screenPoint)) return true;
  }
  return false;
}

int CardGame::MainStackTouch() {
  const Stack* deal = GetDealStack();
  if (!deal || deal->IsEmpty()) return 0;
  return OnMainStackTouch();
}

std::optional<CardAndStack> CardGame::FindMoveToEmptyStack(PlayMode mode) {
  const int last = std::min(lastTableauId, int(TableData::stacks.size()) - 1);
  Stack* empty = nullptr;
  for (int id = last; id >= 0 && !empty; --id)
    if (Stack* s = TableData::StackAt(id); s && s->IsEmpty()) empty = s;
  if (!empty) return std::nullopt;

  Card* best = nullptr;
  int bestLength = 0;
  for (int id = 0; id <= last; ++id) {
    const Stack* s = TableData::StackAt(id);
    if (!s || s->IsEmpty()) continue;
    const int first = s->GetFirstUpCardPos();
    if (first < 0) continue;
    int e = first;
    while (e < s->GetSize() && !IsOrderedRun(s, e, mode)) ++e;
    // Here e starts the longest ordered run that reaches the top. A run starting at 0 is the whole
    // column, and moving it would only swap one empty column for another.
    if (e <= 0 || e >= s->GetSize()) continue;
    Card* card = s->cards[size_t(e)];
    if (!CardTest(empty, card)) continue;
    const int length = s->GetSize() - e;
    if (length > bestLength) {
      best = card;
      bestLength = length;
    }
  }
  // Only the longest run is checked against the history; no shorter one is tried in its place.
  if (!best || MovementDoneRecently(best, empty)) return std::nullopt;
  return CardAndStack(best, empty);
}

bool CardGame::MovementDoneRecently(const Card* card, const Stack* stack) const {
  const RulesHooks& history = GetRulesHooks();
  const int n = history.recordCount();
  // Newest first, and never record 0: with 8 records it reads 7 down to 3, with 3 records 2 and 1.
  // A match means the card left this very stack lately, so a hint to move it there would take that
  // move back.
  for (int i = n - 1; i >= 1 && i >= n - RECENT_MOVE_RECORDS; --i)
    if (history.recordMoved(i, card, stack)) return true;
  return false;
}

void CardGame::DealNewGame(int suits) {
  DealCards(suits);
  Load();
}

}  // namespace core
