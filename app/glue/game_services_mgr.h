#pragma once
// Sign-in to the games service, each win reported to its leaderboards and achievements, and
// its own leaderboard and achievement screens.
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "services/games/games_service.h"

namespace app {

class GameServicesMgr : public engine::Singleton<GameServicesMgr> {
 public:
  // the score one win adds to a board, and the progress that unlocks an achievement
  static constexpr int WIN_SCORE = 1;
  static constexpr double UNLOCKED_PROGRESS = 100.0;
  static constexpr int WIN_INCREMENT = 1;
  // suit counts
  static constexpr int ONE_SUIT = 1;
  static constexpr int TWO_SUIT = 2;
  static constexpr int FOUR_SUIT = 4;

  void Auth();
  void ProcessAuthentication(bool success);
  // difficulty: the suit count of the won game
  void ReportWin(int difficulty);
  void ReportProgressWin(int difficulty);
  void ShowLeaderboards();
  void ShowAchievements();

  // Linear search of the achievements loaded at sign-in; null until they arrive.
  services::GameAchievement* FindAchievement(std::string_view id);

  bool isAuthenticated() const { return isAuthenticated_; }
  const std::vector<services::GameAchievement>& achievements() const { return achievements_; }

 private:
  void OnIncremented(std::string_view id, bool success);

  bool isAuthenticated_ = false;
  std::vector<services::GameAchievement> achievements_;
};

}  // namespace app
