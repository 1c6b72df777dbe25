// The game's own costs, on the software renderer at 720 x 1280: start-up to the first drawn frame
// (in-process: scene, flow director start-up, the first step and the first render; a fresh install
// and a restored game), and the cost of one frame during play (step and render) while a run of
// cards is dragged and the clock ticks. Peak memory is reported as a counter.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/screens/ui_home.h"
#include "engine/platform/headless.h"
#include "engine/render/renderer.h"
#include "tests/app/flow_harness.h"

namespace {

namespace fs = std::filesystem;
using flowtest::GameHarness;

fs::path TempDir() {
  std::string tmpl = (fs::temp_directory_path() / "bench_app_XXXXXX").string();
  return mkdtemp(tmpl.data()) ? fs::path(tmpl) : fs::path();
}

double PeakMegabytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;
}

struct Screen {
  std::unique_ptr<engine::HeadlessPlatform> platform =
      engine::HeadlessPlatform::Create(flowtest::SCREEN_W, flowtest::SCREEN_H);
  std::unique_ptr<engine::Renderer> renderer = std::make_unique<engine::Renderer>(platform->renderer());
};

// A data folder holding a saved game in play.
fs::path SavedGame() {
  const fs::path dir = TempDir();
  GameHarness h(dir);
  h.Start();
  h.Run(flowtest::HOME_SHOWN_AFTER);
  h.NewGame();
  return dir;  // the harness saves as it stops
}

void StartUp(benchmark::State& state, bool restored) {
  engine::Log::SetEnabled(false);
  const fs::path dir = restored ? SavedGame() : fs::path();
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path data = restored ? dir : TempDir();
    auto game = std::make_unique<GameHarness>(data);
    Screen screen;  // no picture decoded yet
    state.ResumeTiming();
    game->Start();  // builds the scene and steps the first frame
    screen.renderer->Render(game->scene());
    state.PauseTiming();
    game.reset();
    if (!restored) fs::remove_all(data);
    state.ResumeTiming();
  }
  if (restored) fs::remove_all(dir);
}
void BM_StartUpFresh(benchmark::State& state) { StartUp(state, false); }
void BM_StartUpRestored(benchmark::State& state) { StartUp(state, true); }
BENCHMARK(BM_StartUpFresh)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartUpRestored)->Unit(benchmark::kMillisecond)->Iterations(10);

// A fresh game dealt on the table, past the home screen; `body` measures on it.
template <class Body>
void OnADealtTable(Body&& body) {
  engine::Log::SetEnabled(false);
  const fs::path dir = TempDir();
  {
    GameHarness game(dir);
    Screen screen;
    game.Start();
    game.Run(flowtest::HOME_SHOWN_AFTER);
    game.ui().Close<app::UIHome>();
    game.NewGame();
    body(game, screen);
  }
  fs::remove_all(dir);
}

// One frame of play: a run held on the pointer and moved a little every frame.
void BM_FrameDragging(benchmark::State& state) {
  OnADealtTable([&](GameHarness& game, Screen& screen) {
    const core::Card* top = game.StackAt(0).GetTopCard();
    engine::Vec2 at = GameHarness::GrabPoint(*top);
    game.events().QueuePointerDown(at);
    game.Frame();
    screen.renderer->Render(game.scene());
    int frame = 0;
    for (auto _ : state) {
      at = at + engine::Vec2{(frame++ % 2) ? 20.f : -18.f, 3.f};
      game.events().QueuePointerMove(at);
      game.Frame();
      screen.renderer->Render(game.scene());
    }
    state.counters["draws"] = screen.renderer->stats().draws;
    state.counters["peak_MB"] = PeakMegabytes();
  });
}
BENCHMARK(BM_FrameDragging)->Unit(benchmark::kMillisecond);

// One frame with nothing moving but the clock (what the window draws once a second).
void BM_FrameClockTick(benchmark::State& state) {
  OnADealtTable([&](GameHarness& game, Screen& screen) {
    game.controller().StartTimer();
    screen.renderer->Render(game.scene());
    for (auto _ : state) {
      game.score().AddTime(1);
      game.Frame();
      screen.renderer->Render(game.scene());
    }
  });
}
BENCHMARK(BM_FrameClockTick)->Unit(benchmark::kMillisecond);

// The same frame's render alone, and its step alone: where the frame's time goes.
void BM_RenderOnly(benchmark::State& state) {
  OnADealtTable([&](GameHarness& game, Screen& screen) {
    screen.renderer->Render(game.scene());
    for (auto _ : state) screen.renderer->Render(game.scene());
    state.counters["draws"] = screen.renderer->stats().draws;
  });
}
BENCHMARK(BM_RenderOnly)->Unit(benchmark::kMillisecond);

void BM_StepOnly(benchmark::State& state) {
  OnADealtTable([&](GameHarness& game, Screen&) {
    for (auto _ : state) game.Frame();
  });
}
BENCHMARK(BM_StepOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
