#pragma once
// A click target without a look of its own (the table's backdrop): clicks reach the listeners of
// onClick, the picture stays as it is.
#include "engine/input/pointer.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/ui_event.h"

namespace app {

class ClickTrigger : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  engine::UIEvent<> onClick;
  void OnPointerClick(engine::PointerEventData&) override { onClick.Invoke(); }
};

}  // namespace app
