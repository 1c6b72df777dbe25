/*
 * Drives wins through the game's manager and reads the outcome from the games service behind it,
 * on leaderboards, achievements and the log. A test may first store progress from earlier runs,
 * then it signs in, then it reports wins. Progress has to be on disk before sign-in, because the
 * achievement list comes in then and serves for the rest of the run. Answers arrive on later
 * frames, so the helpers step frames after their calls.
 */
#include "app/glue/game_services_key.h"
#include "app/glue/game_services_mgr.h"
#include "services/games/games_service.h"
#include "services/standin_fixture.h"

namespace {

using app::GameServicesKey;
using app::GameServicesMgr;
using services::GamesService;

class GameServicesTest : public standin::StandInTest {
 protected:
  // Progress from earlier runs: id -> steps (completed at the total, or for unlock-only ids).
  void StoredProgress(const std::map<std::string, int>& steps, std::vector<std::string> completed = {}) {
    nlohmann::json achieved = nlohmann::json::object();
    for (const auto& [id, n] : steps) achieved[id] = {{"steps", n}, {"completed", false}};
    // Has to follow the loop above, whose assignment writes a fresh entry with the flag false.
    // Indexing creates the entry for an id without a step count, which is how an unlock-only id
    // gets in.
    for (const auto& id : completed) achieved[id]["completed"] = true;
    WriteFile(GamesService::PROFILE_FILE_NAME, nlohmann::json{{"achievements", achieved}}.dump());
  }
  void SignIn() {
    GameServicesMgr::Instance().Auth();
    Frames(2);  // the sign-in answer, then the achievement list
    // A failed ASSERT returns from this helper only; the test that called it runs on.
    ASSERT_TRUE(GameServicesMgr::Instance().isAuthenticated());
  }
  // One win is two reports, as the board and the achievement sides are separate calls, and a frame
  // for them to take effect.
  void Win(int suits) {
    GameServicesMgr::Instance().ReportWin(suits);
    GameServicesMgr::Instance().ReportProgressWin(suits);
    Frame();
  }
  int Reports(std::string_view board) { return GamesService::Instance().FindLeaderboard(std::string(board))->reports; }
  const services::GameAchievement& Achievement(std::string_view id) {
    return *GamesService::Instance().FindAchievement(std::string(id));
  }
};

TEST_F(GameServicesTest, IdsAreTheAccountsEighteenCharacterIds) {
  for (std::string_view id : {GameServicesKey::Leaderboard_WinTotal, GameServicesKey::Leaderboard_WinOneSuit,
                              GameServicesKey::Leaderboard_WinTwoSuit, GameServicesKey::Leaderboard_WinFourSuit,
                              GameServicesKey::Achievement_WinOneSuit, GameServicesKey::Achievement_WinTwoSuit,
                              GameServicesKey::Achievement_WinFourSuit}) {
    // For example SPLWINTWOSUIT00003 is 13 letters and 5 digits, 18 in all.
    EXPECT_EQ(id.size(), GameServicesKey::ID_LENGTH) << id;
  }
  for (std::string_view id : GameServicesKey::AchievementWinIds) EXPECT_EQ(id.size(), GameServicesKey::ID_LENGTH);
}

TEST_F(GameServicesTest, AWinWhileSignedOutReportsNothing) {
  // The refusal is set before the sign-in is asked for, and two frames give the answer time to
  // arrive, so the checks below see a refused sign-in and not a pending one.
  GamesService::Instance().SetSignInResult(false);
  GamesService::Instance().Activate();
  GameServicesMgr::Instance().Auth();
  Frames(2);
  EXPECT_FALSE(GameServicesMgr::Instance().isAuthenticated());
  Win(1);
  EXPECT_EQ(Reports(GameServicesKey::Leaderboard_WinTotal), 0);
  EXPECT_EQ(Achievement(GameServicesKey::Achievement_Win10).currentSteps, 0);
  EXPECT_FALSE(Achievement(GameServicesKey::Achievement_WinOneSuit).completed);
}

TEST_F(GameServicesTest, AWinReportsItsBoardTheTotalItsAchievementAndTheLowestOpenCount) {
  // The ten-win count is stored as full and completed, so the two-suit win must pass over it: the
  // fifty count goes from 0 to 1 and the hundred count stays at 0.
  StoredProgress({{std::string(GameServicesKey::Achievement_Win10), 10}}, {std::string(GameServicesKey::Achievement_Win10)});
  SignIn();
  engine::Log::Capture log;
  Win(2);
  EXPECT_EQ(Reports(GameServicesKey::Leaderboard_WinTwoSuit), 1);
  EXPECT_EQ(Reports(GameServicesKey::Leaderboard_WinTotal), 1);
  EXPECT_EQ(Reports(GameServicesKey::Leaderboard_WinOneSuit), 0);
  EXPECT_TRUE(Achievement(GameServicesKey::Achievement_WinTwoSuit).completed);
  EXPECT_EQ(Achievement(GameServicesKey::Achievement_Win50).currentSteps, 1);
  EXPECT_EQ(Achievement(GameServicesKey::Achievement_Win100).currentSteps, 0);
  EXPECT_TRUE(log.Contains("Report difficult win :SPLWINTWOSUIT00003, True"));
  EXPECT_TRUE(log.Contains("Report win totals:SPLWINTOTAL0000001, True"));
  EXPECT_TRUE(log.Contains("ReportProgress difficult:2, True"));

  Win(3);  // no such suit count: no board and no suit achievement
  EXPECT_EQ(Reports(GameServicesKey::Leaderboard_WinTotal), 1);
}

TEST_F(GameServicesTest, WithEveryCountAchievementCompletedAWinIncrementsNone) {
  std::map<std::string, int> steps;
  std::vector<std::string> done;
  GamesService::Instance().Activate();
  for (std::string_view id : GameServicesKey::AchievementWinIds) {
    steps[std::string(id)] = Achievement(id).totalSteps;
    done.emplace_back(id);
  }
  // The first instance served only to read each total; it is dropped before the profile is
  // written, so sign-in works with a new one.
  GamesService::ResetInstance();
  StoredProgress(steps, done);
  SignIn();
  Win(4);
  for (std::string_view id : GameServicesKey::AchievementWinIds) {
    EXPECT_EQ(Achievement(id).currentSteps, Achievement(id).totalSteps);
  }
  EXPECT_TRUE(Achievement(GameServicesKey::Achievement_WinFourSuit).completed);
}

// The list from sign-in is not reloaded in a run: the one that just completed must not swallow
// the next wins.
TEST_F(GameServicesTest, TheWinThatCompletesACountHandsTheNextWinsOn) {
  // One step short of ten: the first win completes this count, and the next two go to the fifty
  // count, which ends at 2.
  StoredProgress({{std::string(GameServicesKey::Achievement_Win10), 9}});
  SignIn();
  Win(1);
  EXPECT_TRUE(Achievement(GameServicesKey::Achievement_Win10).completed);
  Win(1);
  Win(1);
  EXPECT_EQ(Achievement(GameServicesKey::Achievement_Win50).currentSteps, 2);
}

}  // namespace
