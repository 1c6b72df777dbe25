#pragma once
// The one register of process-wide state. Every singleton joins it when it is made, and
// ResetAll (between tests) puts everything back as a new run has it, in one stated order:
// the most recently joined first, so what was made later (and may lean on what came before)
// goes before it. Instances are ended and join again when made again; state kept for the whole
// run (statics, installed hooks, caches) stays joined and is reset after the instances.
#include <cstddef>

namespace engine {

class Singletons {
 public:
  using ResetFn = void (*)();

  // An instance made on first use (Singleton<T> does this itself). Joining again, after a reset
  // by hand, moves it to the end: the order is that of the latest making.
  static void JoinInstance(ResetFn reset);
  // State without an instance, joined once from a namespace-scope initialiser in its .cpp:
  //   [[maybe_unused]] const bool joined = engine::Singletons::JoinForRun(&ShareData::Clear);
  // Among themselves these are reset in reverse joining order too, which a program does not
  // fix: each must reset on its own, leaning on no other.
  static bool JoinForRun(ResetFn reset);

  static void ResetAll();
  static size_t Count();
};

}  // namespace engine
