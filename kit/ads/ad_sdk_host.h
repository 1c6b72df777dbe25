#pragma once
// The facade's place in the scene: a node of its own that drains the facade's queue every
// frame, hears the app's pause and resume, and runs the facade's routines and delayed calls.
// The node is made on first need (again when its scene is gone); what runs on it ends with
// this object.
#include <functional>
#include <string_view>

#include "engine/routine/routine.h"
#include "engine/scene/weak.h"
#include "kit/util/kit_host.h"

namespace engine {
class Behaviour;
class Node;
}  // namespace engine

namespace kit {

class AdSdkHost {
 public:
  static constexpr std::string_view HOST_NAME = "AdSdk";

  AdSdkHost(std::function<void()> everyFrame, std::function<void(bool paused)> onPause);
  ~AdSdkHost();
  AdSdkHost(const AdSdkHost&) = delete;
  AdSdkHost& operator=(const AdSdkHost&) = delete;

  // Null only when there is no current scene.
  engine::Node* Get();
  void StartRoutine(engine::Routine routine);
  // Runs the callback after the seconds (at least one frame later, also for 0).
  void DelayCallback(float seconds, std::function<void()> callback);

 private:
  std::function<void()> everyFrame_;
  std::function<void(bool)> onPause_;
  KitHost host_{std::string(HOST_NAME)};
  engine::Weak<engine::Node> node_;
  engine::Weak<engine::Behaviour> driver_;
};

}  // namespace kit
