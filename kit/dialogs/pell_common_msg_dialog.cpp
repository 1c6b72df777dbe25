/*
 * Builds a message dialog from its template and wires the buttons. The callback forms of Show turn
 * their arguments into MsgBtnData entries and pass them to the list form, which creates the
 * dialog, fills it through Set and then shows it. Set keeps its own copy of the list in btnDatas,
 * and the click listeners made by AddBtns look their entry up there by index. A click ends in
 * OnBtnClick, which runs the callback and closes the dialog.
 */
#include "kit/dialogs/pell_common_msg_dialog.h"

#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "kit/util/pell_log.h"
#include "kit/util/pell_texts.h"
#include "kit/util/ui_utils.h"

namespace kit {
namespace {

// textColor is not set here, so these buttons keep the white default of MsgBtnData.
MsgBtnData Button(int id, std::string_view text, std::string_view bg, std::function<void()> callback) {
  MsgBtnData data;
  data.id = id;
  data.text = std::string(text);
  data.bgColor = UIUtils::ColorWithHtmlStr(bg);
  data.textSize = MsgBtnData::DEFAULT_TEXT_SIZE;
  data.callback = std::move(callback);
  return data;
}

}  // namespace

PellCommonMsgDialog* PellCommonMsgDialog::Show(std::string_view title, std::string_view content,
                                               std::function<void()> okCallback, engine::Node* parent) {
  return Show(title, content, {Button(OK_ID, OK_TEXT, OK_COLOR, std::move(okCallback))}, parent);
}

PellCommonMsgDialog* PellCommonMsgDialog::Show(std::string_view title, std::string_view content,
                                               std::function<void()> okCallback, std::function<void()> cancelCallback,
                                               engine::Node* parent) {
  // List order is the order of cloning into the row, so Cancel comes before Ok. Ok has id 2 here
  // but id 1 in the one-button form.
  return Show(title, content,
              {Button(PAIR_CANCEL_ID, CANCEL_TEXT, CANCEL_COLOR, std::move(cancelCallback)),
               Button(PAIR_OK_ID, OK_TEXT, OK_COLOR, std::move(okCallback))},
              parent);
}

PellCommonMsgDialog* PellCommonMsgDialog::Show(std::string_view title, std::string_view content,
                                               const std::vector<MsgBtnData>& btnDatas, engine::Node* parent) {
  // Checked before Create, so an empty list leaves no half-built dialog in the scene.
  if (btnDatas.empty()) {
    PellLog::Warning("Msg dialog btnDatas is null");
    return nullptr;
  }
  auto* dialog = Create<PellCommonMsgDialog>(parent, TEMPLATE_NAME);
  if (!dialog) return nullptr;
  dialog->Set(title, content, btnDatas);
  dialog->Show(true);
  return dialog;
}

void PellCommonMsgDialog::Set(std::string_view title, std::string_view content, const std::vector<MsgBtnData>& list) {
  // Must be filled before AddBtns, which reads its entries from btnDatas while it counts over
  // list; both have to hold the same buttons.
  btnDatas = list;
  buttons.clear();
  const PellTexts& texts = PellTexts::Instance();
  if (uiTitle) uiTitle->SetText(texts.TextOrKey(title));
  if (uiContent) uiContent->SetText(texts.TextOrKey(content));
  AddBtns(list);
}

void PellCommonMsgDialog::AddBtns(const std::vector<MsgBtnData>& list) {
  if (!btnLayoutGroup) return;
  // Two buttons are spaced by 50, three or more by 10.
  btnLayoutGroup->spacing = list.size() < MANY_BUTTONS ? FEW_BUTTONS_SPACING : MANY_BUTTONS_SPACING;
  engine::Node& row = btnLayoutGroup->node();
  for (size_t i = 0; i < list.size(); ++i) {
    engine::Node* item = engine::Templates::Instance().Instantiate(DialogLook::MSG_BUTTON_TEMPLATE, &row);
    if (!item) return;
    const MsgBtnData& entry = btnDatas[i];
    item->SetLocalScale(1.f);
    item->SetActive(true);
    item->SetName(std::to_string(entry.id));
    if (auto* bg = item->GetComponent<engine::Image>()) bg->SetColor(entry.bgColor);
    if (auto* label = item->GetComponentInChildren<engine::Text>(true)) {
      label->SetText(PellTexts::Instance().TextOrKey(entry.text));
      label->SetFontSize(entry.textSize);
      label->SetColor(entry.textColor);
    }
    auto* button = item->GetComponent<engine::Button>();
    // Listeners hold the dialog weakly: a click can arrive as it is going away.
    engine::Weak<PellCommonMsgDialog> self = this;
    // Captures the index, not a reference to the caller's list, which may be gone by the time of
    // the click.
    SetBtnOnClick(button, [self, i] {
      if (self) self->OnBtnClick(self->btnDatas[i]);
    });
    buttons.emplace_back(button);
  }
  btnLayoutGroup->SetLayout();
}

void PellCommonMsgDialog::OnBtnClick(const MsgBtnData& entry) {
  const MsgBtnData pressed = entry;  // the dialog's own copy goes with it
  // Runs before Close, so the button's callback comes ahead of afterCloseCallback.
  pressed.SefeCallback();
  Close(true);
}

}  // namespace kit
