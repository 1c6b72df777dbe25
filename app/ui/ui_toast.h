#pragma once
// The toast: a short text near the bottom of the screen that hides itself after a delay.
//   UIToast::Show(I18NManager::Instance().Localize("option.dealTip"));
#include <string>
#include <string_view>

#include "app/ui/ui_view.h"
#include "engine/core/math.h"
#include "engine/scene/weak.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace app {

struct UDToast {
  std::string message;
  float delay = 0.f;
  Callback callback;
};

class UIToast : public UIView {
 public:
  static constexpr std::string_view VIEW_NAME = "UIToast";
  static constexpr float DEFAULT_DELAY = 1.5f;
  static constexpr int UIToastTextLengthLimit = 300;  // UTF-16 units, as the text is measured
  // panel margins (lower-left, upper-right offsets) per orientation
  static constexpr engine::Vec2 LANDSCAPE_OFFSET_MIN{200.f, 200.f};
  static constexpr engine::Vec2 LANDSCAPE_OFFSET_MAX{-200.f, 0.f};
  static constexpr engine::Vec2 PORTRAIT_OFFSET_MIN{50.f, 300.f};
  static constexpr engine::Vec2 PORTRAIT_OFFSET_MAX{-50.f, 0.f};

  static void Show(std::string_view message) { Show(message, DEFAULT_DELAY, nullptr); }
  static void Show(std::string_view message, float delay) { Show(message, delay, nullptr); }
  static void Show(std::string_view message, float delay, Callback callback);

  // The message cut to UIToastTextLengthLimit UTF-16 units, never inside a character.
  static std::string LimitMessage(std::string_view message);

  engine::Weak<engine::Text> messageText;
  engine::Weak<engine::Node> panelTrans;
  float delay = DEFAULT_DELAY;
  Callback callback;

  UIType GetUIType() const override { return UIType::PopUp; }
  void Active() override;
  void Refresh() override;
  void Layout() override;
  void Hide() override;
};

// "Prefabs/UIToast".
void RegisterToastTemplate();

}  // namespace app
