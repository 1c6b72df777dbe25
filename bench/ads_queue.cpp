// The ad facade's main-thread queue: events queued from four producer threads (events a
// second), and the main thread's per-frame drain when nothing is queued (must stay far
// under 0.1 us: it runs every frame for the whole run).
#include <benchmark/benchmark.h>

#include <atomic>

#include "engine/thread/main_thread.h"
#include "kit/ads/ad_sdk.h"

namespace {

// Each thread queues events as adapters do; the first one also drains, as the main thread does
// each frame (the facade's queue and the loop's wake-ups).
void BM_AdQueueEnqueue(benchmark::State& state) {
  constexpr int DRAIN_EVERY = 64;
  kit::AdSdk& sdk = kit::AdSdk::Instance();
  int64_t n = 0;
  static std::atomic<int> sink{0};  // outlives every thread's queued work
  for (auto _ : state) {
    sdk.EnqueueMainThreadAction([] { sink.fetch_add(1, std::memory_order_relaxed); });
    if (state.thread_index() == 0 && ++n % DRAIN_EVERY == 0) {
      sdk.RunQueuedActions();
      engine::MainThread::RunPending();
    }
  }
  if (state.thread_index() == 0) {
    sdk.RunQueuedActions();
    engine::MainThread::RunPending();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AdQueueEnqueue)->Threads(4)->UseRealTime();

// The facade's drain with nothing pending.
void BM_AdSdkIdleDrain(benchmark::State& state) {
  kit::AdSdk& sdk = kit::AdSdk::Instance();
  sdk.RunQueuedActions();
  for (auto _ : state) sdk.RunQueuedActions();
}
BENCHMARK(BM_AdSdkIdleDrain);

}  // namespace

BENCHMARK_MAIN();
