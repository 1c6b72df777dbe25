// Routines, their waits and ownership; timers and delayed calls.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/routine/routine.h"
#include "engine/routine/timers.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Counts frames until a routine resumes.
Routine WaitThenMark(double seconds, uint64_t* resumedAt, const Clock* clock) {
  // The routine keeps both pointers across the wait, so the counter and the clock must outlive it.
  co_await WaitSeconds(seconds);
  *resumedAt = clock->frameCount();
}

TEST(Routine, WaitSecondsResumesOnTheFirstLaterFrameThatReachesIt) {
  struct Case {
    double wait, dt;
    uint64_t frame;  // frame of the resume, counted from the start frame
  };
  // A wait ends on the first frame that reaches it: 0.25 at steps of 0.1 needs frame 3, since 0.2
  // falls short. Zero and negative waits still take one frame. Sums of 0.1 or 1/60 are not exact
  // in binary, yet 0.7 must end on frame 7 and 1.0 on frame 60, not one later.
  const Case cases[] = {
      {0.0, 0.1, 1}, {-1.0, 0.1, 1}, {0.1, 0.1, 1}, {0.2, 0.1, 2}, {0.3, 0.1, 3},
      {0.25, 0.1, 3}, {0.7, 0.1, 7}, {1.0, 1.0 / 60, 60}, {0.3, 1.0, 1},
  };
  for (const Case& c : cases) {
    Scene scene;
    scene.Step(c.dt);  // start mid-run, inside no step
    const uint64_t start = scene.clock().frameCount();
    uint64_t resumed = 0;
    scene.CreateNode("n")->StartRoutine(WaitThenMark(c.wait, &resumed, &scene.clock()));
    // The limit of 200 keeps a routine that never resumes from hanging the test. The result then
    // stays 0 and the check below fails.
    for (int i = 0; i < 200 && resumed == 0; ++i) scene.Step(c.dt);
    EXPECT_EQ(resumed - start, c.frame) << "wait " << c.wait << " dt " << c.dt;
  }
}

TEST(Routine, NeverResumesInTheFrameItWaitedIn) {
  struct Starter : Behaviour {
    uint64_t* resumedAt;
    uint64_t startedAt = 0;
    void Update() override {
      // The frame number doubles as the started mark, so later updates do not start a second
      // routine.
      if (startedAt) return;
      startedAt = scene().clock().frameCount();
      StartRoutine(WaitThenMark(0, resumedAt, &scene().clock()));
    }
  };
  Scene scene;
  uint64_t resumed = 0;
  auto* s = scene.CreateNode("n")->AddComponent<Starter>();
  s->resumedAt = &resumed;
  scene.Step(0.5);
  EXPECT_EQ(resumed, 0u);
  scene.Step(0.5);
  EXPECT_EQ(resumed, s->startedAt + 1);
}

TEST(Routine, RunsSynchronouslyToItsFirstWaitAndNestsInline) {
  Scene scene;
  std::vector<std::string> log;
  auto sub = [](std::vector<std::string>& l) -> Routine {
    l.push_back("sub start");
    co_await NextFrame();
    l.push_back("sub end");
  };
  // The inner routine runs as part of this one. The first step ends it and carries straight on to
  // "main after sub", then the second wait holds until the next step.
  auto main = [&sub](std::vector<std::string>& l) -> Routine {
    l.push_back("main start");
    co_await sub(l);
    l.push_back("main after sub");
    co_await NextFrame();
    l.push_back("main end");
  };
  auto h = scene.CreateNode("n")->StartRoutine(main(log));
  EXPECT_EQ(log, (std::vector<std::string>{"main start", "sub start"}));
  scene.Step(0.1);
  EXPECT_EQ(log.back(), "main after sub") << "the parent continues in the frame the child ends";
  EXPECT_TRUE(h.IsRunning());
  scene.Step(0.1);
  EXPECT_EQ(log.back(), "main end");
  EXPECT_FALSE(h.IsRunning());
}

TEST(Routine, FixedStepUntilAndAwaitingAnotherRoutine) {
  Scene scene;
  Node* n = scene.CreateNode("n");
  int fixedResumes = 0;
  // The counter is passed as an argument because captures would live in the lambda object, a
  // temporary that is gone after this statement. Arguments are kept in the routine's own frame.
  n->StartRoutine([](int& count) -> Routine {
    for (;;) {
      co_await NextFixedStep();
      ++count;
    }
  }(fixedResumes));
  // Four frames of 0.01 make 0.04 seconds, which holds two fixed steps of 0.02.
  for (int i = 0; i < 4; ++i) scene.Step(0.01);  // 50 Hz: a fixed step every other frame
  EXPECT_EQ(fixedResumes, 2);

  bool flag = false;
  bool waited = false;
  RoutineHandle gate = n->StartRoutine([](bool& f) -> Routine { co_await WaitUntil([&f] { return f; }); }(flag));
  n->StartRoutine([](RoutineHandle other, bool& w) -> Routine {
    co_await other;
    w = true;
  }(gate, waited));
  scene.Step(0.01);
  EXPECT_TRUE(gate.IsRunning());
  flag = true;
  scene.Step(0.01);
  EXPECT_FALSE(gate.IsRunning());
  EXPECT_TRUE(waited) << "resumes in the same step, after the routine it waited for";
}

// Lives as a local inside a routine, so its destructor shows when the routine's frame is really
// freed, not merely no longer resumed.
struct Tracker {
  int* alive;
  explicit Tracker(int* a) : alive(a) { ++*alive; }
  ~Tracker() { --*alive; }
};

// Never returns by itself. The alive count can fall back to 0 only if the routine is destroyed
// from outside while it waits.
Routine Forever(int* alive, int* ticks) {
  Tracker t(alive);
  for (;;) {
    co_await NextFrame();
    ++*ticks;
  }
}

TEST(Routine, EndsWithItsOwnerButNotOnDeactivation) {
  Scene scene;
  int alive = 0, ticks = 0;
  Node* n = scene.CreateNode("n");
  n->StartRoutine(Forever(&alive, &ticks));
  n->SetActive(false);
  scene.Step(0.1);
  EXPECT_EQ(ticks, 1) << "inactive owners keep their routines";

  n->Destroy();
  scene.Step(0.1);
  EXPECT_EQ(ticks, 2) << "still runs in the frame of the destroy";
  EXPECT_EQ(alive, 0) << "the routine's frame is freed with its owner";
  EXPECT_EQ(scene.routines().Count(), 0u);
}

TEST(Routine, StopByHandleFromOutsideAndFromInside) {
  Scene scene;
  int alive = 0, ticks = 0;
  Node* n = scene.CreateNode("n");
  RoutineHandle h = n->StartRoutine(Forever(&alive, &ticks));
  h.Stop();
  EXPECT_EQ(alive, 0);
  EXPECT_FALSE(h.IsRunning());
  RoutineHandle empty;
  empty.Stop();  // harmless

  // The routine needs its own handle, which exists only once StartRoutine has returned. The shared
  // pointer is handed in empty and filled by the assignment, and the first wait makes sure that
  // happens before it is used.
  auto self = std::make_shared<RoutineHandle>();
  bool after = false;
  *self = n->StartRoutine([](std::shared_ptr<RoutineHandle> me, bool& a) -> Routine {
    co_await NextFrame();
    // The routine is running at this point, and a coroutine may be destroyed only while suspended.
    // It must therefore be ended at its next wait and not come back from it.
    me->Stop();
    co_await NextFrame();
    a = true;
  }(self, after));
  scene.Step(0.1);
  scene.Step(0.1);
  EXPECT_FALSE(self->IsRunning());
  EXPECT_FALSE(after);
}

TEST(Routine, ExceptionEndsTheRoutineWithALogLine) {
  Scene scene;
  Log::Capture capture;
  bool after = false;
  auto h = scene.CreateNode("n")->StartRoutine([](bool& a) -> Routine {
    // Waiting first makes the throw happen inside Step instead of StartRoutine. Step must return
    // normally, with the message in the log.
    co_await NextFrame();
    throw std::runtime_error("bad deal");
    a = true;
  }(after));
  scene.Step(0.1);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_FALSE(after);
  EXPECT_TRUE(capture.Contains("bad deal"));
}

TEST(Timers, AfterEveryCancelAndOwner) {
  Scene scene;
  Node* owner = scene.CreateNode("owner");
  int once = 0, every = 0, cancelled = 0, owned = 0;
  scene.timers().After(0.25, [&] { ++once; });
  TimerHandle rep = scene.timers().Every(0.1, [&] { ++every; });
  TimerHandle c = scene.timers().After(0.1, [&] { ++cancelled; });
  owner->Every(0.1, [&] { ++owned; });
  c.Cancel();
  EXPECT_FALSE(c.IsPending());

  for (int i = 0; i < 3; ++i) scene.Step(0.1);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(every, 3);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(owned, 3);

  // Destroying the owner takes effect at the end of the next step, so its call fires once more, 3
  // + 1 = 4. Cancel works at once and leaves the other at 3.
  owner->Destroy();
  rep.Cancel();
  scene.Step(0.1);  // the owner still runs in its last frame
  scene.Step(1.0);  // a long frame fires a repeating call once, not ten times
  EXPECT_EQ(owned, 4);
  EXPECT_EQ(every, 3);
  // Nothing is left behind: one call has fired, two were cancelled and the last went with its
  // owner.
  EXPECT_EQ(scene.timers().Count(), 0u);

  int burst = 0;
  scene.timers().Every(0.1, [&] { ++burst; });
  scene.Step(1.0);
  EXPECT_EQ(burst, 1);
}

}  // namespace
}  // namespace engine
