#pragma once
// Makes its toggles exclusive: at most one is on. Unless allowSwitchOff, the one that is on
// cannot be switched off by itself (only by another turning on).
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/weak.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;  // the ones on, in joining order
  const std::vector<Weak<Toggle>>& toggles() const { return toggles_; }
  // Everything off, also when switching off is not allowed (a reset from code).
  void SetAllTogglesOff(bool notify = true);

 private:
  friend class Toggle;
  void Register(Toggle& t);
  void Unregister(Toggle& t);
  void NotifyToggleOn(Toggle& on, bool notify);

  std::vector<Weak<Toggle>> toggles_;
};

}  // namespace engine
