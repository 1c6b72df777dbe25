#pragma once
// Sits beside a card's animation player and hands the end events of its flip and shake
// clips to whoever set the callbacks (the card, when it first wakes).
#include <functional>

#include "engine/scene/behaviour.h"

namespace core {

class UICardAnimCallback : public engine::Behaviour {
 public:
  std::function<void()> shakeCallback;
  std::function<void()> flipCallback;

  void OnShakeStop() {
    if (shakeCallback) shakeCallback();
  }
  void OnFlipStop() {
    if (flipCallback) flipCallback();
  }
};

}  // namespace core
