#pragma once
// An on/off control. onValueChanged reports every real change, whether by a click or from
// code, and nothing when the state stays; SetIsOnWithoutNotify changes it silently. In an
// exclusive group the old toggle turns off (and reports) before the new one reports on.
#include "engine/input/pointer.h"
#include "engine/scene/weak.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Node;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<bool> onValueChanged;
  // The check mark: shown exactly while the toggle is on.
  Weak<Node> graphic;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  ToggleGroup* group() const { return group_.Get(); }
  // Joins (or with null leaves) a group; an on toggle joining turns the group's others off.
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& e) override;

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowCheckmark();

  bool isOn_ = false;
  Weak<ToggleGroup> group_;
};

}  // namespace engine
