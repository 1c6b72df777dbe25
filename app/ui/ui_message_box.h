#pragma once
// The message box: a text with one or two buttons; the pressed button runs the caller's callback
// and the box closes with its clip.
//   UIMessageBox::Show(UIMessageBoxStyle::YN, text, [] { reset(); }, nullptr);
#include <memory>
#include <string>
#include <string_view>

#include "app/ui/ui_view.h"
#include "engine/routine/routine.h"
#include "engine/scene/weak.h"

namespace engine {
class Animation;
class AnimationClip;
class Button;
class Node;
class Text;
}  // namespace engine

namespace app {

enum class UIMessageBoxStyle { OK = 0, YN = 1, NY = 2 };

struct UDMessageBox {
  std::string message;
  Callback okCallback;
  Callback cancelCallback;
};

class UIMessageBox : public UIView {
 public:
  static constexpr std::string_view TEMPLATE_OK = "UIMessageBoxOK";
  static constexpr std::string_view TEMPLATE_YN = "UIMessageBoxYN";
  static constexpr std::string_view TEMPLATE_NY = "UIMessageBoxNY";
  static constexpr std::string_view CLIP_OPEN = "AM_UI_MessageBox_OP";
  static constexpr std::string_view CLIP_CLOSE = "AM_UI_MessageBox_Close";
  static constexpr double CLOSE_WAIT = 0.5;

  static void Show(UIMessageBoxStyle style, std::string_view message, Callback okCallback, Callback cancelCallback);
  static void Show(std::string_view message, Callback okCallback) {
    Show(UIMessageBoxStyle::OK, message, std::move(okCallback), nullptr);
  }
  // The template of a style; empty for a value outside the three.
  static std::string_view TemplateOf(UIMessageBoxStyle style);

  engine::Weak<engine::Button> okButton;
  engine::Weak<engine::Button> cancelButton;
  engine::Weak<engine::Text> contentText;
  engine::Weak<engine::Animation> uiAnimation;
  engine::Weak<engine::Node> messageBoxTrans;
  Callback okCallback;
  Callback cancelCallback;

  UIType GetUIType() const override { return UIType::PopUp; }
  void Init() override;
  void Active() override;
  void Refresh() override;
  void Hide() override;

  void OnOkClick();
  void OnCancelClick();

 private:
  // Runs the answer's callback once: an answered box holds no callback any more.
  void Answer(bool ok);
  engine::Routine CloseRoutine();
  engine::RoutineHandle closing_;
};

// The message box's clips CLIP_OPEN and CLIP_CLOSE, shared by boxes of the same shape: they
// scale the child "Box" and fade the child "Mask".
std::shared_ptr<const engine::AnimationClip> MessageBoxOpenClip();
std::shared_ptr<const engine::AnimationClip> MessageBoxCloseClip();

// "Prefabs/UIMessageBoxOK", "Prefabs/UIMessageBoxYN", "Prefabs/UIMessageBoxNY".
void RegisterMessageBoxTemplates();

}  // namespace app
