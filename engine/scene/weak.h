#pragma once
// A handle to a node or component that reads empty once the object has been removed
// (after the frame step in which it was destroyed). Hold destroyable objects this way.
#include <cstddef>
#include <type_traits>

#include "engine/scene/object.h"

namespace engine {

template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* object) : ptr_(object) {  // NOLINT: implicit on purpose, like a pointer
    if (object) life_ = static_cast<const Object*>(object)->Life();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Weak(const Weak<U>& other) : Weak(static_cast<T*>(other.Get())) {}

  // The object, or null once it is gone.
  T* Get() const { return life_.Alive() ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool Expired() const { return Get() == nullptr; }
  void Reset() {
    ptr_ = nullptr;
    life_.Reset();
  }

  // Identity of the object pointed at (an expired handle equals null).
  friend bool operator==(const Weak& a, const Weak& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Weak& a, const T* b) { return a.Get() == b; }

 private:
  T* ptr_ = nullptr;
  LifeWatch life_;
};

}  // namespace engine
