#pragma once
// The games service, off the phone: a local player profile in the data folder with sign-in,
// leaderboards and achievements. Which boards and achievements exist, and whether sign-in
// succeeds, come from the shipped defaults ("Services/games") with "games_service.json" of
// the data folder laid over them:
//
//   {"sign_in": true, "player": "Player",
//    "leaderboards": [{"id": "...", "title": "Wins"}],
//    "achievements": [{"id": "...", "title": "Win 10 games", "steps": 10}]}   // steps 0: unlock only
//
// The profile ("games_profile.json") keeps each board's best score and report count and each
// achievement's steps and completed flag. Every answer arrives on the main thread, never
// inside the call.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/singleton.h"

namespace services {

struct GameAchievement {
  std::string id;
  std::string title;
  bool completed = false;
  int currentSteps = 0;
  int totalSteps = 0;  // 0: not incremental
};

struct GameLeaderboard {
  std::string id;
  std::string title;
  int64_t best = 0;
  int reports = 0;
};

class GamesService : public engine::Singleton<GamesService> {
 public:
  static constexpr const char* SETTINGS_RESOURCE = "Services/games";
  static constexpr const char* SETTINGS_FILE_NAME = "games_service.json";
  static constexpr const char* PROFILE_FILE_NAME = "games_profile.json";
  // Progress that unlocks an achievement, in percent.
  static constexpr double FULL_PROGRESS = 100.0;

  using Done = std::function<void(bool success)>;

  // Reads the settings and the profile (from the data folder, or the given one; an empty
  // folder keeps the profile in memory). Later calls do nothing.
  void Activate();
  void Activate(const std::filesystem::path& dataFolder);
  // Tests and tools: the sign-in answer, whatever the settings say.
  void SetSignInResult(bool success) { scriptedSignIn_ = success; }

  void Authenticate(Done done);
  void LoadAchievements(std::function<void(std::vector<GameAchievement>)> done);
  void ReportScore(int64_t score, const std::string& leaderboardId, Done done);
  // progress in percent; FULL_PROGRESS or more unlocks it
  void ReportProgress(const std::string& achievementId, double progress, Done done);
  void IncrementAchievement(const std::string& achievementId, int steps, Done done);

  // The service's own screens: simple lists drawn over the game; a tap closes them.
  void ShowLeaderboardUI();
  void ShowAchievementsUI();

  // ---- observed -------------------------------------------------------------------------
  const std::vector<GameLeaderboard>& leaderboards() const { return leaderboards_; }
  const std::vector<GameAchievement>& achievements() const { return achievements_; }
  const GameLeaderboard* FindLeaderboard(const std::string& id) const;
  const GameAchievement* FindAchievement(const std::string& id) const;

 private:
  void ReadSettings(const std::filesystem::path& dataFolder);
  void ReadProfile();
  void StoreProfile() const;
  // Answers on the main thread; a call while signed out or for an unknown id fails.
  void Answer(Done done, bool success) const;
  GameAchievement* Achievement(const std::string& id);

  bool activated_ = false;
  bool signInSucceeds_ = true;
  std::optional<bool> scriptedSignIn_;
  bool signedIn_ = false;
  std::string player_;
  std::filesystem::path profileFile_;
  std::vector<GameLeaderboard> leaderboards_;
  std::vector<GameAchievement> achievements_;
};

}  // namespace services
