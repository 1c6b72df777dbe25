/*
 * Reports wins to the games service once sign-in has succeeded. Auth leads to
 * ProcessAuthentication, which records the answer and asks for the achievement list. Until that
 * list arrives lookups find nothing, so achievement reports are skipped while leaderboard scores
 * still go out. Callbacks that need the manager fetch the singleton again instead of holding a
 * pointer to it, and the cached list decides which achievement a win advances.
 */
#include "app/glue/game_services_mgr.h"

#include <string>

#include "app/glue/game_services_key.h"
#include "engine/log/log.h"
#include "kit/util/bool_text.h"
#include "kit/util/pell_log.h"

namespace app {
namespace {

using kit::PellLog;

services::GamesService& Service() { return services::GamesService::Instance(); }

// Gives an empty id for a suit count other than 1, 2 or 4, which callers take as nothing to
// report.
std::string_view WinBoard(int difficulty) {
  switch (difficulty) {
    case GameServicesMgr::FOUR_SUIT: return GameServicesKey::Leaderboard_WinFourSuit;
    case GameServicesMgr::TWO_SUIT: return GameServicesKey::Leaderboard_WinTwoSuit;
    case GameServicesMgr::ONE_SUIT: return GameServicesKey::Leaderboard_WinOneSuit;
    default: return {};
  }
}

std::string_view SuitAchievement(int difficulty) {
  switch (difficulty) {
    case GameServicesMgr::FOUR_SUIT: return GameServicesKey::Achievement_WinFourSuit;
    case GameServicesMgr::TWO_SUIT: return GameServicesKey::Achievement_WinTwoSuit;
    case GameServicesMgr::ONE_SUIT: return GameServicesKey::Achievement_WinOneSuit;
    default: return {};
  }
}

}  // namespace

void GameServicesMgr::Auth() {
  // A damaged profile must not stop the home screen that signs in here.
  engine::Log::Guarded("the games service", [] { Service().Activate(); });
  Service().Authenticate([](bool success) { GameServicesMgr::Instance().ProcessAuthentication(success); });
}

void GameServicesMgr::ProcessAuthentication(bool success) {
  // A later failed sign-in clears the flag and so stops the reports, but the achievements already
  // loaded stay in the list.
  isAuthenticated_ = success;
  PellLog::Debug(std::string("ProcessAuthentication : ") + kit::BoolText(success));
  if (!success) return;
  Service().LoadAchievements([](std::vector<services::GameAchievement> list) {
    GameServicesMgr::Instance().achievements_ = std::move(list);
  });
}

void GameServicesMgr::ReportWin(int difficulty) {
  if (!isAuthenticated_) return;
  const std::string board(WinBoard(difficulty));
  // An unknown suit count, such as 3, ends here, so that win is missing from the total board as
  // well.
  if (board.empty()) return;
  Service().ReportScore(WIN_SCORE, board, [board](bool success) {
    PellLog::Debug("Report difficult win :" + board + ", " + kit::BoolText(success));
  });
  const std::string total(GameServicesKey::Leaderboard_WinTotal);
  Service().ReportScore(WIN_SCORE, total, [total](bool success) {
    PellLog::Debug("Report win totals:" + total + ", " + kit::BoolText(success));
  });
}

void GameServicesMgr::ReportProgressWin(int difficulty) {
  if (!isAuthenticated_) return;
  auto logAnswer = [difficulty](bool success) {
    PellLog::Debug("ReportProgress difficult:" + std::to_string(difficulty) + ", " + kit::BoolText(success));
  };
  const std::string_view suit = SuitAchievement(difficulty);
  // An empty id skips the search, and an achievement that is not loaded or is already completed
  // sends nothing.
  if (const services::GameAchievement* a = suit.empty() ? nullptr : FindAchievement(suit); a && !a->completed) {
    Service().ReportProgress(a->id, UNLOCKED_PROGRESS, logAnswer);
  }
  // Walks the ids from lowest to highest and advances the first one that is loaded and unfinished.
  // With the 10-win achievement completed and the 50-win one open, the win goes to the 50-win one
  // alone.
  for (std::string_view id : GameServicesKey::AchievementWinIds) {
    const services::GameAchievement* a = FindAchievement(id);
    if (!a || a->completed) continue;
    const std::string key(id);
    // The answer carries the id rather than the pointer, because the list may have been replaced
    // by the time it arrives.
    Service().IncrementAchievement(key, WIN_INCREMENT, [logAnswer, key](bool success) {
      logAnswer(success);
      GameServicesMgr::Instance().OnIncremented(key, success);
    });
    break;
  }
}

// The list from sign-in is not reloaded, so an achievement that an increment completes is
// marked here: otherwise every later win of the run would go to it and the next one would
// never advance.
void GameServicesMgr::OnIncremented(std::string_view id, bool success) {
  services::GameAchievement* a = success ? FindAchievement(id) : nullptr;
  // Without a positive step total there is nothing to compare with: a total of 0 would count as
  // completed after the first increment.
  if (!a || a->totalSteps <= 0) return;
  a->currentSteps += WIN_INCREMENT;
  // With 9 of 10 steps, this win makes 10 and completes it, so the next win moves on to the
  // following id.
  if (a->currentSteps >= a->totalSteps) a->completed = true;
}

void GameServicesMgr::ShowLeaderboards() { Service().ShowLeaderboardUI(); }
void GameServicesMgr::ShowAchievements() { Service().ShowAchievementsUI(); }

// The pointer leads into the cached vector and is valid only until the list is replaced, so use it
// at once and do not keep it.
services::GameAchievement* GameServicesMgr::FindAchievement(std::string_view id) {
  for (services::GameAchievement& a : achievements_) {
    if (a.id == id) return &a;
  }
  return nullptr;
}

}  // namespace app
