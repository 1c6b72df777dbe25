// Frame order, component lifecycle, templates and pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/thread/main_thread.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

using Events = std::vector<std::string>;

// Writes each callback it gets as "id.Callback" into a log shared with the test, so the order
// across several components can be compared as one list. The log is held by reference and must
// outlive the component.
class Recorder : public Behaviour {
 public:
  Recorder(Events& log, std::string id) : log_(log), id_(std::move(id)) {}
  void Awake() override { log_.push_back(id_ + ".Awake"); }
  void OnEnable() override { log_.push_back(id_ + ".OnEnable"); }
  void Start() override { log_.push_back(id_ + ".Start"); }
  void Update() override { log_.push_back(id_ + ".Update"); }
  void OnDisable() override { log_.push_back(id_ + ".OnDisable"); }
  void OnDestroy() override { log_.push_back(id_ + ".OnDestroy"); }
  void OnApplicationPause(bool p) override { log_.push_back(id_ + (p ? ".Pause" : ".Resume")); }

 private:
  Events& log_;
  std::string id_;
};

// Puts one thing that is due at once into each stage of a frame, and sets them up in another order
// than they run in. The expected list therefore shows the order of the stages, not that of
// registration.
TEST(SceneFrame, StagesRunInOrder) {
  Events log;  // outlives the scene, whose teardown still reports
  Scene scene;
  Node* n = scene.CreateNode("n");
  n->AddComponent<Recorder>(log, "c");
  auto* anim = n->AddComponent<Animation>();
  // A single key at time 0 makes a clip without length, so it ends in the first step.
  anim->AddClip(AnimationClip("clip").Position("", {{0.f, {0, 0, 0}}}));
  anim->SetEndCallback([&](const std::string&) { log.push_back("clip end"); });
  anim->Play("clip");
  // The log is passed as a parameter and not captured. Captures live in the lambda object, a
  // temporary gone at the end of this statement, while the coroutine's parameters are kept in its
  // own frame until it finishes.
  n->StartRoutine([](Events& l) -> Routine {
    co_await NextFrame();
    l.push_back("routine");
  }(log));
  scene.timers().After(0, [&] { log.push_back("timer"); });
  Tween::LocalMove(n, {1, 0, 0}, 0).OnComplete([&] { log.push_back("tween"); });
  MainThread::Post([&] { log.push_back("posted"); });
  int hook = 0;
  // hook is captured by reference because its number is known only once AddInputHook has returned.
  hook = scene.AddInputHook([&](Scene& s) {
    log.push_back("input");
    s.RemoveInputHook(hook);  // once only
  });
  scene.SetRenderHook([&](Scene&) { log.push_back("render"); });
  Node* doomed = scene.CreateNode("doomed");
  doomed->AddComponent<Recorder>(log, "d");
  // Destroyed before the frame, yet it still gets Start and Update; its removal comes after the
  // posted calls and before rendering.
  doomed->Destroy();
  // Drops the Awake and OnEnable entries written during setup.
  log.clear();

  scene.Step(0.016);
  const Events want = {"input",   "c.Start", "d.Start",   "c.Update",    "d.Update",     "routine", "timer",
                       "tween",   "clip end", "posted",   "d.OnDisable", "d.OnDestroy", "render"};
  EXPECT_EQ(log, want);
  log.clear();
  scene.Step(0.016);
  // The timer, tween, routine, clip and posted call were all one-time, so only Update and the
  // render hook remain.
  EXPECT_EQ(log, (Events{"c.Update", "render"}));
}

TEST(SceneLifecycle, ActivationSequence) {
  Events log;  // outlives the scene, whose teardown still reports
  Scene scene;
  Node* n = scene.CreateNode("n");
  n->AddComponent<Recorder>(log, "c");
  // On an active node both calls come inside AddComponent; Start waits for the next step.
  EXPECT_EQ(log, (Events{"c.Awake", "c.OnEnable"}));

  log.clear();
  scene.Step(0.1);
  scene.Step(0.1);
  EXPECT_EQ(log, (Events{"c.Start", "c.Update", "c.Update"}));

  log.clear();
  n->SetActive(false);
  // Adds nothing to the log: an inactive node gets no Update.
  scene.Step(0.1);
  n->SetActive(true);
  scene.Step(0.1);
  EXPECT_EQ(log, (Events{"c.OnDisable", "c.OnEnable", "c.Update"})) << "Awake and Start run once";

  log.clear();
  n->Destroy();
  EXPECT_TRUE(log.empty()) << "destroy waits for the frame's removal step";
  scene.Step(0.1);
  EXPECT_EQ(log, (Events{"c.Update", "c.OnDisable", "c.OnDestroy"}));
}

TEST(SceneLifecycle, InactiveAtCreationWakesOnFirstActivation) {
  Events log;  // outlives the scene, whose teardown still reports
  Scene scene;
  Node* parent = scene.CreateNode("p");
  parent->SetActive(false);
  Node* child = parent->AddChild("c");
  child->AddComponent<Recorder>(log, "c");
  scene.Step(0.1);
  EXPECT_TRUE(log.empty());
  // The child's own flag is set, but it counts as active only when its ancestors are too. That is
  // why it has not been woken yet.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());

  parent->SetActive(true);
  EXPECT_EQ(log, (Events{"c.Awake", "c.OnEnable"}));
  scene.Step(0.1);
  EXPECT_EQ(log, (Events{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));

  // Never-awake components get no OnDestroy.
  Events log2;
  Node* sleeper = scene.CreateNode("s");
  // Must come before AddComponent, which would wake the component at once on an active node.
  sleeper->SetActive(false);
  sleeper->AddComponent<Recorder>(log2, "s");
  sleeper->Destroy();
  scene.Step(0.1);
  EXPECT_TRUE(log2.empty());
}

// A component added during an Update (or later in the frame) starts next frame.
TEST(SceneLifecycle, AddedDuringUpdateStartsNextFrame) {
  struct Spawner : Behaviour {
    Events* log;
    bool done = false;
    void Update() override {
      // Without this guard each frame would add another Recorder.
      if (done) return;
      done = true;
      node().AddComponent<Recorder>(*log, "late");
    }
  };
  Events log;  // outlives the scene, whose teardown still reports
  Scene scene;
  scene.CreateNode("n")->AddComponent<Spawner>()->log = &log;
  scene.Step(0.1);
  // Awake and OnEnable come at once, even in the middle of the Update stage, but Start and the
  // first Update are left for the next step.
  EXPECT_EQ(log, (Events{"late.Awake", "late.OnEnable"}));
  scene.Step(0.1);
  EXPECT_EQ(log, (Events{"late.Awake", "late.OnEnable", "late.Start", "late.Update"}));
}

TEST(SceneLifecycle, DisabledComponentSkipsUpdateAndStartWaits) {
  Events log;  // outlives the scene, whose teardown still reports
  Scene scene;
  auto* c = scene.CreateNode("n")->AddComponent<Recorder>(log, "c");
  // Disabled after waking but before its first frame, so Start is still owed. It comes in the
  // first step after enabling, before Update.
  c->SetEnabled(false);
  scene.Step(0.1);
  EXPECT_EQ(log, (Events{"c.Awake", "c.OnEnable", "c.OnDisable"}));
  c->SetEnabled(true);
  scene.Step(0.1);
  EXPECT_EQ(log, (Events{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable", "c.Start", "c.Update"}));
}

// Being awake is what counts, not being active: b is switched off and still hears both calls, in
// the order the nodes were created.
TEST(SceneLifecycle, PauseReachesEveryAwakeComponent) {
  Events log;  // outlives the scene, whose teardown still reports
  Scene scene;
  scene.CreateNode("a")->AddComponent<Recorder>(log, "a");
  Node* b = scene.CreateNode("b");
  b->AddComponent<Recorder>(log, "b");
  b->SetActive(false);  // deactivated, still live
  log.clear();
  scene.Pause(true);
  scene.Pause(false);
  EXPECT_EQ(log, (Events{"a.Pause", "b.Pause", "a.Resume", "b.Resume"}));
  EXPECT_FALSE(scene.paused());
}

TEST(SceneLifecycle, ThrowingUpdateIsLoggedAndTheFrameGoesOn) {
  struct Bad : Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
  };
  Events log;  // outlives the scene, whose teardown still reports
  Scene scene;
  // Created before the good one so that it updates first; the last log entry then proves the frame
  // went on past the exception.
  scene.CreateNode("bad")->AddComponent<Bad>();
  scene.CreateNode("good")->AddComponent<Recorder>(log, "g");
  Log::Capture capture;
  scene.Step(0.1);
  EXPECT_TRUE(capture.Contains("boom"));
  EXPECT_EQ(log.back(), "g.Update");
}

// ---- templates --------------------------------------------------------------------------------

struct Wired : Behaviour {
  Node* label = nullptr;
  bool sawLabel = false;
  // Notes whether the builder had already set the field when the component woke.
  void Awake() override { sawLabel = label != nullptr; }
};

TEST(SceneTemplates, BuilderFieldsAreSetBeforeAwake) {
  // The registry is shared by the process, so it is emptied before and after the test.
  Templates::ResetInstance();
  // The label is set after AddComponent, which would be too late on a live active node, where
  // Awake runs inside that call. Instantiate has to hold Awake back until the builder is done.
  Templates::Instance().Register("Prefabs/Thing", [](Node& root) {
    auto* w = root.AddComponent<Wired>();
    w->label = root.AddChild("Label");
  });
  Scene scene;
  Node* parent = scene.CreateNode("Canvas");
  Node* thing = Instantiate("Prefabs/Thing", parent);
  ASSERT_NE(thing, nullptr);
  // The node takes the last part of the template's path as its name.
  EXPECT_EQ(thing->name(), "Thing");
  EXPECT_EQ(thing->parent(), parent);
  EXPECT_TRUE(thing->GetComponent<Wired>()->sawLabel);

  Log::Capture capture;
  EXPECT_EQ(Instantiate("Prefabs/Missing", parent), nullptr);
  EXPECT_TRUE(capture.Contains("Prefabs/Missing"));
  // Still only the Thing: a failed Instantiate leaves no half-built child under the parent.
  EXPECT_EQ(parent->childCount(), 1u);
  Templates::ResetInstance();
}

TEST(SceneTemplates, InactiveTemplateWakesWhenShown) {
  Templates::ResetInstance();
  Events log;
  Templates::Instance().Register("Prefabs/View", [&log](Node& root) {
    root.AddComponent<Recorder>(log, "v");
    // The builder switches its root off before anything wakes, so the component stays asleep until
    // the view is first shown.
    root.SetActive(false);
  });
  Scene scene;
  Node* view = Instantiate("Prefabs/View");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->parent(), nullptr);
  EXPECT_TRUE(log.empty());
  view->SetActive(true);
  EXPECT_EQ(log, (Events{"v.Awake", "v.OnEnable"}));
  // The registered builder refers to the local log, so it must be dropped before the test ends.
  Templates::ResetInstance();
}

}  // namespace
}  // namespace engine
