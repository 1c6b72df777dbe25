#pragma once
// The overlay that draws one hint: ghost copies of the cards flying to their target, or a
// frame that blinks over cards or over the stock. Built from "Prefabs/HintCards"; each
// overlay runs one routine and destroys itself at its end.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace core {

class Card;
class Stack;

class HintCards : public engine::Behaviour {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/HintCards";
  // timings
  static constexpr double MOVE_DELAY = 0.2;
  static constexpr double MOVE_DURATION = 0.4;
  static constexpr double MOVE_HOLD = 0.2;
  static constexpr double STOCK_SHOW = 0.5;
  static constexpr double AUTO_SHOW = 3.0;
  static constexpr double BLINK_DURATION = 1.3;
  // the frame's vertical centre: (FRAME_Y_BASE - extra height) / 2
  static constexpr float FRAME_Y_BASE = 2.f;
  static constexpr float FRAME_Z = 1.f;
  static constexpr float FRAME_MARGIN = 12.f;  // the frame reaches this far past a card
  static constexpr float HALF = 0.5f;

  static HintCards* Create(engine::Node* parent, engine::Vec3 localPosition);
  static void RegisterTemplate();

  void MoveCards(const std::vector<Card*>& cards, Stack* destinationStack, std::function<void()> callback);
  void MainStack(Stack* stack, std::function<void()> callback);
  void Auto(Stack* stack, std::function<void()> callback);
  void Auto(const std::vector<Card*>& cards, std::function<void()> callback);
  void Hide();

  // template
  engine::Node* cardsTrans = nullptr;
  engine::Node* hintTrans = nullptr;
  engine::Image* hintImage = nullptr;

  void Awake() override;

 private:
  // frame height and place over n cards fanned by the stack's step
  void FitFrame(const std::vector<Card*>& cards);
  void ScaleAndPlace(engine::Vec3 position);
  void Blink();
  void Finish(const std::function<void()>& callback);

  engine::Vec2 frameSize_;  // as the template gives it
};

}  // namespace core
