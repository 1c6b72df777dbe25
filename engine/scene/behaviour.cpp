/*
 * Ties a component to its node's scene: routines and timers go to the scene's schedulers with the
 * component as owner, and a change of the enabled flag is reported so that the scene can run the
 * hooks.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

Behaviour::~Behaviour() {
  if (node_) node_->scene().Unregister(this);
}

Scene& Behaviour::scene() const { return node_->scene(); }

bool Behaviour::isActiveAndEnabled() const { return enabled_ && node_ && node_->activeInHierarchy(); }

void Behaviour::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // With no node yet only the flag is kept; Scene::Wake reads it once the component is attached.
  if (!node_) return;
  scene().NotifyActive(this, on);
  scene().MarkChanged();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) { return scene().routines().Start(std::move(routine), this); }
void Behaviour::StopRoutine(RoutineHandle& handle) { scene().routines().Stop(handle); }
void Behaviour::StopAllRoutines() { scene().routines().StopOwnedBy(this); }
TimerHandle Behaviour::After(double seconds, std::function<void()> fn) {
  return scene().timers().After(seconds, std::move(fn), this);
}
TimerHandle Behaviour::Every(double seconds, std::function<void()> fn) {
  return scene().timers().Every(seconds, std::move(fn), this);
}

}  // namespace engine
