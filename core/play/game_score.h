#pragma once
// Score, steps and play time of the running game. Points come from the rules: a move is
// scored from where its cards stand now to their targets, an undo the other way round.
#include <cstdint>
#include <string>
#include <vector>

namespace core {

class Card;
class Stack;

class GameScore {
 public:
  // the clock stops here (the records keep seconds as an int)
  static constexpr int64_t MAX_TIME = 2147483647;

  void Init(int score, int steps, int64_t time);
  void Reset() { Init(0, 0, 0); }
  // counters stop at their largest value
  void AddStep();
  void AddTime(int seconds);

  void Move(const std::vector<Card*>& cards, const std::vector<Stack*>& stacks);
  void Move(Card* card, Stack* target);
  // Takes the points of a move back, never below 0; steps unchanged.
  void Undo(const std::vector<Card*>& cards, const std::vector<Stack*>& origins);
  void Undo(Card* card, Stack* origin);
  // The cost of one undo, never below 0; counts a step.
  void Undo();

  int GetScore() const { return score_; }
  int GetStep() const { return steps_; }
  int64_t GetTime() const { return time_; }
  std::string TimeString() const;

 private:
  int score_ = 0;
  int steps_ = 0;
  int64_t time_ = 0;
};

}  // namespace core
