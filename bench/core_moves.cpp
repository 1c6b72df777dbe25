// The cost of play: a deal, then 1,000 legal moves through ShareData::MoveToStack without
// animation (each uncovering flip turned as a drop turns it), then every move undone, one
// record at a time, each undo run until its cards have landed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "core/app_hooks.h"
#include "core/bus/event_manager.h"
#include "core/play/game_controller.h"
#include "core/play/game_logic.h"
#include "core/play/record_list.h"
#include "core/rules/spider.h"
#include "core/table/card.h"
#include "core/table/share_data.h"
#include "core/table/stack.h"
#include "engine/core/random.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/screen/screen.h"
#include "engine/ui/canvas.h"

namespace {

using core::Card;
using core::ShareData;
using core::Stack;
using Clock = std::chrono::steady_clock;

constexpr int kMoves = 1000;
constexpr double kFrame = 1.0 / 60.0;

struct Table {
  engine::Scene scene;
  engine::Random pick{7};

  Table() {
    engine::Log::SetEnabled(false);
    engine::Screen::Instance().SetSize(720, 1280);
    engine::Prefs::ResetInstance();
    ShareData::SetGameTableSize(ShareData::ORIENTATION_PORTRAIT, {});
    core::AppHooks hooks;
    hooks.getDifficulty = [] { return 0; };  // one suit: the most moves to choose from
    core::InstallAppHooks(hooks);
    engine::Node* canvas = scene.CreateNode("Canvas");
    canvas->AddComponent<engine::Canvas>();
    core::RegisterCoreTemplates();
    engine::Instantiate(core::GameController::TEMPLATE, canvas)->GetComponent<core::GameController>()->Init(false);
  }
  ~Table() { ShareData::Clear(); }

  void Deal() {
    ShareData::gameLogic->NewGame(core::GameType::Normal, {});
    while (ShareData::gameLogic->GetGameState() != core::GameState::Playing) scene.Step(kFrame);
    scene.Step(1.0);
  }

  // A random legal move: a movable run onto a column that takes it.
  bool Move() {
    std::vector<std::pair<Card*, Stack*>> moves;
    for (int s = 0; s <= core::Spider::LAST_TABLEAU; ++s) {
      Stack* from = ShareData::stacks[size_t(s)];
      for (Card* c : from->cards) {
        if (!c->IsUp() || !ShareData::currentGame->AddCardToMovementTest(c)) continue;
        for (int t = 0; t <= core::Spider::LAST_TABLEAU; ++t)
          if (t != s && c->Test(ShareData::stacks[size_t(t)])) moves.push_back({c, ShareData::stacks[size_t(t)]});
      }
    }
    if (moves.empty()) return false;
    auto [card, to] = moves[size_t(pick.Range(0, int(moves.size())))];
    Stack* from = card->GetStack();
    std::vector<Card*> run(from->cards.begin() + card->GetIndexOnStack(), from->cards.end());
    ShareData::MoveToStack(run, to, false);
    if (Card* top = from->GetTopCard(); top && !top->IsUp()) top->FlipWithAnim();
    return true;
  }
};

void BM_MovesAndUndo(benchmark::State& state) {
  Table table;
  double moveSeconds = 0, undoSeconds = 0;
  int64_t moves = 0, layers = 0;
  for (auto _ : state) {
    state.PauseTiming();
    table.Deal();
    state.ResumeTiming();
    auto t0 = Clock::now();
    int made = 0;
    while (made < kMoves) {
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
      table.scene.Step(core::ShareData::MOVE_DURATION + kFrame);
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
