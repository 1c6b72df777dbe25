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

  void Start() override;
};

}  // namespace app
