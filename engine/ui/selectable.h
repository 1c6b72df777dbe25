#pragma once
// Base of the controls a player presses (Button, Toggle, Slider): the interactable switch and
// the tint of the target graphic per state (normal, pressed, disabled).
#include "engine/core/math.h"
#include "engine/input/pointer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/weak.h"
#include "engine/ui/graphic.h"

namespace engine {

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};  // the greyed, half-clear look
  };

  ColorBlock colors;
  // The graphic tinted by the state; the node's own Graphic when left empty.
  Weak<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Interactable and active: what decides whether presses do anything.
  bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }
  bool isPressed() const { return pressed_; }
  // The tint the state asks for; it is kept on the target graphic's tint.
  Color CurrentTint() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

  void Awake() override;
  void OnEnable() override { ApplyTint(); }
  void OnDisable() override;

 protected:
  void ApplyTint();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine
