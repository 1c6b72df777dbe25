// Campaign pictures through the asset downloader from a local HTTP server: 100 that must be
// downloaded (written aside, renamed, checked by decoding) and the same 100 found in the cache
// on a later start (checked by decoding only). Frames are stepped as fast as they go, except in
// the paced run, which steps real 60 Hz frames: with one request at a time and one poll a
// frame, that is what a player waits for. "peak_rss_MiB" is the growth of the process's peak
// resident memory during one batch.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "kit/selfad/asset_downloader.h"
#include "kit/selfad/self_ad_asset.h"
#include "process_memory.h"
#include "tests/services/http_test_server.h"

namespace {

constexpr int PICTURES = 100;
constexpr double FRAME = 1.0 / 60.0;
constexpr const char* PICTURE = "/SelfAd/remote_config/pic/tidepool_portrait.png";
constexpr double KIB = 1024.0;

struct Bench {
  testing_http::TestServer server;
  std::filesystem::path cache = std::filesystem::temp_directory_path() / ("selfad_bench_" + std::to_string(getpid()));
  std::vector<std::string> urls;

  Bench() {
    engine::Log::SetEnabled(false);
    const std::string body = benchutil::ReadFile(std::string(SPIDER_ASSETS_DIR) + PICTURE);
    for (int i = 0; i < PICTURES; ++i) urls.push_back(server.Serve("p" + std::to_string(i) + ".png", body));
  }
  ~Bench() { std::filesystem::remove_all(cache); }

  // Fetches every picture; answers the frames it took. Paced: each frame lasts FRAME.
  int FetchAll(bool paced = false) {
    engine::Scene scene;
    kit::AssetDownloader::ResetInstance();
    kit::AssetDownloader::Instance().SetCacheFolder(cache.string());
    std::vector<std::shared_ptr<kit::SelfAdAsset>> assets;
    for (const auto& url : urls) {
      assets.push_back(std::make_shared<kit::SelfAdAsset>("bench", url, 1));
      assets.back()->FetchPicture();
    }
    int frames = 0;
    auto loaded = [&] {
      for (const auto& a : assets)
        if (!a->isLoaded) return false;
      return true;
    };
    auto next = std::chrono::steady_clock::now();
    while (!loaded() && frames < 1000000) {
      scene.Step(FRAME);
      ++frames;
      if (paced) {
        next += std::chrono::microseconds(long(FRAME * 1e6));
        std::this_thread::sleep_until(next);
      }
    }
    kit::AssetDownloader::ResetInstance();
    return frames;
  }
};

Bench& Shared() {
  static Bench bench;
  return bench;
}

void Report(benchmark::State& state, int frames, long peakKiB) {
  state.counters["frames"] = frames;
  if (peakKiB >= 0) state.counters["peak_rss_MiB"] = double(peakKiB) / KIB;
  state.SetItemsProcessed(state.iterations() * PICTURES);
}

void BM_FreshPictures(benchmark::State& state) {
  Bench& b = Shared();
  int frames = 0;
  long peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(b.cache);
    const long base = benchutil::StatusKiB("VmRSS:");
    benchutil::ResetPeak();
    state.ResumeTiming();
    frames = b.FetchAll();
    peak = std::max(peak, benchutil::StatusKiB("VmHWM:") - base);
  }
  Report(state, frames, peak);
}
BENCHMARK(BM_FreshPictures)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FreshPicturesAt60Hz(benchmark::State& state) {
  Bench& b = Shared();
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(b.cache);
    state.ResumeTiming();
    frames = b.FetchAll(true);
  }
  Report(state, frames, -1);  // memory as in the unpaced run
}
BENCHMARK(BM_FreshPicturesAt60Hz)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

void BM_CachedPictures(benchmark::State& state) {
  Bench& b = Shared();
  b.FetchAll();  // fills the cache
  int frames = 0;
  long peak = 0;
  for (auto _ : state) {
    const long base = benchutil::StatusKiB("VmRSS:");
    benchutil::ResetPeak();
    frames = b.FetchAll();
    peak = std::max(peak, benchutil::StatusKiB("VmHWM:") - base);
  }
  Report(state, frames, peak);
}
BENCHMARK(BM_CachedPictures)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
