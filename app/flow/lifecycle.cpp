#include "app/flow/lifecycle.h"

#include "app/glue/my_game_analytics.h"
#include "core/play/game_logic.h"
#include "core/play/share_data.h"
#include "core/rules/card_game.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

namespace app {

using core::ShareData;

void Lifecycle::SaveGame() {
  if (!controller_ || !ShareData::currentGame || !ShareData::gameLogic) return;
  engine::Prefs::Batch oneWrite;
  // Every move made is kept: the moves under way land now, and the table they lead to is saved.
  ShareData::currentGame->FinishAutoPlay();
  ShareData::gameLogic->Save();
  autoSave_.Saved(host_.scene().clock().time());
}

void Lifecycle::Update() { autoSave_.Update(host_, [this] { SaveGame(); }); }

void Lifecycle::OnApplicationPause(bool paused) {
  if (paused) {
    SaveGame();
  } else {
    LogDayLoginLater();
  }
}

void Lifecycle::LogDayLoginLater() { host_.StartRoutine(DayLoginRoutine()); }

engine::Routine Lifecycle::DayLoginRoutine() {
  co_await engine::WaitSeconds(DAY_LOGIN_DELAY);
  MyGameAnalytics::LogEventDayLogin();
}

}  // namespace app
