#pragma once
// The view that slides in from the left and out again: most settings, picker, calendar and
// statistics screens. Its template has a "Mask" (dimming layer, shown once the slide is in) and a
// "Panel" with "TopBar/CloseButton", whose click hides the dialog.
#include "app/ui/ui_view.h"
#include "engine/tween/tween.h"

namespace app {

class UIDialog : public UIView {
 public:
  static constexpr float SLIDE_DURATION = 0.3f;
  static constexpr float SLIDE_OUT_X = -1500.f;  // where the dialog waits off screen
  static constexpr float SLIDE_Z = 1.f;
  static constexpr const char* MASK_PATH = "Mask";
  static constexpr const char* PANEL_PATH = "Panel";
  static constexpr const char* TOP_BAR_PATH = "Panel/TopBar";
  static constexpr const char* CLOSE_BUTTON_NAME = "CloseButton";

  engine::Weak<engine::Node> mask;
  engine::Weak<engine::Node> panel;
  float slideDuration = SLIDE_DURATION;

  void Init() override;
  void Active() override;
  UIType GetUIType() const override { return UIType::Normal; }
  void Hide() override;
  UIMode GetUIMode() const override { return UIMode::HideOther; }

  // Before the slide-out starts (the pickers store their choice here).
  virtual void OnClose() {}
  virtual void OnSlideOutDone();
  virtual void OnSlideInDone();

 private:
  engine::Tween slide_;
};

}  // namespace app
