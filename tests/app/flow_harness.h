#pragma once
// The whole game scene in this process: the real scene builder, flow director, screens and core
// on a hand-driven 60 Hz clock, a 720 x 1280 portrait screen (canvas units are pixels), the
// generated assets, stored settings in a data folder, and the recording audio backend. Used by the
// flow and screen tests, the end-to-end tests (to plan their scripts) and the app benchmarks.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/i18n_manager.h"
#include "app/audio/sound_manager.h"
#include "app/flow/game_manager.h"
#include "app/flow/game_scene.h"
#include "app/flow/loading_scene.h"
#include "app/flow/orientation_watcher.h"
#include "app/glue/game_ad_helper.h"
#include "app/glue/game_services_mgr.h"
#include "app/records/player_manager.h"
#include "app/settings/setting_manager.h"
#include "app/ui/ui_manager.h"
#include "core/app_hooks.h"
#include "core/bus/event_manager.h"
#include "core/bus/msg_type.h"
#include "core/levels/level_manager.h"
#include "core/play/game_controller.h"
#include "core/play/game_logic.h"
#include "core/play/game_score.h"
#include "core/play/record_list.h"
#include "core/play/share_data.h"
#include "core/res/res_manager.h"
#include "core/rules/card_game.h"
#include "core/table/card.h"
#include "core/table/stack.h"
#include "engine/audio/audio.h"
#include "engine/core/singletons.h"
#include "engine/core/wall_clock.h"
#include "engine/input/event_system.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/picture_check.h"
#include "engine/res/resources.h"
#include "engine/runner/application.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/screen/screen.h"

namespace flowtest {

namespace fs = std::filesystem;

inline constexpr double FRAME = 1.0 / 60.0;
inline constexpr int SCREEN_W = 720;
inline constexpr int SCREEN_H = 1280;
// 2024-05-07 12:00:00 in a UTC "local" time zone.
inline constexpr int64_t MAY_7_2024_NOON = 1715083200;
// The loading overlay shows the home screen this long after start.
inline constexpr double HOME_SHOWN_AFTER = 2.6;
inline constexpr int TABLEAU = 10;
inline constexpr int FIRST_FOUNDATION = 10;
inline constexpr int RANKS = 13;
inline constexpr int DEAL_STACK = 18;

// Fresh process-wide state, as a new run of the program has it: every singleton, hook and cache.
inline void ResetProcessState() { engine::Singletons::ResetAll(); }

class GameHarness {
 public:
  explicit GameHarness(fs::path dataDir) : dataDir_(std::move(dataDir)) {}
  ~GameHarness() { Stop(); }

  // A new run over the data folder: the stored settings read back from disk, every manager made again.
  void Start() {
    Stop();
    ResetProcessState();
    engine::Prefs::Instance().Open(dataDir_);
    engine::Resources::Instance().SetRoot(SPIDER_ASSETS_DIR);
    engine::Screen::Instance().SetSize(SCREEN_W, SCREEN_H);
    engine::Audio::Instance().UseRecorder();
    scene_ = std::make_unique<engine::Scene>();
    events_ = std::make_unique<engine::EventSystem>(*scene_);
    game = app::BuildGameScene(*scene_);
    Frame();
  }
  // The run ends as the program's does: a pause (the game saves), then the scene goes.
  void Stop() {
    if (!scene_) return;
    scene_->Pause(true);
    game = {};
    events_.reset();
    scene_.reset();
    ResetProcessState();
  }

  // ---- time ------------------------------------------------------------------------------------
  // A real frame gives the picture worker its time; these frames run faster than that.
  void Frame() {
    scene_->Step(FRAME);
    engine::PictureCheck::WaitIdleIfAny(std::chrono::seconds(5));
  }
  void Run(double seconds) {
    const double until = scene_->clock().time() + seconds - 1e-9;
    while (scene_->clock().time() < until) Frame();
  }
  bool Busy() const {
    const app::GameManager* gm = app::GameManager::instance();
    return gm && (gm->IsAutoPlay() || gm->IsCardMoving() ||
                  (core::ShareData::currentGame && core::ShareData::currentGame->IsMovingCard()));
  }
  // Steps until the board rests (deals, runs and card tweens done); false after `limit` seconds.
  bool WaitIdle(double limit = 10.0) {
    const double until = scene_->clock().time() + limit;
    do {
      Frame();
    } while (Busy() && scene_->clock().time() < until);
    Frame();
    return !Busy();
  }

  // ---- input (window pixels: origin top left) ---------------------------------------------------
  static engine::Vec2 ToWindow(engine::Vec2 world) {
    return {world.x, float(engine::Screen::Instance().height()) - world.y};
  }
  void Tap(engine::Vec2 window) {
    events_->QueuePointerDown(window);
    Frame();
    events_->QueuePointerUp(window);
    Frame();
  }
  // A tap where the node shows now (after the frame that lays it out).
  void TapNode(const engine::Node& n) {
    Frame();
    Tap(ToWindow(n.worldRect().center()));
  }
  void BackKey() {
    events_->QueueBackKey();
    Frame();
  }
  // Presses at `from`, moves past the drag threshold, then to `to`, and releases there.
  void Drag(engine::Vec2 from, engine::Vec2 to) {
    events_->QueuePointerDown(from);
    Frame();
    const engine::Vec2 step = (to - from) * 0.5f;
    events_->QueuePointerMove(from + step);
    Frame();
    events_->QueuePointerMove(to);
    Frame();
    events_->QueuePointerUp(to);
    Frame();
  }
  // Where to press a card: the middle of its visible top strip (the cards above cover the rest).
  static engine::Vec2 GrabPoint(const core::Card& card) {
    const engine::Rect r = card.node().worldRect();
    return ToWindow({r.center().x, r.yMax() - 12.f});
  }
  // The pointer movement that puts the card's centre onto the stack's top card (or its slot).
  static engine::Vec2 DropPoint(const core::Card& card, const core::Stack& target) {
    const engine::Rect from = card.node().worldRect();
    const core::Card* top = target.GetTopCard();
    const engine::Rect onto = top ? top->node().worldRect() : target.node().worldRect();
    const engine::Vec2 grab = GrabPoint(card);
    const engine::Vec2 delta = onto.center() - from.center();
    return {grab.x + delta.x, grab.y - delta.y};
  }
  void DragCard(const core::Card& card, const core::Stack& target) { Drag(GrabPoint(card), DropPoint(card, target)); }

  // ---- the game ----------------------------------------------------------------------------------
  app::UIManager& ui() const { return *app::UIManager::instance(); }
  app::GameManager& manager() const { return *app::GameManager::instance(); }
  core::GameController& controller() const { return *game.gameController; }
  core::GameLogic& logic() const { return *core::ShareData::gameLogic; }
  core::GameScore& score() const { return *core::ShareData::gameScore; }
  static core::Stack& StackAt(int id) { return *core::ShareData::StackAt(id); }
  core::EventManager& bus() const { return core::EventManager::Instance(); }
  engine::Scene& scene() const { return *scene_; }
  engine::EventSystem& events() const { return *events_; }

  // A normal new game from the menu, dealt to the end.
  void NewGame() {
    bus().PostMessage(core::MsgType::UI_Menu_NewGame);
    WaitIdle();
  }

  // Lays the table one move before a win: seven suits home, King to Two on column 0, the Ace on
  // column 1 (one suit, face up), nothing else anywhere, the game being played. With fewer suits
  // home, the rest stays face down on the deal pile and the move completes a suit, not the game.
  void ArrangeNearWin(int homeSuits = 7) {
    // Everything onto the deal pile first: a move onto the stack a card already lies on leaves
    // it in place, and the order on every target matters.
    core::Stack& pile = StackAt(DEAL_STACK);
    std::vector<std::vector<core::Card*>> byRank(RANKS + 1);
    for (core::Card* c : core::ShareData::cards) {
      core::ShareData::MoveToStack(c, &pile, core::ShareData::OPTION_NO_RECORD, false);
      byRank[size_t(c->Rank())].push_back(c);
    }
    auto put = [&](int rank, int stack) {
      core::Card* c = byRank[size_t(rank)].back();
      byRank[size_t(rank)].pop_back();
      core::ShareData::MoveToStack(c, &StackAt(stack), core::ShareData::OPTION_NO_RECORD, false);
      c->FlipUp(false);
      c->node().SetActive(true);
    };
    for (int f = 0; f < homeSuits; ++f)
      for (int rank = RANKS; rank >= 1; --rank) put(rank, FIRST_FOUNDATION + f);
    for (int rank = RANKS; rank >= 2; --rank) put(rank, 0);
    put(1, 1);
    core::ShareData::UpdateStackSpacing(true);
    core::ShareData::recordList->Reset();
    logic().SetGameState(core::GameState::Playing);
    Frame();
  }
  // The one move that wins the arranged table.
  void PlayWinningMove() { DragCard(*StackAt(1).GetTopCard(), StackAt(0)); }

  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    for (const auto& p : engine::Audio::Instance().played()) names.push_back(p.name);
    return names;
  }
  size_t CountPlayed(std::string_view name) const {
    size_t n = 0;
    for (const auto& p : engine::Audio::Instance().played()) n += p.name.find(name) != std::string::npos;
    return n;
  }

  app::GameScene game;

 private:
  fs::path dataDir_;
  std::unique_ptr<engine::Scene> scene_;
  std::unique_ptr<engine::EventSystem> events_;
};

}  // namespace flowtest
