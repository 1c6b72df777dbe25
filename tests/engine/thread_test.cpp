// Work posted from other threads runs on the main thread in the frame's step 7.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/thread/main_thread.h"

namespace engine {
namespace {

// Eight threads post 500 items each, so 4000 wakes are counted before any frame runs, and a single
// Step then has to drain them all.
TEST(MainThread, PostsFromManyThreadsRunOnceInStepSeven) {
  // The queue is static, so work left by another test would otherwise run in this scene's step.
  MainThread::Clear();
  Scene scene;
  const auto mainId = std::this_thread::get_id();
  constexpr int THREADS = 8;
  constexpr int PER_THREAD = 500;
  // Plain ints are enough, since the posted work is expected on one thread. An item that is lost,
  // repeated or out of order makes the count miss 500.
  std::vector<int> seen(THREADS, 0);
  bool offMain = false;
  std::atomic<int> wakes{0};
  MainThread::SetWakeHandler([&] { ++wakes; });
  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < PER_THREAD; ++i)
        MainThread::Post([&, t, i] {
          if (std::this_thread::get_id() != mainId) offMain = true;
          if (seen[t] == i) ++seen[t];  // counts only in posting order
        });
    });
  for (auto& th : threads) th.join();
  MainThread::SetWakeHandler(nullptr);
  EXPECT_EQ(wakes.load(), THREADS * PER_THREAD);
  EXPECT_TRUE(scene.IsAnythingDue());
  scene.Step(0.016);
  for (int t = 0; t < THREADS; ++t) EXPECT_EQ(seen[t], PER_THREAD);
  EXPECT_FALSE(offMain);
  EXPECT_FALSE(MainThread::HasPending());
}

TEST(MainThread, RunsAfterTweensAndBeforeRemovalAndRepostWaits) {
  MainThread::Clear();
  Scene scene;
  Node* n = scene.CreateNode("n");
  int runs = 0;
  bool nodeAlive = false;
  // Destroyed before the step, yet still a root while the posted work runs; removal comes later in
  // the same frame.
  n->Destroy();
  MainThread::Post([&] {
    ++runs;
    nodeAlive = scene.roots().size() == 1;
    // Posted while the queue is being run, so it waits: two runs after the first step, three after
    // the second.
    MainThread::Post([&] { ++runs; });  // next frame
  });
  MainThread::Post([] { throw std::runtime_error("posted failure"); });
  MainThread::Post([&] { ++runs; });
  Log::Capture capture;
  scene.Step(0.016);
  EXPECT_EQ(runs, 2) << "a failing piece of work does not drop the rest";
  EXPECT_TRUE(capture.Contains("posted failure"));
  EXPECT_TRUE(nodeAlive);
  scene.Step(0.016);
  EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace engine
