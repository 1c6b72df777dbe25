// levelgen: writes the level sources spider_1.txt, spider_2.txt and spider_4.txt, each a JSON
// array of solved deals (one object a line), for the level building tool.
//   levelgen [--out DIR] [--count N] [--threads N] [--suits S]
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/levelgen/rating.h"
#include "tools/levelgen/solver.h"

namespace {

namespace fs = std::filesystem;
using namespace levelgen;

// Solved deals per file: the daily challenge needs 397 active rows, the tables get more.
constexpr int DEFAULT_LEVEL_COUNT = 1200;
// Seeds of one suit count start here; the level code is the offset from it.
constexpr std::uint64_t SEED_PER_SUIT_COUNT = 1000000;

// The generator can afford a wider beam than the benchmark's.
SolverOptions GeneratorOptions() {
  SolverOptions o;
  o.beamWidth = 1000;
  o.maxNodes = 500000;
  return o;
}

struct Solved {
  int code;
  std::vector<int> cards;
  SolveResult result;
};

std::vector<Solved> Generate(int suits, int count, int threads) {
  std::vector<Solved> solved;
  std::mutex mutex;
  std::atomic<int> next{1};
  std::atomic<int> found{0};
  std::atomic<int> tried{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      while (found.load() < count) {
        const int code = next++;
        std::vector<int> cards = MakeDeal(suits * SEED_PER_SUIT_COUNT + code);
        Game game(cards, suits);
        SolveResult r = Solve(game, GeneratorOptions());
        ++tried;
        if (!r.solved) continue;
        if (!ReplayWins(game, r.moves)) {
          std::fprintf(stderr, "levelgen: %d suits, code %d: solution does not replay, dropped\n", suits, code);
          continue;
        }
        std::lock_guard lock(mutex);
        solved.push_back({code, std::move(cards), std::move(r)});
        ++found;
      }
    });
  }
  for (auto& th : pool) th.join();
  // Keep the lowest codes, so the output does not depend on how the threads ran.
  std::sort(solved.begin(), solved.end(), [](const Solved& a, const Solved& b) { return a.code < b.code; });
  if (static_cast<int>(solved.size()) > count) solved.resize(count);
  std::fprintf(stderr, "levelgen: %d suits: %d solved of %d tried\n", suits, found.load(), tried.load());
  return solved;
}

bool Write(const fs::path& path, int suits, const std::vector<Solved>& levels) {
  const fs::path aside = path.string() + ".tmp";
  {
    std::ofstream out(aside, std::ios::trunc);
    out << "[\n";
    for (size_t i = 0; i < levels.size(); ++i) {
      const Solved& s = levels[i];
      nlohmann::ordered_json j;
      j["id"] = s.code;
      j["difficulty"] = suits;
      j["cards"] = s.cards;
      j["steps"] = s.result.moves.size();
      j["moves"] = s.result.moves;
      j["difficultyRate"] = DifficultyRate(s.result);
      out << j.dump() << (i + 1 < levels.size() ? ",\n" : "\n");
    }
    out << "]\n";
    out.flush();
    if (!out) {
      std::fprintf(stderr, "levelgen: cannot write %s\n", aside.c_str());
      return false;
    }
  }
  std::error_code ec;
  fs::rename(aside, path, ec);
  if (ec) std::fprintf(stderr, "levelgen: cannot move %s into place: %s\n", aside.c_str(), ec.message().c_str());
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path out = "assets/levels";
  int count = DEFAULT_LEVEL_COUNT;
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<int> suitCounts = {1, 2, 4};
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--out") out = argv[i + 1];
    else if (flag == "--count") count = std::atoi(argv[i + 1]);
    else if (flag == "--threads") threads = std::max(1, std::atoi(argv[i + 1]));
    else if (flag == "--suits") suitCounts = {std::atoi(argv[i + 1])};
    else {
      std::fprintf(stderr, "usage: levelgen [--out DIR] [--count N] [--threads N] [--suits 1|2|4]\n");
      return 2;
    }
  }
  fs::create_directories(out);
  for (int suits : suitCounts) {
    const std::vector<Solved> levels = Generate(suits, count, threads);
    if (!Write(out / ("spider_" + std::to_string(suits) + ".txt"), suits, levels)) return 1;
  }
  return 0;
}
