/*
 * Keeps weak references to the joined toggles and turns the others off when one goes on. Toggle
 * calls in through Register, Unregister and NotifyToggleOn; SetAllTogglesOff goes back through
 * Toggle::Set.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle& t) {
  if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end()) toggles_.emplace_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) {
  // Also drops entries whose toggle is gone.
  std::erase_if(toggles_, [&](const Weak<Toggle>& w) { return w.Get() == &t || !w; });
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Weak<Toggle>& w) { return w && w->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const auto& w : toggles_) {
    if (w && w->isOn()) on.push_back(w.Get());
  }
  return on;
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
  const auto members = toggles_;  // a handler may move toggles between groups
  for (const auto& w : members) {
    Toggle* t = w.Get();
    if (!t || t == &on || !t->isOn()) continue;
    // Written directly, as Set would run the group's check again. State and mark change before the
    // event, so a handler finds this toggle off.
    t->isOn_ = false;
    t->ShowCheckmark();
    if (notify) t->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allow = allowSwitchOff;
  // Without this, Set would turn the last toggle back on.
  allowSwitchOff = true;
  const auto members = toggles_;
  for (const auto& w : members) {
    if (Toggle* t = w.Get()) t->Set(false, notify);
  }
  allowSwitchOff = allow;
}

}  // namespace engine
