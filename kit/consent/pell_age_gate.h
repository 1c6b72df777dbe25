#pragma once
// Asks the user's age once, with a slider from 0 to 100. Confirm stores it and closes; at 0 the
// dialog shakes instead.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/weak.h"
#include "kit/dialogs/pell_float_dialog.h"

namespace engine {
class Animation;
class Button;
class Node;
class Slider;
class Text;
}  // namespace engine

namespace kit {

class PellAgeGate : public PellFloatDialog {
 public:
  static constexpr std::string_view TEMPLATE_NAME = "PellAgeGate";
  static constexpr std::string_view SHAKE_CLIP = "Shake";
  static constexpr float SLIDER_TO_AGE = 100.f;
  // texts in the kit's table
  static constexpr std::string_view TITLE_KEY = "agegate.title";
  static constexpr std::string_view CONFIRM_KEY = "agegate.confirm";
  static constexpr std::string_view PRIVACY_KEY = "agegate.privacy";

  // Shows the gate under parent while the age is unknown, with the privacy address and the
  // callback it runs when it closes; with the age known, runs the callback at once.
  static void ShowAgeGate(engine::Node* parent, std::string_view privacyUrl, Callback callback);

  // set in the template
  engine::Weak<engine::Slider> uiSlider;
  engine::Weak<engine::Button> uiConfirmBtn;
  engine::Weak<engine::Button> uiPriacyBtn;
  engine::Weak<engine::Text> uiAgeText;
  engine::Weak<engine::Animation> uiShakeAni;

  std::string priacyUrl;
  int age = 0;

  void OnSliderChanged(float value);
  void OnPrivacyClick();
  void OnConfirmClick();
  void OnShown() override;
  void Awake() override;
};

}  // namespace kit
