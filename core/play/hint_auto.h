#pragma once
// The idle hint: while running it counts down, and each time the count runs out it shows a
// blinking hint and starts again. The board restarts it at every release, so it measures
// how long the player has been idle.
namespace core {

class GameController;

class HintAuto {
 public:
  static constexpr float HINT_AUTO_TIMER = 15.f;

  explicit HintAuto(GameController* controller) : controller_(controller) {}

  void Start();
  void Stop() { running = false; }
  void Update(float dt);
  float Timer() const { return timer; }

  float timer = HINT_AUTO_TIMER;
  bool running = false;

 private:
  void ShowAutoHint();

  GameController* controller_;
};

}  // namespace core
