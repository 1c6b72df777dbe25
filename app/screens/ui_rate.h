#pragma once
// The rate dialog: a row of stars and a close button, shown after a won game when the kit's rate
// prompt says it is due. A star rates the game with that many stars; however the dialog closes,
// it then runs the caller's close callback once.
#include <string_view>
#include <vector>

#include "app/ui/ui_view.h"
#include "engine/routine/routine.h"
#include "engine/scene/weak.h"

namespace engine {
class Animation;
class Button;
class Node;
}  // namespace engine

namespace app {

class UIRate : public UIView {
 public:
  static constexpr std::string_view VIEW_NAME = "UIRate";
  static constexpr std::string_view SELECTED_CHILD = "Selected";
  static constexpr std::string_view RATE_US_EVENT = "RateUs";
  static constexpr size_t STAR_COUNT = 5;
  static constexpr double STAR_SHOW_WAIT = 0.2;  // the lit stars stay visible this long
  static constexpr double CLOSE_CLIP_WAIT = 0.5;

  // Shows the dialog; closeCallback runs when it has closed.
  static void Show(Callback closeCallback);

  // from the template
  std::vector<engine::Weak<engine::Button>> stars;  // the first is one star
  engine::Weak<engine::Animation> uiAnimation;
  engine::Weak<engine::Node> messageBoxTrans;
  engine::Weak<engine::Button> closeButton;

  Callback closeCallback;
  bool starTaken = false;

  UIType GetUIType() const override { return UIType::PopUp; }
  void Init() override;
  void Active() override;
  void Refresh() override;
  void Hide() override;

  void OnStarClick(const engine::Button* star);

 private:
  void LightStars(size_t count);
  engine::Routine CloseRoutine();
  engine::RoutineHandle closing_;
};

// "Prefabs/UIRate"
void RegisterUIRateTemplate();

}  // namespace app
