// artgen: draws every picture the game loads into the assets folder.
//   artgen --out DIR [--sheet FILE] [--ui-sheet FILE] [--list FILE] [--threads N]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <thread>

#include "jobs.h"

namespace {

// Workers draw job numbers from one shared counter, so each job runs once and a slow one doesn't
// hold up the rest. A failed job is reported and the others still run; the error is thrown only at
// the end.
void RunAll(const artgen::Jobs& jobs, unsigned threads) {
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  auto worker = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        // An exception that left the thread function would end the whole process, so it is caught
        // here and remembered in the flag.
        jobs[i]();
      } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        failed = true;
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
  // Every worker uses this function's locals by reference, so all must finish before failed is
  // read or the function returns.
  for (auto& t : pool) t.join();
  if (failed) throw std::runtime_error("some pictures could not be written");
}

// One line per resource: path, size and what it is (the source of NAMES.md's tables).
void WriteList(const artgen::Output& out, const std::string& file) {
  std::string text;
  for (const auto& w : out.Entries()) {
    char line[512];
    std::snprintf(line, sizeof line, "%s\t%dx%d\t%s%s%s\n", w.path.c_str(), w.width, w.height,
                  w.atlas ? "atlas; " : "", w.sliced ? "nine-slice; " : "", w.note.c_str());
    text += line;
  }
  artgen::WriteFileAtomically(file, text);
}

}  // namespace

int main(int argc, char** argv) {
  std::string out_dir, sheet, ui_sheet, list;
  // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1.
  unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    const std::string value = argv[i + 1];
    if (key == "--out") {
      out_dir = value;
    } else if (key == "--sheet") {
      sheet = value;
    } else if (key == "--ui-sheet") {
      ui_sheet = value;
    } else if (key == "--list") {
      list = value;
    } else if (key == "--threads") {
      // atoi gives 0 for text that isn't a number, which max raises to one thread.
      threads = static_cast<unsigned>(std::max(1, std::atoi(value.c_str())));
    } else {
      std::fprintf(stderr, "artgen: unknown option %s\n", key.c_str());
      return 2;
    }
  }
  if (out_dir.empty()) {
    std::fprintf(stderr, "usage: artgen --out DIR [--sheet FILE] [--ui-sheet FILE] [--list FILE]\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  try {
    // Declared before the jobs and alive until they have run, because the face jobs keep a
    // reference to it.
    artgen::Output out(out_dir);
    artgen::Jobs jobs;
    artgen::AddFaceJobs(out, jobs);
    artgen::AddBackJobs(out, jobs);
    artgen::AddTableJobs(out, jobs);
    artgen::AddBackdropJobs(out, jobs);
    artgen::AddUiJobs(out, jobs);
    artgen::AddCampaignJobs(out, jobs);
    RunAll(jobs, threads);
    // Has to wait for RunAll, since the sheets are drawn from the written files. If a job failed,
    // the exception skips both the sheets and the list, and the exit code is 1.
    if (!sheet.empty() || !ui_sheet.empty()) artgen::WriteContactSheets(out, sheet, ui_sheet);
    if (!list.empty()) WriteList(out, list);
    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("artgen: %zu resources in %.2f s\n", out.Entries().size(), secs);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
