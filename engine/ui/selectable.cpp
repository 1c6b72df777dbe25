/*
 * Keeps an interactable flag and a pressed flag, and pushes the tint they select onto the target
 * graphic whenever either changes. Disabled wins over pressed, and pressed over normal.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  // Dropping the press here makes a later pointer-up return early, and re-enabling shows the
  // normal tint.
  if (!on) pressed_ = false;
  ApplyTint();
}

Color Selectable::CurrentTint() const {
  if (!interactable_) return colors.disabledColor;
  if (pressed_) return colors.pressedColor;
  return colors.normalColor;
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  if (!pressed_) return;
  pressed_ = false;
  ApplyTint();
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = node().GetComponent<Graphic>();
  ApplyTint();
}

void Selectable::OnDisable() {
  pressed_ = false;
  ApplyTint();
}

void Selectable::ApplyTint() {
  if (Graphic* g = targetGraphic.Get()) g->SetTint(CurrentTint());
}

}  // namespace engine
