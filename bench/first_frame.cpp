// The program's way to its first drawn frame, through the runner as `spider` takes it (data
// folder, stored settings, the loading overlay's pictures asked for ahead, the window or the
// headless surface, the game's scene, its first step and render), on a fresh install each time.
// Without sound (headless: the recorder), and in a window on SDL's dummy video driver with the
// sound device opening beside it: on the dummy sound driver, and on this machine's own, which
// finds no sound card. The figure is the runner's own: from the start of the run to the first
// drawn frame (the libraries' loading before main is not in it).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/flow/game_identity.h"
#include "app/flow/game_scene.h"
#include "app/flow/loading_scene.h"
#include "engine/core/singletons.h"
#include "engine/log/log.h"
#include "engine/runner/runner.h"
#include "tests/common/scoped_env.h"

namespace {

namespace fs = std::filesystem;

fs::path TempDir() {
  std::string tmpl = (fs::temp_directory_path() / "bench_first_frame_XXXXXX").string();
  return mkdtemp(tmpl.data()) ? fs::path(tmpl) : fs::path();
}

using testcommon::ScopedEnv;

enum class Sound { None, DummyDevice, NoSoundCard };

void FirstFrame(benchmark::State& state, Sound sound) {
  engine::Log::SetStderr(false);
  const ScopedEnv video("SDL_VIDEODRIVER", "dummy");
  const ScopedEnv audio("SDL_AUDIODRIVER", sound == Sound::DummyDevice ? "dummy" : nullptr);
  for (auto _ : state) {
    engine::RunOptions options;
    options.headless = sound == Sound::None;
    options.dataDir = TempDir();
    options.seed = 7;
    options.seconds = 0.05;
    engine::RunReport report;
    const int rc = engine::Run(app::GAME_IDENTITY, options, [](engine::Scene& scene) { app::BuildGameScene(scene); },
                               &report, &app::PrewarmLoadingScene);
    if (rc != 0 || report.renders == 0) state.SkipWithError("the run drew no frame");
    state.SetIterationTime(report.runToFirstFrameMs / 1000.0);
    engine::Singletons::ResetAll();
    fs::remove_all(options.dataDir);
  }
}
void BM_FirstFrameHeadlessNoSound(benchmark::State& state) { FirstFrame(state, Sound::None); }
void BM_FirstFrameWindowDummySound(benchmark::State& state) { FirstFrame(state, Sound::DummyDevice); }
void BM_FirstFrameWindowNoSoundCard(benchmark::State& state) { FirstFrame(state, Sound::NoSoundCard); }
BENCHMARK(BM_FirstFrameHeadlessNoSound)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FirstFrameWindowDummySound)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FirstFrameWindowNoSoundCard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
