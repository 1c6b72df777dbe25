#pragma once
// The shape the start and pause boxes share: a box over a dimmed screen that pops up with a clip
// and pops away with another, whose buttons start a new game, replay the deal or open the daily
// calendar. A tap on the dimmed background closes it. It counts as shown until its close ends.
#include "app/ui/ui_view.h"
#include "engine/routine/routine.h"
#include "engine/scene/weak.h"

namespace engine {
class Animation;
class Button;
}  // namespace engine

namespace app {

class TipBoxView : public UIView {
 public:
  static constexpr double CLOSE_WAIT = 0.5;

  engine::Weak<engine::Button> newGameButton;
  engine::Weak<engine::Button> replayButton;
  engine::Weak<engine::Button> dailyButton;
  engine::Weak<engine::Button> statisticsButton;
  engine::Weak<engine::Animation> uiAnimation;

  UIType GetUIType() const override { return UIType::Fixed; }
  void Init() override;
  void Refresh() override;
  void Active() override;
  void Hide() override;

  void OnBackgroundClick() { Hide(); }

 protected:
  // The further screen behind statisticsButton.
  virtual void OnStatisticsClick() = 0;

 private:
  engine::Routine CloseRoutine();
  engine::RoutineHandle closing_;
};

// Builds the shared parts into a box template: the dimming "Background" (its click closes) and
// the "TipBox" itself; returns the box. The view must already be on the root.
engine::Node* MakeTipBoxFrame(engine::Node& root, TipBoxView& view);

}  // namespace app
