#pragma once
// A whole table on a 720 x 1280 screen with one canvas at scale 1 (canvas units are
// pixels): the core's templates, a GameController built and initialised for portrait,
// in-memory stored settings, app hooks that record what they are asked, and helpers to
// lay out any position of cards and to drive the hand-stepped clock.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/app_hooks.h"
#include "core/bus/event_manager.h"
#include "core/bus/msg_type.h"
#include "core/levels/level.h"
#include "core/play/game_controller.h"
#include "core/play/game_logic.h"
#include "core/play/game_score.h"
#include "core/play/game_store.h"
#include "core/play/moving_cards.h"
#include "core/play/record_list.h"
#include "core/play/share_data.h"
#include "core/rules/spider.h"
#include "core/save/game_save_helper.h"
#include "core/save/saved_game_store.h"
#include "core/table/card.h"
#include "core/table/stack.h"
#include "engine/core/random.h"
#include "engine/input/event_system.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/screen/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace coretest {

using core::Card;
using core::ShareData;
using core::Spider;
using core::Stack;

constexpr int SCREEN_W = 720;
constexpr int SCREEN_H = 1280;
constexpr double FRAME = 1.0 / 60.0;

// Suits
constexpr int C = 1, H = 2, S = 3, D = 4;

// A card wanted on a pile: rank, suit, face.
struct Want {
  int rank;
  int suit;
  bool up = true;
};
inline Want Down(int rank, int suit) { return {rank, suit, false}; }
// A different face-down card for each column: blocks it as a target and as a source.
inline Want Blocker(int column) { return {1 + column, C, false}; }

class CoreFixture : public ::testing::Test {
 public:
  CoreFixture() {
    engine::Log::SetStderr(false);
    engine::Screen::ResetInstance();
    engine::Screen::Instance().SetSize(SCREEN_W, SCREEN_H);
    engine::Prefs::ResetInstance();
    core::EventManager::ResetInstance();
    engine::Random::Shared().Seed(20240507);
    ShareData::ResetReferenceScreenSize();
    ShareData::SetGameTableSize(ShareData::ORIENTATION_PORTRAIT, {});
    InstallHooks();
    core::InstallSavedGameStore();
    for (auto name : core::MsgType::ALL)
      core::EventManager::Instance().AddListener(name, [this](const core::EventManager::Message& m) {
        posts.push_back(std::string(m.name));
      });
    canvasNode = scene.CreateNode("Canvas");
    canvasNode->AddComponent<engine::Canvas>();
    core::RegisterCoreTemplates();
    table = engine::Instantiate(core::GameController::TEMPLATE, canvasNode);
    controller = table->GetComponent<core::GameController>();
    controller->Init(false);
  }
  ~CoreFixture() override {
    ShareData::Clear();
    core::ResetAppHooks();
    core::ResetGameStore();
    core::EventManager::ResetInstance();
    engine::Prefs::ResetInstance();
    engine::Screen::ResetInstance();
  }

  virtual void InstallHooks() {
    core::AppHooks h;
    h.getDifficulty = [this] { return difficultyIndex; };
    h.getRestrictedDeal = [this] { return restrictedDeal; };
    h.getAutoHint = [this] { return autoHint; };
    h.getLeftHand = [this] { return leftHand; };
    h.playSound = [this](core::CoreSound s) { sounds.push_back(s); };
    core::InstallAppHooks(h);
  }

  // ---- the shared objects ----------------------------------------------------------------
  Spider& game() { return static_cast<Spider&>(*ShareData::currentGame); }
  core::GameLogic& logic() { return *ShareData::gameLogic; }
  core::GameScore& score() { return *ShareData::gameScore; }
  core::RecordList& records() { return *ShareData::recordList; }
  core::MovingCards& moving() { return *ShareData::movingCards; }
  Stack* St(int id) { return ShareData::stacks[size_t(id)]; }
  Card* Top(int id) { return St(id)->GetTopCard(); }

  // ---- time ----------------------------------------------------------------------------
  void Frame() { scene.Step(FRAME); }
  void Run(double seconds) {
    const double end = scene.clock().time() + seconds;
    while (scene.clock().time() < end - 1e-9) Frame();
  }
  // Steps until pred holds (at most `limit` seconds); the seconds it took.
  double RunUntil(const std::function<bool()>& pred, double limit = 10.0) {
    const double start = scene.clock().time();
    while (!pred() && scene.clock().time() - start < limit) Frame();
    return scene.clock().time() - start;
  }
  bool Idle() {
    for (Card* c : ShareData::cards)
      if (!c->IsIdel()) return false;
    return !game().IsUpdateGamePlay() && !game().IsMovingCard();
  }
  void Settle() { RunUntil([this] { return Idle(); }); }

  // ---- games ---------------------------------------------------------------------------
  // A new dealt game of 1, 2 or 4 suits, run until the deal has finished.
  void Deal(int suits) {
    difficultyIndex = suits == 4 ? 2 : suits == 2 ? 1 : 0;
    logic().NewGame(core::GameType::Normal, engine::WallClock::Now());
    RunUntil([this] { return logic().GetGameState() == core::GameState::Playing; });
  }

  // Lays out a position of a four-suit game: every stack emptied, the wanted cards placed
  // bottom first, the rest face down in the deal stack (or where `rest` says). Playing.
  void Arrange(const std::map<int, std::vector<Want>>& piles, int rest = Spider::FIRST_MAIN) {
    core::GameSaveHelper::SetGameDifficulty(ShareData::DIFFICULTY_4);
    game().LoadCards(ShareData::DIFFICULTY_4);
    for (Stack* s : ShareData::stacks) s->Reset();
    std::vector<bool> used(ShareData::cards.size(), false);
    for (const auto& [id, wants] : piles) {
      for (const Want& w : wants) {
        Card* c = Take(used, w.rank, w.suit);
        St(id)->AddCard(c);
        c->SetFace(w.up, false);
      }
    }
    for (Card* c : ShareData::cards) {
      if (used[size_t(c->Id())]) continue;
      St(rest)->AddCard(c);
      c->SetFace(false, false);
    }
    for (Card* c : ShareData::cards) c->node().SetActive(true);
    ShareData::UpdateStackSpacing(true);
    records().Reset();
    score().Reset();
    logic().SetGameState(core::GameState::Playing);
    posts.clear();
  }
  // Moves n cards from the top of the deal stack onto a stock pile.
  void FillStock(int pile, int n = Spider::STOCK_ROW) {
    for (int i = 0; i < n; ++i) {
      Card* c = Top(Spider::FIRST_MAIN);
      c->RemoveFromCurrentStack();
      St(pile)->AddCard(c);
    }
    ShareData::UpdateStackSpacing(true);
  }
  Card* Take(std::vector<bool>& used, int rank, int suit) {
    for (Card* c : ShareData::cards) {
      if (!used[size_t(c->Id())] && c->Rank() == rank && c->Color() == suit) {
        used[size_t(c->Id())] = true;
        return c;
      }
    }
    ADD_FAILURE() << "no free card " << rank << "/" << suit;
    return ShareData::cards[0];
  }
  // King to Ace of one suit, all face up, from `from` down.
  static std::vector<Want> Run13(int suit, int from = 13, int to = 1) {
    std::vector<Want> w;
    for (int r = from; r >= to; --r) w.push_back({r, suit, true});
    return w;
  }

  int Count(const std::string& msg) const { return int(std::count(posts.begin(), posts.end(), msg)); }
  int TotalCards() {
    int n = 0;
    for (Stack* s : ShareData::stacks) n += s->GetSize();
    return n;
  }

  // ---- pointer, in screen pixels (lower-left origin) ------------------------------------------
  engine::Vec2 Win(engine::Vec2 p) const { return {p.x, float(SCREEN_H) - p.y}; }
  void PointerDown(engine::Vec2 p) { events.QueuePointerDown(Win(p)); Frame(); }
  void PointerUp(engine::Vec2 p) { events.QueuePointerUp(Win(p)); Frame(); }
  // press, travel in steps (past the drag threshold), release
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 6) {
    PointerDown(from);
    for (int i = 1; i <= steps; ++i) {
      events.QueuePointerMove(Win(from + (to - from) * (float(i) / float(steps))));
      Frame();
    }
    PointerUp(to);
  }
  void Tap(engine::Vec2 p) {
    PointerDown(p);
    PointerUp(p);
  }
  // A point on the strip of the card that shows when a card lies over it.
  static engine::Vec2 At(const Card* c) {
    return c->GetScreenPosition().xy() + engine::Vec2{0.f, float(Card::height) * 0.5f - GRIP_INSET};
  }
  static engine::Vec2 Centre(const Card* c) { return c->GetScreenPosition().xy(); }
  static constexpr float GRIP_INSET = 4.f;

  engine::Scene scene;
  engine::EventSystem events{scene};
  engine::Node* canvasNode = nullptr;
  engine::Node* table = nullptr;
  core::GameController* controller = nullptr;

  int difficultyIndex = 2;
  bool restrictedDeal = false;
  bool autoHint = false;
  bool leftHand = false;
  std::vector<core::CoreSound> sounds;
  std::vector<std::string> posts;
};

}  // namespace coretest
