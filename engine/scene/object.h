#pragma once
// Base of everything that can be destroyed while others still point at it (nodes and
// components). It carries the life token that engine::Weak<T> watches.
#include "engine/core/life_token.h"

namespace engine {

class Object {
 public:
  Object() = default;
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // True once Destroy was asked for; the object lives on until the frame's removal step.
  bool IsDestroying() const { return destroying_; }

  // For Weak<T>: expires when the object is removed.
  LifeWatch Life() const { return life_.Watch(); }

 protected:
  friend class Scene;
  friend class Node;
  void MarkDestroying() { destroying_ = true; }
  void ExpireLife() { life_.End(); }

 private:
  LifeToken life_;
  bool destroying_ = false;
};

}  // namespace engine
