// The cost of a hint request (the rules' HintTest and the tap-target search) on a crowded
// mid-game board and on a board with many empty columns, and the save and load of a long
// game (300 moves of history) through the stored settings.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "core/play/game_score.h"
#include "core/save/game_save_helper.h"
#include "core_bench.h"

namespace {

using namespace corebench;

constexpr int MID_GAME_MOVES = 40;
constexpr int STOCK_DEALS = 2;
constexpr int LONG_GAME_MOVES = 300;
constexpr int EMPTY_COLUMNS = 6;
constexpr int FACE_DOWN_UNDER = 4;

// Four suits, some play and two rows from the stock: long, mixed columns.
void CrowdedBoard(Table& t) {
  t.Deal();
  for (int i = 0; i < MID_GAME_MOVES && t.Move(); ++i) {
  }
  for (int i = 0; i < STOCK_DEALS; ++i) {
    ShareData::currentGame->MainStackTouch();
    t.Settle();
  }
}

// Columns 4 and up emptied into the foundations (not recorded).
void EmptyColumnsBoard(Table& t) {
  t.Deal();
  for (int c = core::Spider::LAST_TABLEAU - EMPTY_COLUMNS + 1; c <= core::Spider::LAST_TABLEAU; ++c) {
    Stack* s = ShareData::stacks[size_t(c)];
    std::vector<Card*> all = s->cards;
    ShareData::MoveToStack(all, ShareData::stacks[size_t(core::Spider::FIRST_FOUNDATION + c % 8)],
                           ShareData::OPTION_NO_RECORD, false);
  }
}

// Nothing to hint anywhere: the whole search runs. Eight columns end in K-Q-J of a suit,
// two in an Ace, all over face-down cards; no column is empty.
void NoHintBoard(Table& t) {
  t.Deal();
  for (Stack* s : ShareData::stacks) s->Reset();
  std::vector<bool> used(ShareData::cards.size(), false);
  auto take = [&](auto pred) -> Card* {
    for (Card* c : ShareData::cards)
      if (!used[size_t(c->Id())] && pred(c)) {
        used[size_t(c->Id())] = true;
        return c;
      }
    return nullptr;
  };
  auto put = [&](int column, Card* c, bool up) {
    ShareData::stacks[size_t(column)]->AddCard(c);
    c->SetFace(up, false);
  };
  for (int column = 0; column <= core::Spider::LAST_TABLEAU; ++column) {
    for (int i = 0; i < FACE_DOWN_UNDER; ++i)
      put(column, take([](Card* c) { return c->Rank() > 1 && c->Rank() < 11; }), false);
    if (column < 8) {
      const int suit = 1 + column % 4;
      for (int rank = 13; rank >= 11; --rank)
        put(column, take([&](Card* c) { return c->Rank() == rank && c->Color() == suit; }), true);
    } else {
      put(column, take([](Card* c) { return c->Rank() == 1; }), true);
    }
  }
  for (Card* c : ShareData::cards)
    if (!used[size_t(c->Id())]) ShareData::stacks[core::Spider::FIRST_MAIN]->AddCard(c);
  ShareData::UpdateStackSpacing(true);
}

// Every card that may be tapped: the starts of the movable runs.
std::vector<Card*> Movable() {
  std::vector<Card*> out;
  for (int s = 0; s <= core::Spider::LAST_TABLEAU; ++s)
    for (Card* c : ShareData::stacks[size_t(s)]->cards)
      if (c->IsUp() && ShareData::currentGame->AddCardToMovementTest(c)) out.push_back(c);
  return out;
}

void Hints(benchmark::State& state, void (*board)(Table&)) {
  Table table(2);
  board(table);
  const std::vector<Card*> taps = Movable();
  if (taps.empty()) {
    state.SkipWithError("no movable card");
    return;
  }
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ShareData::currentGame->HintTest());
    benchmark::DoNotOptimize(ShareData::currentGame->DoubleTap(taps[i++ % taps.size()]));
  }
  state.counters["movable_runs"] = double(taps.size());
  state.counters["hint_found"] = ShareData::currentGame->HintTest() ? 1 : 0;
}

void BM_HintAndTapCrowded(benchmark::State& state) { Hints(state, CrowdedBoard); }
void BM_HintAndTapEmptyColumns(benchmark::State& state) { Hints(state, EmptyColumnsBoard); }
void BM_HintAndTapNoHint(benchmark::State& state) {
  Hints(state, NoHintBoard);
  if (ShareData::currentGame && ShareData::currentGame->HintTest()) state.SkipWithError("the board has a hint");
}
BENCHMARK(BM_HintAndTapCrowded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HintAndTapEmptyColumns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HintAndTapNoHint)->Unit(benchmark::kMicrosecond);

// A long game: 300 moves of history on a real stored-settings file.
struct LongGame {
  Table table{0};
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("core_hints_" + std::to_string(::getpid()));
  LongGame() {
    engine::Prefs::Instance().Open(dir);
    table.Deal();
    int made = 0;
    while (made < LONG_GAME_MOVES) {
      if (!table.Move()) {
        ShareData::currentGame->MainStackTouch();
        table.Settle();
        if (!table.Move()) break;
      }
      ++made;
    }
  }
  ~LongGame() { std::filesystem::remove_all(dir); }
};

void BM_SaveLongGame(benchmark::State& state) {
  LongGame game;
  for (auto _ : state) benchmark::DoNotOptimize(core::GameSaveHelper::SaveGame());
  state.counters["records"] = double(ShareData::recordList->Count());
  state.counters["bytes"] = double(std::filesystem::file_size(engine::Prefs::Instance().File()));
}

void BM_LoadLongGame(benchmark::State& state) {
  LongGame game;
  core::GameSaveHelper::SaveGame();
  for (auto _ : state) benchmark::DoNotOptimize(ShareData::gameLogic->Load());
  state.counters["records"] = double(ShareData::recordList->Count());
}
// The same snapshot into a store that is never flushed: the core's own share of a save.
void BM_SaveLongGameInMemory(benchmark::State& state) {
  LongGame game;
  engine::Prefs::ResetInstance();
  for (auto _ : state) benchmark::DoNotOptimize(core::GameSaveHelper::SaveGame());
}
BENCHMARK(BM_SaveLongGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLongGameInMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLongGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
