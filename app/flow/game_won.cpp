/*
 * Runs once per win, called by PlayFlow::OnCardMove inside its open Prefs batch. It reads the
 * finished game's figures and the old bests, updates the day's results and the statistics, then
 * shows the dialog and reports the win.
 */
#include "app/flow/game_won.h"

#include <algorithm>

#include "app/glue/game_services_mgr.h"
#include "app/glue/my_game_analytics.h"
#include "app/records/player_manager.h"
#include "app/screens/ud_game_score.h"
#include "app/screens/ui_game_complete.h"
#include "app/ui/ui_manager.h"
#include "core/play/game_controller.h"
#include "core/play/game_logic.h"
#include "core/play/game_score.h"
#include "core/play/share_data.h"
#include "core/save/game_save_helper.h"
#include "core/table/card.h"
#include "engine/scene/node.h"

namespace app {

using core::ShareData;

void GameWon::OnGameWon(core::GameController& controller) {
  // Stopped before anything is read, so the stored time and the text in the dialog agree.
  controller.StopTimer();
  const int d = core::GameSaveHelper::GetGameDifficulty();
  const core::GameScore& gs = *ShareData::gameScore;
  const int score = gs.GetScore();
  const int steps = gs.GetStep();
  const int64_t time = gs.GetTime();
  PlayerManager& player = PlayerManager::Instance();
  // Both bests are read before the updates below; with an old best of 900 and a score of 1000, the
  // dialog's record is 1000.
  const int bestOfSuit = player.GetSuitStatisticsBestScore(d);
  const int bestOfToday = player.GetDataGameResult().GetTodayBestScore();

  const core::GameLogic& logic = *ShareData::gameLogic;
  UDGameScore result;
  result.score = score;
  result.steps = steps;
  result.time = gs.TimeString();
  result.record = std::max(bestOfSuit, score);
  result.today = std::max(bestOfToday, score);
  result.difficulty = d;
  result.type = logic.GetGameType();
  result.date = logic.GetDateTime();

  player.GetDataGameResult().Update(score, int(time), steps);
  player.GetDataStatistics().Update(d, true, steps, score, int(time));
  // Read after the statistics update, so the total includes this win.
  result.totalWin = player.GetDataStatistics().GetTotalWin();

  // Slots may be null. The cards are only deactivated here, not destroyed.
  for (core::Card* card : ShareData::cards) {
    if (card) card->node().SetActive(false);
  }
  if (UIManager* ui = UIManager::instance()) ui->Show<UIGameComplete>(result);
  player.CheckFirstWin();
  MyGameAnalytics::LogLevelComplete(int(result.type), logic.GetLevelCode(), d, steps, score, time);
  GameServicesMgr::Instance().ReportWin(d);
  GameServicesMgr::Instance().ReportProgressWin(d);
}

}  // namespace app
