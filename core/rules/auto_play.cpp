#include "core/rules/auto_play.h"

namespace core {

AutoPlay& AutoPlay::Then(Step step, double waitAfter) {
  steps_.push_back({std::move(step), waitAfter});
  return *this;
}

double AutoPlay::RunStep() {
  // Counted before it runs: a step that leads to FinishNow must not run twice.
  // A copy: a step may add steps.
  const Entry e = steps_[next_++];
  if (e.step) e.step();
  return e.waitAfter;
}

void AutoPlay::FinishNow() {
  while (!Done()) RunStep();
}

engine::Routine AutoPlay::Play(std::shared_ptr<AutoPlay> plan) {
  while (!plan->Done()) {
    const double wait = plan->RunStep();
    if (wait >= 0 && !plan->Done()) co_await engine::WaitSeconds(wait);
  }
}

}  // namespace core
