#pragma once
// The hint the player asks for: one move from the rules shown once, or, when there is none,
// the stock pile that can still deal.
#include <vector>

namespace core {

class Card;
class GameController;

class Hint {
 public:
  static constexpr int MAX_NUMBER_OF_HINTS = 1;
  static constexpr const char* NO_HINT_LOG = "hint cardAndStack == null!";

  explicit Hint(GameController* controller);

  void Start();
  void Stop() { running = false; }
  bool IsRunning() const { return running; }
  bool Found() const { return found_; }

  bool running = false;

 private:
  void ShowNextHint();

  std::vector<Card*> hintedCards_;
  bool found_ = false;
  GameController* controller_;
};

}  // namespace core
