/*
 * Runs the age gate from the check whether it is needed to the stored answer. ShowAgeGate calls
 * back at once when the age is known or the dialog cannot be created; otherwise the callback waits
 * in afterCloseCallback. The slider sets age, and Confirm saves it before closing, so it is
 * already stored when the gate closes.
 */
#include "kit/consent/pell_age_gate.h"

#include "engine/anim/clip.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "kit/consent/age_gate_controller.h"
#include "services/device/device_bridge.h"

namespace kit {

void PellAgeGate::ShowAgeGate(engine::Node* parent, std::string_view privacyUrl, Callback callback) {
  if (!AgeGateController::Instance().AgeGateOn()) {
    if (callback) callback();
    return;
  }
  PellAgeGate* gate = Create<PellAgeGate>(parent, TEMPLATE_NAME);
  if (!gate) {
    if (callback) callback();  // no template: the game goes on as if the gate were passed
    return;
  }
  gate->afterCloseCallback = std::move(callback);
  gate->priacyUrl = std::string(privacyUrl);
  gate->Show(true);
}

void PellAgeGate::Awake() {
  PellFloatDialog::Awake();
  // The listeners hold a weak reference, so an event that arrives after the dialog is gone does
  // nothing.
  engine::Weak<PellAgeGate> self = this;
  if (uiSlider) {
    uiSlider->onValueChanged.AddListener([self](float v) {
      if (self) self->OnSliderChanged(v);
    });
  }
  SetBtnOnClick(uiPriacyBtn.Get(), [self] {
    if (self) self->OnPrivacyClick();
  });
  SetBtnOnClick(uiConfirmBtn.Get(), [self] {
    if (self) self->OnConfirmClick();
  });
}

void PellAgeGate::OnShown() {
  if (uiConfirmBtn) uiConfirmBtn->SetInteractable(false);
  if (uiAgeText) uiAgeText->SetText("0");
}

void PellAgeGate::OnSliderChanged(float value) {
  // The fraction is cut off: 0.375 gives 37, and 0.009 gives 0, which keeps Confirm disabled.
  age = int(value * SLIDER_TO_AGE);
  if (uiAgeText) uiAgeText->SetText(std::to_string(age));
  if (uiConfirmBtn) uiConfirmBtn->SetInteractable(age != 0);
}

void PellAgeGate::OnPrivacyClick() {
  if (!priacyUrl.empty()) services::DeviceBridge::Instance().OpenUrl(priacyUrl);
}

void PellAgeGate::OnConfirmClick() {
  if (age != 0) {
    AgeGateController::Instance().SetUserAge(age);
    Close(true);
    return;
  }
  // A shake already running is not restarted.
  if (engine::Animation* shake = uiShakeAni.Get(); shake && !shake->IsPlaying(SHAKE_CLIP)) {
    shake->Rewind();
    shake->Play(SHAKE_CLIP);
  }
}

}  // namespace kit
