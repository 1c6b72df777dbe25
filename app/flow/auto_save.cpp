#include "app/flow/auto_save.h"

#include "core/play/game_logic.h"
#include "core/play/moving_cards.h"
#include "core/play/share_data.h"
#include "core/rules/card_game.h"
#include "core/save/game_save_helper.h"
#include "core/table/card.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

namespace app {
namespace {

using core::ShareData;

// Cards in flight, a deal or a completed run being carried off.
bool BoardMoves() {
  const core::CardGame* game = ShareData::currentGame.get();
  if (game && game->IsUpdateGamePlay()) return true;
  for (const core::Card* c : ShareData::cards)
    if (c && !c->IsIdel()) return true;
  return false;
}

// A game that is not running saves nothing but its state, and that is stored whenever it is set
// (a win stores it with its result): nothing is due while the stored one says the same.
bool OnlyItsStateAndStored() {
  const core::GameLogic* logic = ShareData::gameLogic.get();
  if (!logic) return true;
  const core::GameState state = logic->GetGameState();
  if (state == core::GameState::Started || state == core::GameState::Playing) return false;
  return engine::Prefs::Instance().GetInt(core::GameSaveHelper::KEY_STATE, int(core::GameState::UnStart)) ==
         int(state);
}

// A run picked up and not yet let go.
bool CardsHeld() { return ShareData::movingCards && ShareData::movingCards->HasCards(); }

}  // namespace

void AutoSave::Update(engine::Behaviour& host, const std::function<void()>& save) {
  engine::Scene& scene = host.scene();
  if (!ShareData::currentGame) return;
  if (BoardMoves()) {
    // What is due in this frame (a tween, a step of a deal) may be the move's end: the frame
    // after it must come to see the rest. Nothing due, nothing asked: a card that never came
    // to rest must not keep an idle window stepping.
    if (scene.NextDueIn() <= 0) scene.RequestFrame();
    return;
  }
  if (CardsHeld()) return;  // the release comes as input, with its own frame
  const uint64_t stamp = core::GameSaveHelper::ContentStamp();
  if (!saved_) {
    saved_ = stamp;
    return;
  }
  if (stamp == *saved_) return;
  if (OnlyItsStateAndStored()) {
    saved_ = stamp;
    return;
  }
  const double now = scene.clock().time();
  const double wait = lastSave_ + INTERVAL - now;
  if (wait > 0) {
    if (!wake_.IsPending()) wake_ = host.After(wait, [] {});
    return;
  }
  save();
  Saved(now);
}

void AutoSave::Saved(double now) {
  saved_ = core::GameSaveHelper::ContentStamp();
  lastSave_ = now;
}

}  // namespace app
