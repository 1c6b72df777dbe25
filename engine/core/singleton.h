#pragma once
// "Created on first use, kept for the run": derive from Singleton<T> (constructor public
// or protected). Tests call T::ResetInstance() to start again from a fresh instance.
#include <memory>

namespace engine {

template <class T>
class Singleton {
 public:
  static T& Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<Holder>();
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
