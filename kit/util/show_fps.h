#pragma once
// A frame counter that any scene object can carry: counts frames and every half second of
// real time turns them into frames per second, shown as "FPS:" and two decimals.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace kit {

class ShowFPS : public engine::Behaviour {
 public:
  static constexpr float UPDATE_INTERVAL = 0.5f;
  static constexpr engine::Vec2 LABEL_POSITION{100.f, 100.f};
  static constexpr engine::Vec2 LABEL_SIZE{1000.f, 1000.f};
  static constexpr int LABEL_FONT_SIZE = 60;
  static constexpr engine::Color LABEL_COLOR{1.f, 0.92156863f, 0.015686275f, 1.f};

  void Awake() override;
  void Update() override;

  // "FPS:" + fps with two decimals
  std::string Label() const;

  float f_UpdateInterval = UPDATE_INTERVAL;
  float lastInterval = 0;
  int frames = 0;
  float fps = 0;

 private:
  void ShowLabel();
};

}  // namespace kit
