// The cost of play: a deal, then 1,000 legal moves through ShareData::MoveToStack without
// animation (each uncovering flip turned as a drop turns it), then every move undone, one
// record at a time, each undo run until its cards have landed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "core_bench.h"

namespace {

using namespace corebench;

constexpr int MOVES = 1000;

void BM_MovesAndUndo(benchmark::State& state) {
  Table table(0);  // one suit: the most moves to choose from
  double moveSeconds = 0, undoSeconds = 0;
  int64_t moves = 0, layers = 0;
  for (auto _ : state) {
    state.PauseTiming();
    table.Deal();
    state.ResumeTiming();
    auto t0 = Clock::now();
    int made = 0;
    while (made < MOVES) {
      if (!table.Move()) break;
      ++made;
    }
    auto t1 = Clock::now();
    moveSeconds += std::chrono::duration<double>(t1 - t0).count();
    moves += made;
    // one undo = the flips, then one layer per record here, landed before the next
    int undone = 0;
    core::RecordList& history = *ShareData::recordList;
    t0 = Clock::now();
    while (history.Undo()) {
      table.scene.Step(core::ShareData::MOVE_DURATION + FRAME);
      ++undone;
    }
    t1 = Clock::now();
    undoSeconds += std::chrono::duration<double>(t1 - t0).count();
    layers += undone;
  }
  state.counters["moves"] = double(moves) / double(state.iterations());
  state.counters["us_per_move"] = moves ? moveSeconds * 1e6 / double(moves) : 0;
  state.counters["us_per_undo_layer"] = layers ? undoSeconds * 1e6 / double(layers) : 0;
}
BENCHMARK(BM_MovesAndUndo)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
