#pragma once
// A component: behaviour attached to a node. Override the lifecycle hooks you need.
//
// Awake     once, when the node is (or first becomes) active in the hierarchy; inside a
//           template build, after the whole template is built
// OnEnable  each time the component becomes active (node active in hierarchy and enabled)
// Start     once, just before the first Update after the first activation
// Update    each frame while active
// OnDisable each time it stops being active, and before OnDestroy
// OnDestroy when it is removed (only if it was ever awake)
// OnApplicationPause(bool) to every live component on pause and resume
#include <cstdint>
#include <functional>

#include "engine/routine/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/weak.h"

namespace engine {

class Node;
class Scene;
class TimerHandle;

class Behaviour : public Object {
 public:
  Behaviour() = default;
  ~Behaviour() override;

  // owner
  Node& node() const { return *node_; }
  Scene& scene() const;

  // activity
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // enabled and the node active in the hierarchy
  bool isActiveAndEnabled() const;

  // routines and delayed calls owned by this component (they end when it is removed)
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();
  TimerHandle After(double seconds, std::function<void()> fn);
  TimerHandle Every(double seconds, std::function<void()> fn);

  // lifecycle hooks
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class Node;
  friend class Scene;

  Node* node_ = nullptr;
  size_t registryIndex_ = 0;  // slot in the scene's creation-order registry
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool live_ = false;     // OnEnable delivered and no OnDisable since
  bool queuedStart_ = false;
  bool inBuild_ = false;  // added inside a template build not yet finished
};

}  // namespace engine
