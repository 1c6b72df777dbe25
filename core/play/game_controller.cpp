/*
 * Builds the table's nodes and runs everything on the board except pointer input. Init creates the
 * rules, score, logic and hint objects inside ShareData, lays out the stacks and then restores the
 * last game; later orientation changes repeat only the layout. Hints run through two separate
 * overlays, one on demand and one for idle play, each held by a weak reference so that a late
 * callback cannot disturb its successor. Each frame advances the idle hint and the game clock,
 * then schedules the next wake-up.
 */
#include "core/play/game_controller.h"

#include <algorithm>
#include <utility>

#include "core/app_hooks.h"
#include "core/play/game_logic.h"
#include "core/play/game_score.h"
#include "core/play/game_store.h"
#include "core/play/hint.h"
#include "core/play/hint_auto.h"
#include "core/play/hint_cards.h"
#include "core/play/moving_cards.h"
#include "core/play/record_list.h"
#include "core/play/share_data.h"
#include "core/res/rect_trans_tools.h"
#include "core/rules/spider.h"
#include "core/table/card.h"
#include "core/table/stack.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"

namespace core {
namespace {

//   GameTable          tagged "GameRoot"; a clear picture over the whole table takes every press
//     CardTable        "GameCardTable": the stacks and cards, origin at the table's centre
//     HintCardParent   "GameHintCardParent": hint overlays, in the table's space
//     MoveCardParent   "GameMoveCardParent": the drag layer, over everything
void BuildGameTable(engine::Node& root) {
  root.SetTag(RectTransTools::GAME_ROOT_TAG);
  root.StretchToParent();
  auto* catcher = root.AddComponent<engine::Image>();
  catcher->color = engine::Color{0.f, 0.f, 0.f, 0.f};
  for (auto [name, tag] : {std::pair{"CardTable", GameController::CARD_TABLE_TAG},
                           std::pair{"HintCardParent", GameController::HINT_CARD_PARENT_TAG}}) {
    engine::Node* n = root.AddChild(name);
    n->SetTag(tag);
    n->StretchToParent();
  }
  engine::Node* drag = root.AddChild("MoveCardParent");
  drag->SetTag(GameController::MOVE_CARD_PARENT_TAG);
  drag->SetSizeDelta({0, 0});
  // Added after the tagged children because Awake looks them up.
  root.AddComponent<GameController>();
}

// The tagged object inside this table, else anywhere in the scene.
engine::Node* FindTagged(engine::Node& root, const char* tag) {
  // Looks at direct children only, and before the scene, so that a table finds its own layers when
  // another table carries the same tags.
  for (const auto& c : root.children())
    if (c->tag() == tag) return c.get();
  return root.scene().FindWithTag(tag);
}

}  // namespace

void RegisterCoreTemplates() {
  Card::RegisterTemplate();
  Stack::RegisterTemplate();
  HintCards::RegisterTemplate();
  engine::Templates::Instance().Register(GameController::TEMPLATE, BuildGameTable);
}

// ---- set-up and layout ---------------------------------------------------------------------

void GameController::Awake() {
  cardTable_ = FindTagged(node(), CARD_TABLE_TAG);
  moveCardParent_ = FindTagged(node(), MOVE_CARD_PARENT_TAG);
  hintCardParent_ = FindTagged(node(), HINT_CARD_PARENT_TAG);
}

void GameController::OnDestroy() {
  // ShareData may already hold a newer table's game, so it is cleared only while it still holds
  // this one.
  if (game_ && ShareData::currentGame.get() == game_) ShareData::Clear();
  game_ = nullptr;
  movingCards_ = nullptr;
}

void GameController::Init(bool isLandscape) {
  if (!engine::Templates::Instance().Has(Card::TEMPLATE)) RegisterCoreTemplates();
  // The order matters: the layout needs the stacks made here, and the restore comes last, onto a
  // board already laid out and loaded.
  CreateGame();
  ApplyLayout(isLandscape, true);
  RestoreGame();
}

void GameController::CreateGame() {
  ShareData::Clear();
  ShareData::currentGame = std::make_unique<Spider>();
  // game_ and movingCards_ only borrow what ShareData owns, so each is set again as soon as its
  // object is replaced.
  game_ = ShareData::currentGame.get();
  ShareData::movingCards = std::make_unique<MovingCards>(moveCardParent_.Get());
  movingCards_ = ShareData::movingCards.get();
  ShareData::gameScore = std::make_unique<GameScore>();
  ShareData::gameLogic = std::make_unique<GameLogic>();
  ShareData::recordList = std::make_unique<RecordList>();
  ShareData::hint = std::make_unique<core::Hint>(this);
  ShareData::hintAuto = std::make_unique<HintAuto>(this);
  // Runs once all the shared objects exist, and before the cards and stacks are set up.
  ShareData::ConnectGame();
  game_->InitCardAndStack(cardTable_.Get());
}

void GameController::ApplyLayout(bool isLandscape, bool loadCards) {
  // Hints are stopped before stacks move, and even when there is no game yet.
  StopAutoHint();
  StopHint();
  if (!game_) return;
  game_->SetStacks(isLandscape);
  // Only Init loads cards; a change of orientation keeps the cards on the board.
  if (loadCards) game_->LoadCards(GetGameStore().getGameDifficulty());
  Stack::defaultSpacing = isLandscape ? Stack::DEFAULT_SPACING_LANDSCAPE : Stack::DEFAULT_SPACING_PORTRAIT;
  Stack::defaultFaceDownSpacing = Stack::DEFAULT_FACE_DOWN_SPACING;
  const auto& directions = game_->Directions();
  for (Stack* s : ShareData::stacks) {
    if (!s) continue;
    s->ApplyDefaultSpacing();
    Stack::SpacingDirection d;
    if (!directions.empty()) {
      // Ids beyond the list get no spacing direction; a negative id turns into a huge size_t and
      // ends up there too.
      d = size_t(s->Id()) < directions.size() ? directions[size_t(s->Id())] : Stack::SpacingDirection::NONE;
    } else {
      // Without a list from the game, tableau stacks fan downwards and the rest do not: if the
      // last tableau id is 9, stack 9 gets DOWN and stack 10 NONE.
      d = s->Id() > game_->GetLastTableauId() ? Stack::SpacingDirection::NONE : Stack::SpacingDirection::DOWN;
    }
    s->SetSpacingDirection(d);
  }
  game_->ApplyDirectionBorders(isLandscape);
  // A second loop, because spacing is computed only after all stacks have their direction and the
  // borders are applied.
  for (Stack* s : ShareData::stacks)
    if (s) s->UpdateSpacing(true);
}

void GameController::RestoreGame() {
  if (ShareData::gameLogic) ShareData::gameLogic->LoadLatelyGame();
}

// ---- queries -------------------------------------------------------------------------------

GameState GameController::GetGameState() const {
  // Without game logic the state reads as UnStart, which also makes Hint() refuse.
  return ShareData::gameLogic ? ShareData::gameLogic->GetGameState() : GameState::UnStart;
}

bool GameController::IsWin() const { return ShareData::gameLogic && ShareData::gameLogic->IsWin(); }

bool GameController::IsUpdateGamePlay() const { return game_ && game_->IsUpdateGamePlay(); }

int GameController::GetGameDifficulty() const { return GetGameStore().getGameDifficulty(); }

// ---- hints ---------------------------------------------------------------------------------

HintCards* GameController::NewOverlay() { return HintCards::Create(hintCardParent_.Get(), {0, 0, 0}); }

void GameController::Hint() {
  const GameState s = GetGameState();
  if (s == GameState::UnStart || s == GameState::Complete) return;
  // Asking again while a hint runs does nothing; it neither restarts nor queues.
  if (!ShareData::hint || ShareData::hint->running || IsUpdateGamePlay()) return;
  StopAutoHint();
  ShareData::hint->Start();
}

std::function<void()> GameController::TrackHint(HintCards* overlay, std::function<void()> onDone) {
  hintCards_ = overlay;
  // Only the overlay still current may end the hint: a hidden one must not stop a newer one.
  engine::Weak<HintCards> mine(overlay);
  return [this, mine, onDone = std::move(onDone)] {
    if (!(hintCards_ == mine)) return;
    // Cleared before onDone runs, so a new hint started from onDone keeps its own overlay as the
    // current one.
    hintCards_.Reset();
    if (onDone) onDone();
  };
}

HintCards* GameController::NewAutoOverlay() {
  // An idle hint never replaces one already showing; the caller gets null and skips its turn.
  if (autoHintCards_ || IsUpdateGamePlay() || !ShareData::IsAutoHint()) return nullptr;
  HintCards* overlay = NewOverlay();
  autoHintCards_ = overlay;
  return overlay;
}

void GameController::HintMove(const std::vector<Card*>& cards, Stack* stack, std::function<void()> onDone) {
  HintCards* overlay = NewOverlay();
  // onDone is still called when no overlay could be made, so whoever waits for the hint to end is
  // not left waiting.
  if (!overlay) {
    if (onDone) onDone();
    return;
  }
  // Tracked before the overlay starts, so a callback that fires at once already finds it current.
  auto done = TrackHint(overlay, std::move(onDone));
  // Only an empty card list aimed at a main stack shows the main-stack hint. Everything else goes
  // to MoveCards, including an empty list with another stack.
  if (!cards.empty() || !(game_ && stack && game_->MainStacksContain(stack->Id()))) {
    overlay->MoveCards(cards, stack, std::move(done));
  } else {
    overlay->MainStack(stack, std::move(done));
  }
}

void GameController::HintMainStack(Stack* stack, std::function<void()> onDone) {
  HintCards* overlay = NewOverlay();
  if (!overlay) {
    if (onDone) onDone();
    return;
  }
  overlay->MainStack(stack, TrackHint(overlay, std::move(onDone)));
}

void GameController::HintAutoStack(Stack* stack) {
  HintCards* overlay = NewAutoOverlay();
  if (!overlay) return;
  engine::Weak<HintCards> mine(overlay);
  overlay->Auto(stack, [this, mine] { OnAutoHintStackDone(mine); });
}

void GameController::HintAutoCards(const std::vector<Card*>& cards) {
  HintCards* overlay = NewAutoOverlay();
  if (!overlay) return;
  // Held weakly, so the callback can tell whether this overlay is still the current one without
  // keeping it alive.
  engine::Weak<HintCards> mine(overlay);
  overlay->Auto(cards, [this, mine] { OnAutoHintCardsDone(mine); });
}

void GameController::OnAutoHintStackDone(const engine::Weak<HintCards>& overlay) {
  if (autoHintCards_ == overlay) autoHintCards_.Reset();
}

void GameController::OnAutoHintCardsDone(const engine::Weak<HintCards>& overlay) {
  if (autoHintCards_ == overlay) autoHintCards_.Reset();
}

void GameController::StartAutoHint() {
  if (ShareData::IsAutoHint() && ShareData::hintAuto) ShareData::hintAuto->Start();
}

void GameController::StopAllHint() {
  StopAutoHint();
  StopHint();
}

void GameController::StopAutoHint() {
  // Hidden while still current; if Hide reports back at once, the reset in the callback and the
  // one below do not conflict.
  if (HintCards* h = autoHintCards_.Get()) h->Hide();
  autoHintCards_.Reset();
  if (ShareData::hintAuto) ShareData::hintAuto->running = false;
}

void GameController::StopHint() {
  // The overlay is hidden only while the on-demand hint is running; one shown by a direct HintMove
  // call at another time stays up.
  if (ShareData::hint && ShareData::hint->running) {
    if (HintCards* h = hintCards_.Get()) h->Hide();
    hintCards_.Reset();
  }
  if (ShareData::hint) ShareData::hint->running = false;
}

// ---- every frame ---------------------------------------------------------------------------

void GameController::Update() {
  const float dt = scene().clock().deltaTime();
  // The idle hint and the clock advance first, so KeepAwake schedules from this frame's timers.
  if (ShareData::hintAuto) ShareData::hintAuto->Update(dt);
  UpdateClock(dt);
  KeepAwake();
}

void GameController::HoldClock(bool held) {
  if (held) {
    ++clockHolds_;
  } else if (clockHolds_ > 0) {
    --clockHolds_;
  }
}

void GameController::UpdateClock(float dt) {
  // The remaining time is kept while the clock is stopped or held, so a pause does not lose the
  // part of a second already played.
  if (!IsClockCounting()) return;
  clockTimer_ -= dt;
  if (clockTimer_ > 0) return;
  if (ShareData::gameScore) ShareData::gameScore->AddTime(int(CLOCK_TICK));
  // Restarts at a full tick and drops any overshoot: with 0.2 left and a frame of 0.5, one second
  // is added and the timer returns to 1.0, not 0.7. A single frame adds one tick at most, however
  // long it was.
  clockTimer_ = CLOCK_TICK;
}

void GameController::KeepAwake() {
  // An idle window sleeps until something is due: make the next clock tick and the idle
  // hint's expiry due, so their frames come without asking for every frame.
  float next = -1.f;
  if (IsClockCounting()) next = clockTimer_;
  if (ShareData::hintAuto && ShareData::hintAuto->running)
    next = next < 0 ? ShareData::hintAuto->timer : std::min(next, ShareData::hintAuto->timer);
  // A negative value means nothing is due. A wake-up already pending is kept, so timers do not
  // pile up frame after frame.
  if (next < 0 || wake_.IsPending()) return;
  // The callback is empty because the timer is there only to bring about a frame, in which Update
  // does the work.
  wake_ = After(std::max(next, 0.f), [] {});
}

}  // namespace core
