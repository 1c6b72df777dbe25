#pragma once
// "Created on first use, kept for the run": derive from Singleton<T> (constructor public
// or protected). It joins Singletons when made, so Singletons::ResetAll ends it with the rest;
// T::ResetInstance() ends this one alone.
#include <memory>

#include "engine/core/singletons.h"

namespace engine {

template <class T>
class Singleton {
 public:
  static T& Instance() {
    auto& slot = Slot();
    if (!slot) {
      slot = std::make_unique<Holder>();
      Singletons::JoinInstance(&Singleton::ResetInstance);
    }
    return *slot;
  }
  static bool HasInstance() { return static_cast<bool>(Slot()); }
  static void ResetInstance() { Slot().reset(); }

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  // Lets make_unique reach a protected constructor.
  struct Holder final : T {
    Holder() = default;
  };
  static std::unique_ptr<Holder>& Slot() {
    static std::unique_ptr<Holder> slot;
    return slot;
  }
};

}  // namespace engine
