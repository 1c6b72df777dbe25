#pragma once
// The scene: owner of the root nodes, the component registry, and the frame loop.
//
// Each Step(dt), in this order:
//   1 input hooks (platform events become input)
//   2 Start of components that became active since the last frame
//   3 Update of active components, in creation order
//   4 routines whose wait is over, then timers and delayed calls
//   5 tweens, in creation order
//   6 clip animations and their end events
//   7 work posted from other threads (MainThread::Post)
//   8 objects destroyed this frame are removed (OnDisable, OnDestroy, then freed)
//   9 the render hook
// Anything raised in 4-7 that an Update should see is seen next frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/routine/routine.h"
#include "engine/routine/timers.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "engine/scene/weak.h"

namespace engine {

class Tweens;
class Animations;

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene the program runs (the last one made current; a new scene makes itself
  // current when none is). Null when there is none.
  static Scene* Current();
  void MakeCurrent();

  // ---- tree ------------------------------------------------------------------------
  // A new node, under `parent` or as a root; last among its siblings.
  Node* CreateNode(std::string name, Node* parent = nullptr);
  const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
  // "A/B/C" from a root, or a bare name anywhere; active objects only.
  Node* Find(std::string_view pathOrName) const;
  // The first active object, depth first in sibling order, with this tag.
  Node* FindWithTag(std::string_view tag) const;
  std::vector<Node*> FindAllWithTag(std::string_view tag) const;

  // Deferred to step 8 (or to the next step when called between frames).
  void Destroy(Node* node);
  void Destroy(Behaviour* component);

  // Template builds: while a BuildScope is open, new components are not woken; when the
  // outermost scope closes they get Awake/OnEnable in creation order (so Awake sees the
  // fields the builder set). Instantiate opens one itself.
  class BuildScope {
   public:
    explicit BuildScope(Scene& scene);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Scene& scene_;
  };

  // ---- frame --------------------------------------------------------------------------
  void Step(double dt);
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Routines& routines() { return *routines_; }
  Timers& timers() { return *timers_; }
  Tweens& tweens() { return *tweens_; }
  Animations& animations() { return *animations_; }

  // Step 1 hooks, run in the order added; step 9 hook (one renderer).
  using Hook = std::function<void(Scene&)>;
  int AddInputHook(Hook hook);
  void RemoveInputHook(int id);
  void SetRenderHook(Hook hook) { render_ = std::move(hook); }

  // Delivers OnApplicationPause(paused) to every live component, in creation order.
  void Pause(bool paused);
  bool paused() const { return paused_; }

  // ---- idle -------------------------------------------------------------------------
  // Something will happen without input: a routine, timer, tween or clip runs, work is
  // posted, or a component asked for another frame.
  bool IsAnythingDue() const;
  // Seconds until the next such thing (0 = now, +infinity = nothing pending).
  double NextDueIn() const;
  // A component with per-frame work (a running clock) asks for the next frame.
  void RequestFrame() { frameRequested_ = true; }
  // Whether nothing of a node or its subtree can show now (the renderer knows: inactive, or
  // under a full-screen cover). A tween or clip moving only hidden nodes asks for no frame
  // before its end, and one that loops for ever waits while hidden, so motion under a cover
  // keeps no loop awake. Unset (headless runs, tests): nothing is hidden.
  using HiddenTest = std::function<bool(const Node&)>;
  void SetHiddenTest(HiddenTest test) { hidden_ = std::move(test); }
  const HiddenTest& hiddenTest() const { return hidden_; }
  // Grows whenever something visible may have changed; the window redraws on change.
  uint64_t changeSerial() const { return changeSerial_; }
  void MarkChanged() { ++changeSerial_; }

  // ---- counts (tests, benchmarks) -------------------------------------------------------
  size_t componentCount() const;
  size_t pendingDestroyCount() const { return destroyQueue_.size() + destroyComponents_.size(); }

 private:
  friend class Node;
  friend class Behaviour;

  void Register(Behaviour* b);
  void Unregister(Behaviour* b);
  void Wake(Behaviour* b);            // Awake if due, then OnEnable if active
  void NotifyActive(Behaviour* b, bool active);
  void QueueStart(Behaviour* b);
  void RunStarts();
  void RunUpdates();
  void RunPosted();
  void RemoveDestroyed();
  void Retire(Behaviour* b);          // OnDisable if live, then OnDestroy if it ever woke
  void TearDown(Node* node);          // Retire every component of a subtree, pre-order
  void TearDownEach(const std::vector<std::unique_ptr<Node>>& list);
  void ExpireSubtree(Node* node);
  void SweepOwners();
  void EndBuild();

  Clock clock_;
  std::unique_ptr<Routines> routines_;
  std::unique_ptr<Timers> timers_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<Animations> animations_;

  std::vector<std::unique_ptr<Node>> roots_;
  std::vector<Behaviour*> registry_;  // creation order; null slots are compacted in step 8
  size_t registryHoles_ = 0;
  std::vector<Weak<Behaviour>> startQueue_;
  std::vector<Weak<Behaviour>> buildQueue_;
  int buildDepth_ = 0;
  std::vector<Weak<Node>> destroyQueue_;
  std::vector<Weak<Behaviour>> destroyComponents_;

  struct HookEntry {
    int id;
    Hook fn;
    bool removed = false;
  };
  std::vector<std::shared_ptr<HookEntry>> inputHooks_;  // shared: a hook may add or remove hooks
  int nextHookId_ = 1;
  Hook render_;
  HiddenTest hidden_;
  bool paused_ = false;
  bool frameRequested_ = false;
  bool tearingDown_ = false;
  uint64_t changeSerial_ = 1;
};

// Destroys through the object's scene; null and already-removed handles are ignored.
void Destroy(Node* node);
void Destroy(Behaviour* component);

}  // namespace engine
