// One frame step of a dealt table, headless: 23 stacks, 104 cards (each with two children
// and drawn components) and 20 running tweens. No renderer is installed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

namespace {

constexpr int STACKS = 23;
constexpr int CARDS = 104;
constexpr int TWEENS = 20;
constexpr double FRAME = 1.0 / 60.0;

struct Picture : engine::Graphic {};

// Stands in for the card's own component: it looks at its state every frame.
struct CardLike : engine::Behaviour {
  int frames = 0;
  void Update() override { ++frames; }
};

void BuildTable(engine::Scene& scene) {
  engine::Node* table = scene.CreateNode("GameCardTable");
  table->SetSizeDelta({720, 1280});
  std::vector<engine::Node*> stacks;
  for (int s = 0; s < STACKS; ++s) {
    engine::Node* stack = table->AddChild("Stack" + std::to_string(s));
    stack->SetLocalPosition({static_cast<float>(s % 10) * 70.f - 315.f, 400.f, 0});
    stack->AddComponent<Picture>();  // the empty-slot picture
    stacks.push_back(stack);
  }
  for (int c = 0; c < CARDS; ++c) {
    engine::Node* card = stacks[c % 10]->AddChild("Card" + std::to_string(c));
    card->SetSizeDelta({66, 92});
    card->SetLocalPosition({0, -20.f * static_cast<float>(c / 10), 0});
    card->AddComponent<Picture>();
    card->AddComponent<CardLike>();
    card->AddChild("Back")->AddComponent<Picture>();
    if (c % 2 == 0) card->AddChild("Shadow")->AddComponent<Picture>();
  }
  int started = 0;
  for (int s = 0; s < 10 && started < TWEENS; ++s)
    for (const auto& card : stacks[s]->children()) {
      if (started == TWEENS) break;
      if (card->name().rfind("Card", 0) != 0) continue;
      engine::Tween::LocalMove(card.get(), {10, -300, 0}, 0.3)
          .SetEase(engine::Ease::OutCubic)
          .SetLoops(-1, engine::LoopType::Yoyo);
      ++started;
    }
}

void BM_FrameStep(benchmark::State& state) {
  engine::Scene scene;
  BuildTable(scene);
  scene.Step(FRAME);  // Start of everything happens here, outside the measurement
  for (auto _ : state) {
    scene.Step(FRAME);
  }
  state.counters["components"] = static_cast<double>(scene.componentCount());
  state.counters["tweens"] = static_cast<double>(scene.tweens().Count());
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
