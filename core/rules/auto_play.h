#pragma once
// One of the rules' own animations (a deal, a stock deal, a completed suit flying off) as a
// list of timed steps. The routine playing it waits between the steps; FinishNow runs what is
// left at once, so a quit or a pause can save the table as it stands once the moves have landed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/routine.h"

namespace core {

class AutoPlay {
 public:
  using Step = std::function<void()>;
  static constexpr double NO_WAIT = -1.0;

  // Adds a step and the wait after it (NO_WAIT: the next step follows in the same frame).
  AutoPlay& Then(Step step, double waitAfter = NO_WAIT);
  bool Done() const { return next_ >= steps_.size(); }
  void FinishNow();

  // Plays the steps with their waits; a plan finished meanwhile ends the routine.
  static engine::Routine Play(std::shared_ptr<AutoPlay> plan);

 private:
  // Runs the next step; the wait that follows it.
  double RunStep();

  struct Entry {
    Step step;
    double waitAfter;
  };
  std::vector<Entry> steps_;
  size_t next_ = 0;
};

}  // namespace core
