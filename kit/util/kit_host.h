#pragma once
// The scene object a kit singleton lives on: a root node of the current scene, made on first
// use and again when the scene it lived in is gone. Its routines run there, and a relay on it
// hands the app's pause and resume to the singleton.
#include <functional>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "engine/scene/weak.h"

namespace kit {

class PauseRelay : public engine::Behaviour {
 public:
  std::function<void(bool paused)> onPause;
  void OnApplicationPause(bool paused) override {
    if (onPause) onPause(paused);
  }
};

class KitHost {
 public:
  explicit KitHost(std::string name) : name_(std::move(name)) {}
  // The node; null only when there is no current scene. `onPause`, when given, is installed on
  // a node made by this call.
  engine::Node* Get(std::function<void(bool)> onPause = {});
  engine::Behaviour* Relay() const { return relay_.Get(); }

 private:
  std::string name_;
  engine::Weak<engine::Node> node_;
  engine::Weak<engine::Behaviour> relay_;
};

}  // namespace kit
