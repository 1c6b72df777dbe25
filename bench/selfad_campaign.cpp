// Campaigns from a hostile server, against the tests' local HTTP server, at real 60 Hz frames:
// a picture of 16000 x 16000 pixels (about 1 MB on the wire), a campaign of 20,000 picture
// lines, and a normal start whose nine pictures are all cached already. Each reports the
// longest frame, the growth of the process's peak resident memory, and what the cache holds.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "kit/selfad/asset_downloader.h"
#include "kit/selfad/self_ad.h"
#include "process_memory.h"
#include "tests/kit/selfad/selfad_png.h"
#include "tests/services/http_test_server.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr double FRAME = 1.0 / 60.0;
constexpr int LINES = 20000;
constexpr double KIB = 1024.0;
constexpr const char* PICTURE = "/SelfAd/remote_config/pic/tidepool_portrait.png";

struct Stats {
  double longestMs = 0;
  double mainMs = 0;  // the sum of all frames
  long peakKiB = 0;
  int frames = 0;
  int cachedFiles = 0;
  double cachedMiB = 0;
};

struct Run {
  testing_http::TestServer server;
  fs::path cache = fs::temp_directory_path() / ("selfad_campaign_bench_" + std::to_string(getpid()));

  Run() { engine::Log::SetEnabled(false); }
  ~Run() { fs::remove_all(cache); }

  // One start of the kit's campaigns: frames at 60 Hz until `done` holds (checked between
  // frames) or `seconds` pass.
  Stats Start(const std::string& conf, double seconds, const std::function<bool()>& done) {
    engine::Scene scene;
    kit::SelfAd::ResetInstance();
    kit::AssetDownloader::ResetInstance();
    kit::AssetDownloader::Instance().SetCacheFolder(cache.string());
    Stats s;
    const long base = benchutil::StatusKiB("VmRSS:");
    benchutil::ResetPeak();
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    auto next = Clock::now();
    if (conf.empty()) {
      kit::SelfAd::Instance().Init("", "", "");
    } else {
      kit::SelfAd::Instance().Init(conf, server.Url("/files/icon/"), server.Url("/files/pic/"));
    }
    while (Clock::now() < end && !(done && done())) {
      const auto t0 = Clock::now();
      scene.Step(FRAME);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      s.longestMs = std::max(s.longestMs, ms);
      s.mainMs += ms;
      ++s.frames;
      next += std::chrono::microseconds(long(FRAME * 1e6));
      std::this_thread::sleep_until(next);
    }
    s.peakKiB = benchutil::StatusKiB("VmHWM:") - base;
    for (const auto& e : fs::directory_iterator(cache)) {
      ++s.cachedFiles;
      s.cachedMiB += double(e.file_size()) / KIB / KIB;
    }
    kit::SelfAd::ResetInstance();
    kit::AssetDownloader::ResetInstance();
    return s;
  }
};

void Report(benchmark::State& state, const Stats& s) {
  state.counters["longest_frame_ms"] = s.longestMs;
  state.counters["main_thread_ms"] = s.mainMs;
  state.counters["peak_rss_MiB"] = double(s.peakKiB) / KIB;
  state.counters["frames"] = s.frames;
  state.counters["cached_files"] = s.cachedFiles;
  state.counters["cached_MiB"] = s.cachedMiB;
}

bool Idle() {
  auto& d = kit::AssetDownloader::Instance();
  return d.queuedCount() == 0 && !d.isDownloading() && !kit::SelfAd::Instance().GetAllAds().empty();
}

// Runs until the downloads are over and then a second more, for work that follows them.
std::function<bool()> IdleThenASecond() {
  auto since = std::make_shared<Clock::time_point>();
  return [since] {
    if (!Idle()) {
      *since = {};
      return false;
    }
    if (*since == Clock::time_point{}) *since = Clock::now();
    return Clock::now() - *since > std::chrono::seconds(1);
  };
}

void BM_HugePicture(benchmark::State& state) {
  Run run;
  const std::string conf = nlohmann::json{{"app", {{{"id", "app.huge"}, {"url", "https://x.example"},
                                                    {"portrait_pic", {"huge.png"}}}}}}
                               .dump();
  run.server.Serve("pic/huge.png", selfad_test::HugePng());
  const std::string url = run.server.Serve("conf", conf);
  for (auto _ : state) {
    const bool later = state.range(0) == 1;
    if (later) run.Start(url, 30, IdleThenASecond());  // the first start fills the cache
    Report(state, run.Start(url, 30, IdleThenASecond()));
  }
}
BENCHMARK(BM_HugePicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_TwentyThousandLines(benchmark::State& state) {
  Run run;
  nlohmann::json lines = nlohmann::json::array();
  for (int i = 0; i < LINES; ++i) lines.push_back("p" + std::to_string(i) + ".png,1");
  const std::string conf =
      nlohmann::json{{"app", {{{"id", "app.many"}, {"url", "https://x.example"}, {"portrait_pic", lines}}}}}.dump();
  run.server.ServeAll("pic/p", benchutil::ReadFile(std::string(SPIDER_ASSETS_DIR) + PICTURE));
  const std::string url = run.server.Serve("conf", conf);
  for (auto _ : state) Report(state, run.Start(url, 45, nullptr));
}
BENCHMARK(BM_TwentyThousandLines)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The shipped campaign (nine pictures, read through file://), all in the cache already.
void BM_NormalStartCached(benchmark::State& state) {
  Run run;
  auto loaded = [] {
    if (!Idle()) return false;
    for (kit::SelfAdCampaign* c : kit::SelfAd::Instance().GetAllAds()) {
      for (const auto* list : {&c->portraitPics, &c->landscapePics, &c->icons})
        for (const auto& a : *list)
          if (!a->isLoaded) return false;
    }
    return kit::SelfAd::Instance().GetAllAds().size() == 3;
  };
  run.Start("", 10, loaded);
  for (auto _ : state) Report(state, run.Start("", 10, loaded));
}
BENCHMARK(BM_NormalStartCached)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The same start after an earlier launch left 289 pictures of retired campaigns (~640 MB).
void BM_NormalStartAfterRetiredCampaigns(benchmark::State& state) {
  constexpr int RETIRED = 289;
  constexpr size_t RETIRED_BYTES = size_t(2200) << 10;
  Run run;
  auto loaded = [] {
    if (!Idle() || kit::SelfAd::Instance().GetAllAds().size() != 3) return false;
    for (kit::SelfAdCampaign* c : kit::SelfAd::Instance().GetAllAds())
      for (const auto& a : c->portraitPics)
        if (!a->isLoaded) return false;
    return true;
  };
  run.Start("", 10, loaded);
  for (auto _ : state) {
    state.PauseTiming();
    const std::string junk(RETIRED_BYTES, 'j');
    for (int i = 0; i < RETIRED; ++i) {
      char name[40];
      std::snprintf(name, sizeof name, "%032x", 0xabc000 + i);
      std::ofstream(run.cache / name, std::ios::binary) << junk;
    }
    state.ResumeTiming();
    Report(state, run.Start("", 10, loaded));
  }
}
BENCHMARK(BM_NormalStartAfterRetiredCampaigns)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
