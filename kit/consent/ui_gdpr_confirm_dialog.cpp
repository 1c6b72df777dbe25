/*
 * Connects the two buttons to the stored record: either answer is saved before the dialog closes.
 * The first-show flag is cleared once the dialog is fully shown, not on an answer, so closing it
 * unanswered still counts as shown.
 */
#include "kit/consent/ui_gdpr_confirm_dialog.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "kit/consent/data_gdpr_confirm.h"

namespace kit {

void UIGDPRConfirmDialog::Awake() {
  PellFloatDialog::Awake();
  // The text holds still until the dialog is fully shown.
  SetScrolling(false);
  // Weak, so a click after the dialog is gone does nothing.
  engine::Weak<UIGDPRConfirmDialog> self = this;
  SetBtnOnClick(agreeButton.Get(), [self] {
    if (self) self->Agree();
  });
  SetBtnOnClick(disagreeButton.Get(), [self] {
    if (self) self->Disagree();
  });
}

void UIGDPRConfirmDialog::OnAfterShown() {
  DataGDPRConfirm::Instance().SetGDPRFirstShow(false);
  SetScrolling(true);
}

void UIGDPRConfirmDialog::Agree() {
  DataGDPRConfirm::Instance().SetGDPRAgreeState(true);
  Close(true);
}

void UIGDPRConfirmDialog::Disagree() {
  DataGDPRConfirm::Instance().SetGDPRAgreeState(false);
  Close(true);
}

void UIGDPRConfirmDialog::SetScrolling(bool on) {
  if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->vertical = on;
}

}  // namespace kit
