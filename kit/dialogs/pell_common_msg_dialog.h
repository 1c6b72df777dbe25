#pragma once
// The kit's message dialog: a title, a text and a row of buttons; any button runs its callback
// and closes (destroys) the dialog.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/weak.h"
#include "kit/dialogs/dialog_look.h"
#include "kit/dialogs/msg_btn_data.h"
#include "kit/dialogs/pell_float_dialog.h"

namespace engine {
class Button;
class HorizontalLayoutGroup;
class Node;
class Text;
}  // namespace engine

namespace kit {

class PellCommonMsgDialog : public PellFloatDialog {
 public:
  static constexpr std::string_view TEMPLATE_NAME = "PellCommonMsgDialog";
  static constexpr std::string_view OK_TEXT = "Ok";
  static constexpr std::string_view CANCEL_TEXT = "Cancel";
  static constexpr std::string_view OK_COLOR = DialogLook::ACCENT_COLOR;    // "#51C5C1"
  static constexpr std::string_view CANCEL_COLOR = DialogLook::MUTED_COLOR;  // "#A9A9A9"
  static constexpr int OK_ID = 1;             // of the one-button form
  static constexpr int PAIR_CANCEL_ID = 1;    // of the two-button form
  static constexpr int PAIR_OK_ID = 2;
  static constexpr float FEW_BUTTONS_SPACING = 50.f;
  static constexpr float MANY_BUTTONS_SPACING = 10.f;
  static constexpr size_t MANY_BUTTONS = 3;

  // The shown dialog, or null when nothing was shown (no buttons, or no template).
  static PellCommonMsgDialog* Show(std::string_view title, std::string_view content, std::function<void()> okCallback,
                                   engine::Node* parent);
  static PellCommonMsgDialog* Show(std::string_view title, std::string_view content, std::function<void()> okCallback,
                                   std::function<void()> cancelCallback, engine::Node* parent);
  static PellCommonMsgDialog* Show(std::string_view title, std::string_view content,
                                   const std::vector<MsgBtnData>& btnDatas, engine::Node* parent);
  using PellFloatDialog::Show;

  void Set(std::string_view title, std::string_view content, const std::vector<MsgBtnData>& list);
  void AddBtns(const std::vector<MsgBtnData>& list);
  void OnBtnClick(const MsgBtnData& entry);

  // set by the template
  engine::Weak<engine::Text> uiTitle;
  engine::Weak<engine::Text> uiContent;
  engine::Weak<engine::Node> btnItem;  // the inactive button to clone
  engine::Weak<engine::HorizontalLayoutGroup> btnLayoutGroup;

  const std::vector<engine::Weak<engine::Button>>& Buttons() const { return buttons; }
  const std::vector<MsgBtnData>& BtnDatas() const { return btnDatas; }

 private:
  std::vector<engine::Weak<engine::Button>> buttons;
  std::vector<MsgBtnData> btnDatas;
};

}  // namespace kit
