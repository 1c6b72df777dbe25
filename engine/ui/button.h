#pragma once
// A pressable control: onClick fires on a click (press and release on it, no drag between)
// while it is interactable; a non-interactable button shows the disabled tint.
#include "engine/input/pointer.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& e) override;
  // A click from code (keyboard or scripted use): the same rule as a real one.
  void Press();
};

}  // namespace engine
