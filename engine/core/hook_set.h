#pragma once
// A table of callbacks that a higher layer installs into a lower one (the seam through which a
// lower folder asks upward without including it). Every member always answers: installing
// starts again from the defaults, and a member given empty keeps its default.
#include <utility>

namespace engine {

template <class Hooks>
class HookSet {
 public:
  using Defaults = Hooks (*)();
  explicit HookSet(Defaults defaults) : defaults_(defaults), hooks_(defaults()) {}

  // `members` names every member of Hooks, e.g. &Hooks::isWon.
  template <class... Members>
  void Install(Hooks given, Members... members) {
    hooks_ = defaults_();
    (Take(hooks_.*members, given.*members), ...);
  }
  void Reset() { hooks_ = defaults_(); }
  const Hooks& Get() const { return hooks_; }

 private:
  template <class F>
  static void Take(F& slot, F& given) {
    if (given) slot = std::move(given);
  }

  Defaults defaults_;
  Hooks hooks_;
};

}  // namespace engine
