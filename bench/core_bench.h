/*
 * Builds a playable game without a window and drives it through the static state in ShareData,
 * which the constructor fills and the destructor clears, so only one Table may live at a time.
 * Deal must come before Move, since Move reads the dealt columns. Move changes the board without
 * stepping the scene; Settle then steps it until the game is idle.
 */
#pragma once
// A headless table for the core's benchmarks: a canvas, the game table template, a dealt
// game on the hand-stepped clock, and random legal moves.
#include <chrono>
#include <vector>

#include "core/app_hooks.h"
#include "core/bus/event_manager.h"
#include "core/play/game_controller.h"
#include "core/play/game_logic.h"
#include "core/play/record_list.h"
#include "core/play/share_data.h"
#include "core/rules/spider.h"
#include "core/save/saved_game_store.h"
#include "core/table/card.h"
#include "core/table/stack.h"
#include "engine/core/random.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/screen/screen.h"
#include "engine/ui/canvas.h"

namespace corebench {

using core::Card;
using core::ShareData;
using core::Stack;
using Clock = std::chrono::steady_clock;

constexpr double FRAME = 1.0 / 60.0;

struct Table {
  engine::Scene scene;
  // The fixed seed gives each new Table the same sequence of picks.
  engine::Random pick{7};

  // suitIndex: the difficulty setting, 0, 1, 2 for one, two, four suits
  explicit Table(int suitIndex) {
    engine::Log::SetEnabled(false);
    engine::Screen::Instance().SetSize(720, 1280);
    engine::Prefs::ResetInstance();
    ShareData::SetGameTableSize(ShareData::ORIENTATION_PORTRAIT, {});
    core::AppHooks hooks;
    hooks.getDifficulty = [suitIndex] { return suitIndex; };
    core::InstallAppHooks(hooks);
    core::InstallSavedGameStore();
    engine::Node* canvas = scene.CreateNode("Canvas");
    canvas->AddComponent<engine::Canvas>();
    core::RegisterCoreTemplates();
    engine::Instantiate(core::GameController::TEMPLATE, canvas)->GetComponent<core::GameController>()->Init(false);
  }
  // The body runs before the members are destroyed, so the scene still exists while ShareData is
  // cleared.
  ~Table() { ShareData::Clear(); }

  void Deal() {
    // The deal advances only through scene steps, so the loop has no other way to reach Playing.
    ShareData::gameLogic->NewGame(core::GameType::Normal, {});
    while (ShareData::gameLogic->GetGameState() != core::GameState::Playing) scene.Step(FRAME);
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
    // False means no run fits another column; callers then stop or deal from the stock.
    if (moves.empty()) return false;
    auto [card, to] = moves[size_t(pick.Range(0, int(moves.size())))];
    Stack* from = card->GetStack();
    // Copied before the move changes the column: index 5 of 8 cards gives cards 5, 6 and 7.
    std::vector<Card*> run(from->cards.begin() + card->GetIndexOnStack(), from->cards.end());
    ShareData::MoveToStack(run, to, false);
    // The top is null when the run emptied the column.
    if (Card* top = from->GetTopCard(); top && !top->IsUp()) top->FlipWithAnim();
    return true;
  }

  void Settle() {
    // At most 600 steps of 1/60 s, ten seconds of scene time, so a game that stays busy cannot
    // hang the benchmark.
    for (int i = 0; i < 600 && (ShareData::currentGame->IsUpdateGamePlay() || ShareData::currentGame->IsMovingCard());
         ++i)
      scene.Step(FRAME);
    scene.Step(1.0);
  }
};

}  // namespace corebench
