#pragma once
// Game time. Nothing in the engine reads the wall clock for frame timing: the program's
// loop (or a test) hands each frame's delta to Step.
#include <cstdint>

namespace engine {

// Game time is summed from frame deltas: comparisons against a due time allow this much, so
// 0.1 + 0.1 + 0.1 reaches 0.3 and a scripted "1.0" lands on frame 60 at 60 Hz.
inline constexpr double TIME_SLACK = 1e-6;

class Clock {
 public:
  // The fixed-rate step some waits are tied to: 50 steps a second.
  static constexpr double FIXED_STEP_SECONDS = 1.0 / 50.0;

  // Advances one frame by dt seconds of real time (negative dt counts as 0).
  void Step(double dt);

  // game time (scaled, clamped to the maximum delta)
  double time() const { return time_; }
  float deltaTime() const { return static_cast<float>(delta_); }
  // real time, as handed to Step
  double unscaledTime() const { return unscaledTime_; }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  // frames stepped so far; the first Step makes it 1
  uint64_t frameCount() const { return frames_; }

  // fixed-rate steps
  int fixedStepsThisFrame() const { return fixedThisFrame_; }
  uint64_t fixedStepCount() const { return fixedSteps_; }

  // settings
  void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
  // A frame longer than this advances game time by this much only (0 = no limit).
  void SetMaxDeltaTime(double seconds) { maxDelta_ = seconds < 0 ? 0 : seconds; }

 private:
  double time_ = 0;
  double delta_ = 0;
  double unscaledTime_ = 0;
  double unscaledDelta_ = 0;
  double timeScale_ = 1;
  double maxDelta_ = 0;
  double fixedAccumulator_ = 0;
  uint64_t frames_ = 0;
  uint64_t fixedSteps_ = 0;
  int fixedThisFrame_ = 0;
};

}  // namespace engine
