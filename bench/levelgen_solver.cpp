// Solve rate and time per deal of the level generator's solver on fresh seeded deals, one
// deal per thread at a time, each timed on its own core.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tools/levelgen/solver.h"

namespace {

// Seeds far from the generator's own, so the deals are fresh.
constexpr std::uint64_t BENCH_SEED_BASE = 0xB0E5C0DE00000000ull;

struct Sample {
  bool solved;
  double ms;
  int nodes;
  size_t steps;
};

// Picks the nearest rank in a sorted copy, leaving the caller's order alone. With 200 values and q
// 0.95, 0.95 * 199 + 0.5 = 189.55 gives index 189. An empty list, such as the steps when nothing
// was solved, gives 0.
double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(q * (v.size() - 1) + 0.5));
  return v[i];
}

}  // namespace

// Reads flags in pairs with their values, so a last flag without a value is ignored, then prints
// one row for each suit count.
int main(int argc, char** argv) {
  int deals = 200;
  int threads = 1;
  // Flags override the tuned options of each suit count.
  struct Override {
    std::string flag;
    int value;
  };
  // Held back because each suit count starts from its own tuned options; applied in order, so the
  // last of a repeated flag wins.
  std::vector<Override> overrides;
  std::vector<int> suitCounts = {1, 2, 4};
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const int value = std::atoi(argv[i + 1]);
    if (flag == "--deals") deals = value;
    else if (flag == "--threads") threads = std::max(1, value);
    else if (flag == "--suits") suitCounts = {value};
    else overrides.push_back({flag, value});
  }
  auto optionsFor = [&](int suits) {
    levelgen::SolverOptions options = levelgen::OptionsForSuits(suits);
    for (const auto& [flag, value] : overrides) {
      if (flag == "--nodes") options.maxNodes = value;
      if (flag == "--beam") options.beamWidth = value;
      if (flag == "--greedy") options.greedyNodes = value;
      if (flag == "--sequences") options.sequenceMoves = value != 0;
      if (flag == "--w-down") options.weights.faceDown = value;
      if (flag == "--w-broken") options.weights.broken = value;
      if (flag == "--w-offsuit") options.weights.offSuit = value;
      if (flag == "--w-empty") options.weights.empty = value;
      if (flag == "--w-stock") options.weights.stock = value;
      if (flag == "--w-suit") options.weights.suit = value;
    }
    return options;
  };
  std::printf("%-6s %6s %8s %10s %10s %10s %10s %8s\n", "suits", "deals", "solved", "median ms",
              "p95 ms", "max ms", "med nodes", "med steps");
  for (int suits : suitCounts) {
    const levelgen::SolverOptions options = optionsFor(suits);
    std::vector<Sample> samples(deals);
    // Shared counter that hands each deal index to exactly one thread, so the threads write
    // separate elements of samples without a lock.
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
      pool.emplace_back([&] {
        for (int i; (i = next++) < deals;) {
          // The seed depends on suit count and index, not on the thread, so any thread count
          // solves the same deals. Two suits and index 5 add 2000011 to the base.
          levelgen::Game game(levelgen::MakeDeal(BENCH_SEED_BASE + suits * 1000003ull + i), suits);
          // The clock starts after the deal is built, so only the solver is timed.
          const auto t0 = std::chrono::steady_clock::now();
          levelgen::SolveResult r = levelgen::Solve(game, options);
          const auto t1 = std::chrono::steady_clock::now();
          samples[i] = {r.solved, std::chrono::duration<double, std::milli>(t1 - t0).count(), r.nodes,
                        r.moves.size()};
        }
      });
    }
    // All samples must be written before they are read below.
    for (auto& th : pool) th.join();
    std::vector<double> ms, nodes, steps;
    int solved = 0;
    for (const Sample& s : samples) {
      ms.push_back(s.ms);
      nodes.push_back(s.nodes);
      // Steps count only for solved deals, while time and nodes include the failed ones too.
      if (s.solved) {
        ++solved;
        steps.push_back(static_cast<double>(s.steps));
      }
    }
    std::printf("%-6d %6d %7.1f%% %10.1f %10.1f %10.1f %10.0f %8.0f\n", suits, deals, 100.0 * solved / deals,
                Percentile(ms, 0.5), Percentile(ms, 0.95), Percentile(ms, 1.0), Percentile(nodes, 0.5),
                Percentile(steps, 0.5));
  }
  return 0;
}
