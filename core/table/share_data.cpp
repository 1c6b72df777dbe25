/*
 * Holds the running game's shared objects, works out the table size from the screen and carries
 * out card moves. The short MoveToStack forms all end in the last one, which records and scores,
 * shifts the cards between stacks and leaves the rest to OnMoveDone, at once or after the last
 * flight has landed. The option decides which of recording, scoring, respacing and the move
 * message take place. The reference size is computed on first use and kept until reset, and the
 * table size is derived from it.
 */
#include "core/table/share_data.h"

#include <algorithm>
#include <bitset>
#include <memory>

#include <fmt/format.h>

#include "core/app_hooks.h"
#include "core/bus/event_manager.h"
#include "core/bus/msg_type.h"
#include "core/play/game_logic.h"
#include "core/play/game_score.h"
#include "core/play/hint.h"
#include "core/play/hint_auto.h"
#include "core/play/moving_cards.h"
#include "core/play/record_list.h"
#include "core/rules/card_game.h"
#include "core/table/stack.h"
#include "engine/core/singletons.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/screen/screen.h"

namespace core {

// These two exist only for the calls made while they are initialised, so nothing reads them.
[[maybe_unused]] const bool joined = engine::Singletons::JoinForRun(&ShareData::Clear);
[[maybe_unused]] const bool joinedScreenSize = engine::Singletons::JoinForRun(&ShareData::ResetReferenceScreenSize);

// Defined here, where the includes make the types complete, since unique_ptr needs that to delete
// its object.
std::unique_ptr<CardGame> ShareData::currentGame;
std::unique_ptr<MovingCards> ShareData::movingCards;
std::unique_ptr<GameLogic> ShareData::gameLogic;
std::unique_ptr<RecordList> ShareData::recordList;
std::unique_ptr<GameScore> ShareData::gameScore;
std::unique_ptr<Hint> ShareData::hint;
std::unique_ptr<HintAuto> ShareData::hintAuto;

namespace {
// Difficulty setting index to suit count.
constexpr int kSuitsByIndex[] = {ShareData::DIFFICULTY_1, ShareData::DIFFICULTY_2, ShareData::DIFFICULTY_4};
}  // namespace

void ShareData::Clear() {
  hintAuto.reset();
  hint.reset();
  if (recordList) recordList->Detach();
  recordList.reset();
  gameScore.reset();
  gameLogic.reset();
  movingCards.reset();
  currentGame.reset();
  // The lists hold plain pointers: clearing them forgets the cards and stacks but deletes none.
  cards.clear();
  stacks.clear();
}

// ---- screen and table size -----------------------------------------------------------------

int ShareData::ScreenWidth() {
  const engine::Screen& s = engine::Screen::Instance();
  // Sizes are given as if the screen stood upright: a landscape screen of 2400 by 1080 has width
  // 1080 and height 2400 here.
  return GetAppHooks().isScreenLandscape() ? s.height() : s.width();
}

int ShareData::ScreenHeight() {
  const engine::Screen& s = engine::Screen::Instance();
  return GetAppHooks().isScreenLandscape() ? s.width() : s.height();
}

int ShareData::GetReferenceScreenWidth() {
  if (referenceScreenWidth == 0) {
    const int h = ScreenHeight();
    // The product is taken in 64 bits so that it cannot overflow before the division. With a
    // design of 1000 by 2000, a 1200 by 2000 screen gives 1200, while a 900 by 2000 one gives 900
    // and is raised to 1000. A height of 0 also ends at the design width.
    const int scaled = h == 0 ? 0 : int(int64_t(ScreenWidth()) * designHeight / h);
    referenceScreenWidth = std::max(scaled, designWidth);
  }
  return referenceScreenWidth;
}

int ShareData::GetReferenceScreenHeight() {
  if (referenceScreenHeight == 0) {
    const int w = ScreenWidth();
    // The same with the sides swapped: that 900 by 2000 screen gives 2000 * 1000 / 900 = 2222, so
    // a narrow screen gains height while its width stays at the design's.
    const int scaled = w == 0 ? 0 : int(int64_t(ScreenHeight()) * designWidth / w);
    referenceScreenHeight = std::max(scaled, designHeight);
  }
  return referenceScreenHeight;
}

int ShareData::GetMaxReferenceScreenSzie() { return std::max(GetReferenceScreenWidth(), GetReferenceScreenHeight()); }

void ShareData::ResetReferenceScreenSize() {
  // 0 marks a size as not computed, so the next getter reads the screen again. The table size
  // keeps its old value until SetGameTableSize runs.
  referenceScreenWidth = 0;
  referenceScreenHeight = 0;
}

void ShareData::SetGameTableSize(int orientation, const Insets& insets) {
  const int rw = GetReferenceScreenWidth();
  const int rh = GetReferenceScreenHeight();
  engine::Log::Info(fmt::format("SetGameTableSize width: {0} , height: {1}", rw, rh));
  if (orientation == ORIENTATION_PORTRAIT) {
    gameTableWidth = rw - insets.left - insets.right;
    gameTableHeight = rh - insets.top - insets.bottom;
  } else if (orientation == ORIENTATION_LANDSCAPE) {
    // The reference sides stay upright in landscape too, so the top and bottom insets come off the
    // width and left and right off the height. An orientation that is neither of the two leaves
    // the table size unchanged.
    gameTableWidth = rw - insets.top - insets.bottom;
    gameTableHeight = rh - insets.left - insets.right;
  }
  engine::Log::Info(fmt::format("SetGameTableSize w: {0} , h: {1}", gameTableWidth, gameTableHeight));
}

// The stored sizes are upright as well, which is why landscape swaps them on the way out.
int ShareData::GetGameTableWidth(bool isLandscape) { return isLandscape ? gameTableHeight : gameTableWidth; }

int ShareData::GetGameTableHeight(bool isLandscape) { return isLandscape ? gameTableWidth : gameTableHeight; }

// ---- queries and settings ------------------------------------------------------------------

std::vector<Card::Data> ShareData::GetCardDataList() {
  // Empty slots are left out, so an index into this list need not match one into cards.
  std::vector<Card::Data> list;
  list.reserve(cards.size());
  for (const Card* c : cards)
    if (c) list.push_back(c->GetData());
  return list;
}

int ShareData::GetSettingDifficulty() {
  const int index = GetAppHooks().getDifficulty();
  // Index 2 gives DIFFICULTY_4; an index outside the table counts as DIFFICULTY_1.
  if (index < 0 || index >= int(std::size(kSuitsByIndex))) return DIFFICULTY_1;
  return kSuitsByIndex[index];
}

bool ShareData::IsLeftHand() { return GetAppHooks().getLeftHand(); }
bool ShareData::IsAutoHint() { return GetAppHooks().getAutoHint(); }
bool ShareData::IsRestrictedDeal() { return GetAppHooks().getRestrictedDeal(); }

// ---- moves ---------------------------------------------------------------------------------

void ShareData::UpdateStackSpacing(bool withImmovable) {
  for (Stack* s : stacks)
    if (s) s->UpdateSpacing(withImmovable);
}

void ShareData::MoveToStack(Card* card, Stack* stack, bool animate) {
  MoveToStack(std::vector<Card*>{card}, std::vector<Stack*>{stack}, OPTION_NONE, animate);
}

void ShareData::MoveToStack(Card* card, Stack* stack, int option, bool animate) {
  MoveToStack(std::vector<Card*>{card}, std::vector<Stack*>{stack}, option, animate);
}

void ShareData::MoveToStack(const std::vector<Card*>& moved, Stack* stack, bool animate) {
  // The last form pairs cards and targets by index, so the one stack is repeated for each card.
  MoveToStack(moved, std::vector<Stack*>(moved.size(), stack), OPTION_NONE, animate);
}

void ShareData::MoveToStack(const std::vector<Card*>& moved, Stack* stack, int option, bool animate) {
  MoveToStack(moved, std::vector<Stack*>(moved.size(), stack), option, animate);
}

void ShareData::MoveToStack(const std::vector<Card*>& moved, const std::vector<Stack*>& targets, bool animate) {
  MoveToStack(moved, targets, OPTION_NONE, animate);
}

void ShareData::MoveToStack(const std::vector<Card*>& moved, const std::vector<Stack*>& targets, int option,
                            bool animate) {
  const size_t n = std::min(moved.size(), targets.size());
  if (moved.size() != targets.size())
    engine::Log::Error(fmt::format("MoveToStack: {0} cards but {1} targets", moved.size(), targets.size()));
  CardGame* game = currentGame.get();
  if (animate && game) game->SetMovingCard(true);

  // Recording and scoring come first, while every card still stands on its origin.
  switch (option) {
    case OPTION_NONE:
      if (recordList) recordList->Add(moved);
      if (gameScore) gameScore->Move(moved, targets);
      break;
    case OPTION_REVERSED_RECORD:
      // Only the record is turned round: cards A, B, C are recorded as C, B, A but scored and
      // moved in the given order.
      if (recordList) recordList->Add(std::vector<Card*>(moved.rbegin(), moved.rend()));
      if (gameScore) gameScore->Move(moved, targets);
      break;
    case OPTION_UNDO:
      // An undo changes the score but adds no record, or taking a move back would itself become a
      // move to undo.
      if (gameScore) gameScore->Undo(moved, targets);
      break;
    default:
      break;
  }

  // The completion runs once every flight that was started has landed; at once when the
  // cards were already where they were sent.
  struct Pending {
    int flights = 0;
    bool launched = false;
  };
  // Shared with the landing callbacks, which may run after this call has returned. Without
  // animation no callback is handed out, so none is needed.
  auto pending = animate ? std::make_shared<Pending>() : nullptr;
  // launched covers a flight that lands while the loop is still starting others: if the first of
  // three landed at once, the count would go from 1 to 0 and end the move too early.
  auto landed = [pending, option] {
    if (--pending->flights == 0 && pending->launched) OnMoveDone(option, true);
  };

  std::bitset<64> touched;
  for (size_t i = 0; i < n; ++i) {
    Card* card = moved[i];
    Stack* to = targets[i];
    if (!card || !to) continue;
    // Read before the card leaves its stack, since afterwards the id would be -1.
    const int from = card->GetStackId();
    if (from >= 0 && from < int(touched.size())) touched.set(size_t(from));
    if (to->Id() >= 0 && to->Id() < int(touched.size())) touched.set(size_t(to->Id()));
    // Checked after the marking, so a stack whose card stays put is still refreshed below.
    if (from == to->Id()) continue;
    card->RemoveFromCurrentStack();
    if (animate) {
      to->node().SetAsLastSibling();
      ++pending->flights;
      to->AddCardWithAnim(card, landed, MOVE_DURATION);
    } else {
      to->AddCard(card);
    }
  }
  // Origins and targets are refreshed once each, after the loop, so that no stack is judged
  // halfway through the move.
  for (size_t id = 0; id < stacks.size() && id < touched.size(); ++id)
    if (touched.test(id) && stacks[id]) stacks[id]->UpdateCardMoveableState();

  if (!animate) {
    OnMoveDone(option, false);
  } else {
    pending->launched = true;
    // Nothing flew, or everything has landed already: no callback is left to finish the move, and
    // the moving flag would stay set.
    if (pending->flights == 0) OnMoveDone(option, true);
  }
}

void ShareData::OnMoveDone(int option, bool animate) {
  CardGame* game = currentGame.get();
  if (animate && game) game->SetMovingCard(false);
  if (option != OPTION_NO_RECORD) UpdateStackSpacing(true);
  // Only a plain move is announced; undo, reversed and unrecorded moves post nothing, nor does a
  // game that reports IsUpdateGamePlay. Without a game the message still goes out.
  if (option == OPTION_NONE && !(game && game->IsUpdateGamePlay()))
    EventManager::Instance().PostMessage(MsgType::Game_Card_Move);
}

}  // namespace core
