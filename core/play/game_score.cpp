/*
 * Keeps the counters of the running game within their limits and asks the current rules what a
 * move is worth. Both Move and the Undo that takes cards read the stack ids from the cards
 * themselves, so they must be called before the cards change stacks.
 */
#include "core/play/game_score.h"

#include <algorithm>

#include "core/play/share_data.h"
#include "core/res/tr_tools.h"
#include "core/rules/card_game.h"
#include "core/table/card.h"
#include "core/table/stack.h"
#include "engine/prefs/stored_numbers.h"

namespace core {
namespace {

int Points(const std::vector<Card*>& cards, const std::vector<int>& first, const std::vector<int>& second,
           bool isUndo) {
  const CardGame* game = ShareData::currentGame.get();
  return game ? game->AddPointsToScore(cards, first, second, isUndo) : 0;
}

// A null card gives -1 instead of being left out, so that each id keeps the same index as its
// card.
std::vector<int> CurrentIds(const std::vector<Card*>& cards) {
  std::vector<int> ids;
  ids.reserve(cards.size());
  for (const Card* c : cards) ids.push_back(c ? c->GetStackId() : -1);
  return ids;
}

std::vector<int> Ids(const std::vector<Stack*>& stacks) {
  std::vector<int> ids;
  ids.reserve(stacks.size());
  for (const Stack* s : stacks) ids.push_back(s ? s->Id() : -1);
  return ids;
}

}  // namespace

void GameScore::Init(int score, int steps, int64_t time) {
  score_ = score;
  steps_ = steps;
  time_ = time;
}

void GameScore::Move(const std::vector<Card*>& cards, const std::vector<Stack*>& stacks) {
  score_ = engine::SaturatingAdd(score_, Points(cards, CurrentIds(cards), Ids(stacks), false));
}

void GameScore::Move(Card* card, Stack* target) { Move(std::vector<Card*>{card}, std::vector<Stack*>{target}); }

void GameScore::Undo(const std::vector<Card*>& cards, const std::vector<Stack*>& origins) {
  const int points = Points(cards, Ids(origins), CurrentIds(cards), true);
  // With a score of 30 and 10 points the result is 20; with a score of 5 it is 0.
  score_ = points < score_ ? score_ - points : 0;
}

void GameScore::Undo(Card* card, Stack* origin) { Undo(std::vector<Card*>{card}, std::vector<Stack*>{origin}); }

// Without a current game the undo costs nothing, but it still counts as a step.
void GameScore::Undo() {
  const CardGame* game = ShareData::currentGame.get();
  const int cost = game ? game->UndoCostScore() : 0;
  score_ = cost < score_ ? score_ - cost : 0;
  AddStep();
}

void GameScore::AddStep() { steps_ = engine::SaturatingAdd(steps_, 1); }

// The seconds are widened to 64 bits and added before the cap applies, so 2147483640 plus 10 gives
// 2147483647.
void GameScore::AddTime(int seconds) { time_ = std::min(engine::SaturatingAdd(time_, int64_t(seconds)), MAX_TIME); }

std::string GameScore::TimeString() const { return TRTools::TimeString(time_); }

}  // namespace core
