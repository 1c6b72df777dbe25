#pragma once
// Sign-in, leaderboards and achievements of the games service. The service is not built in
// yet: the player stays signed out, so every report is skipped as it would be then.
#include "engine/core/singleton.h"

namespace app {

class GameServicesMgr : public engine::Singleton<GameServicesMgr> {
 public:
  void Auth() {}
  void ReportWin(int /*difficulty*/) {}
  void ReportProgressWin(int /*difficulty*/) {}
  void ShowLeaderboards() {}
  void ShowAchievements() {}
  bool IsAuthenticated() const { return isAuthenticated_; }

 private:
  bool isAuthenticated_ = false;
};

}  // namespace app
