/*
 * Listens to each toggle in the list and reports the first one that is on whenever one turns on.
 * Awake and Start both lead to Bind, which does its work once.
 */
#include "app/ui/toggle_group_extension.h"

#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/ui/toggle.h"

namespace app {

void ToggleGroupExtension::Awake() {
  if (!toggles.empty()) Bind();
}

void ToggleGroupExtension::Start() { Bind(); }

void ToggleGroupExtension::Bind() {
  if (bound_) return;
  // Set even for an empty list, so toggles added after Start get no listener.
  bound_ = true;
  for (auto& w : toggles) {
    engine::Toggle* t = w.Get();
    if (!t) continue;
    // Held weakly, so a toggle that outlives this component calls nothing.
    engine::Weak<ToggleGroupExtension> self = this;
    t->onValueChanged.AddListener([self](bool on) {
      // Toggles turning off are not reported, so a change of choice is not announced by the one
      // left behind.
      if (on && self && self->onToggleChanged) self->onToggleChanged(self->OnIndex());
    });
    engine::Log::Info("toggle name : " + t->node().name());
  }
}

int ToggleGroupExtension::OnIndex() const {
  for (size_t i = 0; i < toggles.size(); ++i) {
    if (toggles[i] && toggles[i]->isOn()) return int(i);
  }
  return -1;
}

void ToggleGroupExtension::SetToggleOn(int index) {
  if (index >= int(toggles.size())) return;
  const auto list = toggles;  // a handler may change the list
  for (size_t i = 0; i < list.size(); ++i) {
    if (engine::Toggle* t = list[i].Get()) t->SetIsOn(int(i) == index);
  }
}

}  // namespace app
