#pragma once
// Beside a group of toggles: reports the index of the toggle switched on, and switches one on
// by index.
#include <functional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/weak.h"

namespace engine {
class Toggle;
}

namespace app {

class ToggleGroupExtension : public engine::Behaviour {
 public:
  std::vector<engine::Weak<engine::Toggle>> toggles;
  // Called with the index of the first toggle that is on (-1 if none) after one turned on.
  std::function<void(int)> onToggleChanged;

  // Each toggle's state becomes (its position == index); an index at or past the count
  // changes nothing, and -1 switches every toggle off.
  void SetToggleOn(int index);
  // The first toggle that is on, or -1.
  int OnIndex() const;

  // Binds the toggles as soon as it has them: when it wakes (a template sets them first), so the
  // first show of its screen reports a change as the screen's switches do; else when it starts.
  void Awake() override;
  void Start() override;

 private:
  void Bind();
  bool bound_ = false;
};

}  // namespace app
