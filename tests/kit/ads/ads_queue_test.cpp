// The facade's main-thread queue under several producer threads while the main thread
// drains. Also built on its own under ThreadSanitizer (see the file's last lines).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "kit/ads/ad_action_queue.h"

namespace {

TEST(AdActionQueueTest, ProducersAndADrainingMainThreadLoseAndRepeatNothing) {
  kit::AdActionQueue queue;
  constexpr int THREADS = 4;
  constexpr int PER_THREAD = 5000;
  std::vector<int> next(THREADS, 0);  // touched by the draining thread only
  bool inOrder = true;
  std::atomic<int> finished{0};
  std::vector<std::thread> producers;
  for (int t = 0; t < THREADS; ++t) {
    producers.emplace_back([&, t] {
      for (int i = 0; i < PER_THREAD; ++i) {
        queue.Enqueue([&next, &inOrder, t, i] {
          if (next[t] != i) inOrder = false;
          next[t] = i + 1;
        });
      }
      finished.fetch_add(1);
    });
  }
  size_t ran = 0;
  while (finished.load() < THREADS) ran += queue.RunQueued();
  for (auto& p : producers) p.join();
  ran += queue.RunQueued();
  EXPECT_EQ(ran, static_cast<size_t>(THREADS * PER_THREAD));
  EXPECT_TRUE(inOrder);
  EXPECT_TRUE(queue.noPendingActions());
  EXPECT_EQ(queue.RunQueued(), 0u);
}

TEST(AdActionQueueTest, WorkQueuedByAnActionRunsAtTheNextDrain) {
  kit::AdActionQueue queue;
  int second = 0;
  queue.Enqueue([&] { queue.Enqueue([&] { ++second; }); });
  EXPECT_EQ(queue.RunQueued(), 1u);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(queue.noPendingActions());
  EXPECT_EQ(queue.RunQueued(), 1u);
  EXPECT_EQ(second, 1);
}

}  // namespace

// Under ThreadSanitizer, from the source folder:
//   g++ -std=c++20 -fsanitize=thread -g -I. tests/kit/ads/ads_queue_test.cpp kit/ads/ad_action_queue.cpp
//       engine/log/log.cpp -lgtest -lgtest_main -pthread -o /tmp/ads_queue_tsan && /tmp/ads_queue_tsan
