/*
 * Changes an on/off state under its group's rule: clicks and the public setters run through Set,
 * which stores the new state, lets the group act on it, updates the mark and then reports.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/node.h"
#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  const bool was = isOn_;
  isOn_ = on;
  ToggleGroup* g = group_.Get();
  if (g && isActiveAndEnabled()) {
    // Turning on switches the others off first; the last one on may not go off alone.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      // Reached with isOn_ false when no other toggle is on: the switch-off is undone, and as
      // isOn_ equals was again, no event is sent.
      isOn_ = true;
      g->NotifyToggleOn(*this, notify);
    }
  }
  ShowCheckmark();
  if (notify && isOn_ != was) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
  group_ = g;
  if (!g) return;
  g->Register(*this);
  if (isOn_ && isActiveAndEnabled()) g->NotifyToggleOn(*this, true);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Awake() {
  Selectable::Awake();
  // Set returns early on an unchanged state, so the mark gets its first sync here.
  ShowCheckmark();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.Get()) g->Unregister(*this);
}

void Toggle::ShowCheckmark() {
  if (Node* mark = graphic.Get()) mark->SetActive(isOn_);
}

}  // namespace engine
