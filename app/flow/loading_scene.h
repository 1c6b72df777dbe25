#pragma once
// The launch overlay: a backdrop, the logo and a progress bar that fills in a fixed time; 2.5 s
// after it starts it shows the home screen (through a hook the flow director sets) and hides.
#include <functional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/weak.h"

namespace engine {
class Node;
}

namespace app {

class LoadingScene : public engine::Behaviour {
 public:
  static constexpr engine::Vec2 PROGRESS_FULL_SIZE{400.f, 16.f};
  static constexpr double PROGRESS_DURATION = 2.0;
  static constexpr double SHOW_HOME_DELAY = 2.5;
  static constexpr int TARGET_FRAME_RATE = 60;
  static constexpr std::string_view COMPLETE_LOG = "Load MainScene Complete!";

  // The bar that grows to PROGRESS_FULL_SIZE.
  engine::Weak<engine::Node> imageProgress;
  // Shows the home screen.
  std::function<void()> showHome;

  void Start() override;

 private:
  engine::Routine Run();
};

// Builds the overlay under `parent` (a canvas), active; it runs once it starts.
LoadingScene* BuildLoadingScene(engine::Node& parent);
// The overlay is the first thing the game shows: its pictures are asked to be read ahead
// (engine::Resources::Prewarm) before the window opens.
void PrewarmLoadingScene();

}  // namespace app
