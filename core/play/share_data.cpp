/*
 * Holds the running game's objects in static pointers and carries out card moves between stacks.
 * ConnectGame gives the table and the rules callbacks into those objects, each of which copes with
 * its object being absent. The MoveToStack overloads all lead to one body, which records and
 * scores, moves the cards, refreshes the stacks involved and ends in OnMoveDone, either at once or
 * when the last flight has landed. Clear takes everything down again, hooks first.
 */
#include "core/play/share_data.h"

#include <algorithm>
#include <bitset>
#include <memory>

#include <fmt/format.h>

#include "core/bus/event_manager.h"
#include "core/bus/msg_type.h"
#include "core/play/game_logic.h"
#include "core/play/game_score.h"
#include "core/play/hint.h"
#include "core/play/hint_auto.h"
#include "core/play/moving_cards.h"
#include "core/play/record_list.h"
#include "core/rules/card_game.h"
#include "core/rules/rules_hooks.h"
#include "core/table/stack.h"
#include "core/table/table_hooks.h"
#include "engine/core/singletons.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"

namespace core {

// Initialising this constant is what registers Clear with the engine; nothing reads its value,
// hence the attribute.
[[maybe_unused]] const bool joined = engine::Singletons::JoinForRun(&ShareData::Clear);

std::unique_ptr<CardGame> ShareData::currentGame;
std::unique_ptr<MovingCards> ShareData::movingCards;
std::unique_ptr<GameLogic> ShareData::gameLogic;
std::unique_ptr<RecordList> ShareData::recordList;
std::unique_ptr<GameScore> ShareData::gameScore;
std::unique_ptr<Hint> ShareData::hint;
std::unique_ptr<HintAuto> ShareData::hintAuto;

// The hooks are reset first, so the table and the rules stop calling into objects that are about
// to go.
void ShareData::Clear() {
  ResetTableHooks();
  ResetRulesHooks();
  hintAuto.reset();
  hint.reset();
  // The list must leave the message bus while it still exists.
  if (recordList) recordList->Detach();
  recordList.reset();
  gameScore.reset();
  gameLogic.reset();
  movingCards.reset();
  currentGame.reset();
  cards.clear();
  stacks.clear();
}

// The callbacks capture nothing and read the static pointers when called, so an object replaced
// later is picked up without connecting again.
void ShareData::ConnectGame() {
  TableHooks table;
  table.cardTest = [](const Stack* stack, const Card* card) {
    return currentGame && currentGame->CardTest(stack, card);
  };
  table.isMainStack = [](int id) { return currentGame && currentGame->MainStacksContain(id); };
  table.isDiscardStack = [](int id) { return currentGame && currentGame->DiscardStacksContain(id); };
  table.isWon = [] { return gameLogic && gameLogic->IsWin(); };
  // A card turned up in place scores against its own stack and joins the newest record.
  table.flippedUp = [](Card* card) {
    if (gameScore) gameScore->Move(card, card->GetStack());
    if (recordList) recordList->AddFlip(card);
  };
  // Only the score is taken back; the history stays untouched, as a record may be walking its
  // flips at this moment.
  table.flippedDown = [](Card* card) {
    if (gameScore) gameScore->Undo(card, card->GetStack());
  };
  InstallTableHooks(std::move(table));

  RulesHooks rules;
  rules.addRecord = [](const std::vector<Card*>& moved, Stack* origin) {
    if (recordList) recordList->Add(moved, origin);
  };
  rules.addToLastRecord = [](const std::vector<Card*>& moved, const std::vector<Stack*>& origins) {
    if (recordList) recordList->AddToLastEntry(moved, origins);
  };
  rules.scoreMove = [](const std::vector<Card*>& moved, const std::vector<Stack*>& targets) {
    if (gameScore) gameScore->Move(moved, targets);
  };
  rules.dealDone = [] {
    if (gameLogic) gameLogic->SetGameState(GameState::Playing);
  };
  rules.recordCount = [] { return recordList ? int(recordList->Count()) : 0; };
  // True when the record at index holds this card with this stack as its origin, both at the same
  // position. An index out of range answers false.
  rules.recordMoved = [](int index, const Card* card, const Stack* stack) {
    if (!recordList || index < 0 || size_t(index) >= recordList->Count()) return false;
    const RecordList::Record& r = recordList->Records()[size_t(index)];
    const auto& cs = r.GetCards();
    const auto& os = r.GetStacks();
    for (size_t j = 0; j < cs.size() && j < os.size(); ++j)
      if (cs[j] == card && os[j] == stack) return true;
    return false;
  };
  InstallRulesHooks(std::move(rules));
}

// ---- moves ---------------------------------------------------------------------------------

void ShareData::MoveToStack(Card* card, Stack* stack, bool animate) {
  MoveToStack(std::vector<Card*>{card}, std::vector<Stack*>{stack}, OPTION_NONE, animate);
}

void ShareData::MoveToStack(Card* card, Stack* stack, int option, bool animate) {
  MoveToStack(std::vector<Card*>{card}, std::vector<Stack*>{stack}, option, animate);
}

void ShareData::MoveToStack(const std::vector<Card*>& moved, Stack* stack, bool animate) {
  MoveToStack(moved, std::vector<Stack*>(moved.size(), stack), OPTION_NONE, animate);
}

void ShareData::MoveToStack(const std::vector<Card*>& moved, Stack* stack, int option, bool animate) {
  MoveToStack(moved, std::vector<Stack*>(moved.size(), stack), option, animate);
}

void ShareData::MoveToStack(const std::vector<Card*>& moved, const std::vector<Stack*>& targets, bool animate) {
  MoveToStack(moved, targets, OPTION_NONE, animate);
}

// Sends moved[i] to targets[i]. The option decides what is recorded and scored before the move and
// what OnMoveDone does after it.
void ShareData::MoveToStack(const std::vector<Card*>& moved, const std::vector<Stack*>& targets, int option,
                            bool animate) {
  // With three cards and two targets, the mismatch is logged and the loop below moves two cards.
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
    // The record gets the cards back to front while the move keeps the given order: moved {a,b,c}
    // is recorded as {c,b,a}, so an undo sends c home first.
    case OPTION_REVERSED_RECORD:
      if (recordList) recordList->Add(std::vector<Card*>(moved.rbegin(), moved.rend()));
      if (gameScore) gameScore->Move(moved, targets);
      break;
    case OPTION_UNDO:
      if (gameScore) gameScore->Undo(moved, targets);
      break;
    // OPTION_NO_RECORD ends here, neither recorded nor scored.
    default:
      break;
  }

  // The completion runs once every flight that was started has landed; at once when the
  // cards were already where they were sent.
  struct Pending {
    int flights = 0;
    bool launched = false;
  };
  // Shared with the landing callbacks, which can run after this function has returned. Without
  // animation it stays null, and landed is never handed out.
  auto pending = animate ? std::make_shared<Pending>() : nullptr;
  auto landed = [pending, option] {
    // A flight may land while later ones are still being started, bringing the count to zero
    // early. The launched flag holds the completion back until the loop is through.
    if (--pending->flights == 0 && pending->launched) OnMoveDone(option, true);
  };

  // Marks the stacks to refresh by id. Only ids 0 to 63 fit; a card still moves to or from other
  // stacks, but they get no refresh here.
  std::bitset<64> touched;
  for (size_t i = 0; i < n; ++i) {
    Card* card = moved[i];
    Stack* to = targets[i];
    if (!card || !to) continue;
    // Read before the card is taken off its stack, since the origin needs a refresh too.
    const int from = card->GetStackId();
    if (from >= 0 && from < int(touched.size())) touched.set(size_t(from));
    if (to->Id() >= 0 && to->Id() < int(touched.size())) touched.set(size_t(to->Id()));
    // The card is already there, so no flight is started or counted.
    if (from == to->Id()) continue;
    card->RemoveFromCurrentStack();
    if (animate) {
      to->node().SetAsLastSibling();
      // Counted before the flight starts, so a landing reported from inside the call finds it
      // included.
      ++pending->flights;
      to->AddCardWithAnim(card, landed, MOVE_DURATION);
    } else {
      to->AddCard(card);
    }
  }
  // Runs after the loop so that each stack is refreshed once: five cards going from one stack to
  // another cost two refreshes, not ten.
  for (size_t id = 0; id < stacks.size() && id < touched.size(); ++id)
    if (touched.test(id) && stacks[id]) stacks[id]->UpdateCardMoveableState();

  if (!animate) {
    OnMoveDone(option, false);
  } else {
    // From here on the last landing completes the move. If nothing is in flight by now, no
    // callback is left to do it, so the next line does.
    pending->launched = true;
    if (pending->flights == 0) OnMoveDone(option, true);
  }
}

// Ends the moving state that an animated move began. Spacing is updated for every option but
// OPTION_NO_RECORD.
void ShareData::OnMoveDone(int option, bool animate) {
  CardGame* game = currentGame.get();
  if (animate && game) game->SetMovingCard(false);
  if (option != OPTION_NO_RECORD) UpdateStackSpacing(true);
  // Only an ordinary move is announced, so undo steps and reversed-record moves post no
  // Game_Card_Move; the game can also hold the message back through IsUpdateGamePlay.
  if (option == OPTION_NONE && !(game && game->IsUpdateGamePlay()))
    EventManager::Instance().PostMessage(MsgType::Game_Card_Move);
}

}  // namespace core
