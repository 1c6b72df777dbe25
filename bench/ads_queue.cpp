// The ad facade's main-thread queue: events queued from four producer threads (events a
// second), and the main thread's per-frame drain when nothing is queued (must stay far
// under 0.1 us: it runs every frame for the whole run).
#include <benchmark/benchmark.h>

#include "kit/ads/ad_action_queue.h"
#include "kit/ads/ad_sdk.h"

namespace {

kit::AdActionQueue& SharedQueue() {
  static kit::AdActionQueue queue;
  return queue;
}

// Each thread queues events; the first one also drains, as the main thread does each frame.
void BM_AdQueueEnqueue(benchmark::State& state) {
  constexpr int DRAIN_EVERY = 64;
  kit::AdActionQueue& queue = SharedQueue();
  int64_t n = 0;
  int sink = 0;
  for (auto _ : state) {
    queue.Enqueue([&sink] { ++sink; });
    if (state.thread_index() == 0 && ++n % DRAIN_EVERY == 0) queue.RunQueued();
  }
  if (state.thread_index() == 0) queue.RunQueued();
  benchmark::DoNotOptimize(sink);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AdQueueEnqueue)->Threads(4)->UseRealTime();

// The facade's drain with nothing pending.
void BM_AdSdkIdleDrain(benchmark::State& state) {
  kit::AdSdk& sdk = kit::AdSdk::Instance();
  for (auto _ : state) sdk.RunQueuedActions();
}
BENCHMARK(BM_AdSdkIdleDrain);

}  // namespace

BENCHMARK_MAIN();
