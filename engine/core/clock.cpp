#include "engine/core/clock.h"

#include <cmath>

namespace engine {

void Clock::Step(double dt) {
  if (!(dt > 0)) dt = 0;  // also catches NaN
  unscaledDelta_ = dt;
  unscaledTime_ += dt;
  double game = dt;
  if (maxDelta_ > 0 && game > maxDelta_) game = maxDelta_;
  game *= timeScale_;
  delta_ = game;
  time_ += game;
  ++frames_;

  fixedAccumulator_ += game;
  // A tiny tolerance keeps 0.02 + 0.02 + ... from missing a step to rounding.
  constexpr double SLACK = 1e-9;
  double steps = std::floor((fixedAccumulator_ + SLACK) / FIXED_STEP_SECONDS);
  fixedThisFrame_ = static_cast<int>(steps);
  fixedAccumulator_ -= steps * FIXED_STEP_SECONDS;
  if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
  fixedSteps_ += static_cast<uint64_t>(fixedThisFrame_);
}

}  // namespace engine
