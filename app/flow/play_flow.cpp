#include "app/flow/play_flow.h"

#include "app/audio/i18n_manager.h"
#include "app/audio/sound_manager.h"
#include "app/audio/sound_res.h"
#include "app/flow/game_won.h"
#include "app/glue/game_ad_helper.h"
#include "app/records/player_manager.h"
#include "app/ui/ui_toast.h"
#include "core/play/game_controller.h"
#include "core/play/game_logic.h"
#include "core/play/game_score.h"
#include "core/play/record_list.h"
#include "core/play/share_data.h"
#include "core/rules/card_game.h"
#include "core/save/game_save_helper.h"
#include "core/table/card.h"
#include "engine/core/wall_clock.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"

namespace app {

using core::ShareData;

bool PlayFlow::IsCardMoving() {
  for (const core::Card* card : ShareData::cards) {
    if (card && !card->IsIdel()) return true;
  }
  return false;
}

bool PlayFlow::CanDeal() const {
  return controller_ && ShareData::gameLogic && !controller_->IsUpdateGamePlay();
}

void PlayFlow::OnUndo() {
  core::GameController* controller = controller_.Get();
  if (!controller || !ShareData::gameLogic || !ShareData::recordList) return;
  if (IsCardMoving()) return;
  if (ShareData::gameLogic->IsWin()) return;
  if (ShareData::currentGame && ShareData::currentGame->IsUpdateGamePlay()) return;
  if (!ShareData::gameLogic->IsGamePlayStete()) return;
  if (!ShareData::recordList->Undo()) return;
  SoundManager::Instance().PlaySound(SoundRes::undo);
  controller->StopAllHint();
  if (ShareData::gameScore) ShareData::gameScore->Undo();
}

void PlayFlow::OnHint() {
  if (core::GameController* controller = controller_.Get()) controller->Hint();
}

void PlayFlow::OnReplay() {
  core::GameController* controller = controller_.Get();
  if (!controller || !ShareData::gameLogic) return;
  controller->StopAllHint();
  // A fresh deal's clock waits for its first move, as the first game's does; a replay refused
  // mid-deal leaves the running clock alone.
  if (CanDeal()) controller->StopTimer();
  ShareData::gameLogic->ReplayGame();
}

void PlayFlow::OnNewGame() {
  // A deal refused while the board is busy must not count the running game as lost.
  if (!CanDeal()) return;
  engine::Prefs::Batch oneWrite;
  controller_->StopAllHint();
  controller_->StopTimer();
  RecordAbandonedGame();
  PlayerManager& player = PlayerManager::Instance();
  player.SavePlayTime();
  player.CheckFirstStart();
  ShareData::gameLogic->NewGame(core::GameType::Normal, engine::WallClock::Now());
}

void PlayFlow::OnDailyGame(const std::any& data) {
  const auto* day = std::any_cast<engine::LocalDateTime>(&data);
  if (!day) {
    engine::Log::Warning("[Game] a daily game was asked for without a day");
    return;
  }
  if (!CanDeal()) return;
  engine::Prefs::Batch oneWrite;
  controller_->StopAllHint();
  controller_->StopTimer();
  RecordAbandonedGame();
  PlayerManager::Instance().SavePlayTime();
  ShareData::gameLogic->NewGame(core::GameType::Daily, *day);
}

void PlayFlow::RecordAbandonedGame() {
  core::GameController* controller = controller_.Get();
  if (!controller) return;
  if (controller->GetGameState() == core::GameState::UnStart || controller->IsWin()) return;
  PlayerManager::Instance().GetDataStatistics().Update(controller->GetGameDifficulty(), false, 0, 0, 0);
  // Written with the loss: the old game is no longer running, so it cannot come back as one.
  core::GameSaveHelper::SetGameState(core::GameState::UnStart);
}

void PlayFlow::OnCardMove() {
  core::GameController* controller = controller_.Get();
  if (!controller || !ShareData::gameLogic) return;
  core::GameLogic& logic = *ShareData::gameLogic;
  // A second report after the win (two suits carried off by one stock deal) must leave the game
  // complete: testing again would set it back to Playing, and a save would then restore a won,
  // hidden table as a running game.
  if (logic.IsWin()) return;
  // A win stores the state, the result and the statistics: one write.
  engine::Prefs::Batch oneWrite;
  if (ShareData::currentGame) ShareData::currentGame->TestAfterMove();
  controller->StartTimer();
  logic.TestIfWon();
  if (logic.IsWin()) {
    controller->StopAllHint();
    GameWon::OnGameWon(*controller);
  }
}

void PlayFlow::OnAutoHintChanged() {
  core::GameController* controller = controller_.Get();
  if (!controller) return;
  controller->StopAllHint();
  controller->StartAutoHint();
}

void PlayFlow::OnRestrictedDealTip() {
  const std::string tip = I18NManager::Instance().Localize(DEAL_TIP_KEY);
  if (!tip.empty()) UIToast::Show(tip);
}

void PlayFlow::OnShowAdOnMainStackDeal() { GameAdHelper::ShowInterstitialOnMainDeal(); }

}  // namespace app
