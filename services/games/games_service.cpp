#include "services/games/games_service.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/thread/main_thread.h"
#include "services/common/json_file.h"
#include "services/common/service_texts.h"
#include "services/games/games_service_screen.h"

namespace services {
namespace {

constexpr const char* WHO = "games service";
constexpr const char* DEFAULT_PLAYER = "Player";
constexpr const char* LEADERBOARDS_TITLE = "Leaderboards";
constexpr const char* ACHIEVEMENTS_TITLE = "Achievements";

// A board's or an achievement's name in the player's language, else as the settings give it.
std::string NameOf(std::string_view kind, const std::string& id, const std::string& title) {
  return ServiceTexts::Instance().Text(std::string(kind) + "." + id, title);
}

}  // namespace

void GamesService::Activate() { Activate(DataFolder()); }

void GamesService::Activate(const std::filesystem::path& dataFolder) {
  if (activated_) return;
  activated_ = true;
  ReadSettings(dataFolder);
  if (!dataFolder.empty()) profileFile_ = dataFolder / PROFILE_FILE_NAME;
  ReadProfile();
}

void GamesService::ReadSettings(const std::filesystem::path& dataFolder) {
  const nlohmann::json settings =
      LoadSettings(SETTINGS_RESOURCE, dataFolder.empty() ? dataFolder : dataFolder / SETTINGS_FILE_NAME, WHO);
  signInSucceeds_ = Field(settings, "sign_in", true, WHO);
  player_ = Field<std::string>(settings, "player", DEFAULT_PLAYER, WHO);
  for (const char* list : {"leaderboards", "achievements"}) {
    auto it = settings.find(list);
    if (it == settings.end() || !it->is_array()) continue;
    for (const nlohmann::json& entry : *it) {
      const std::string id = Field<std::string>(entry, "id", "", WHO);
      if (id.empty()) continue;
      const std::string title = Field<std::string>(entry, "title", id, WHO);
      if (std::string_view(list) == "leaderboards") {
        leaderboards_.push_back({id, title});
      } else {
        achievements_.push_back({id, title, false, 0, std::max(0, Field(entry, "steps", 0, WHO))});
      }
    }
  }
}

void GamesService::ReadProfile() {
  // A profile holds its boards, its achievements or both, each an object by id.
  std::optional<nlohmann::json> profile = ReadStoredJsonFile(profileFile_, WHO, [](const nlohmann::json& j) {
    if (!j.is_object()) return false;
    int lists = 0;
    for (const char* list : {"leaderboards", "achievements"}) {
      const auto it = j.find(list);
      if (it == j.end()) continue;
      if (!it->is_object()) return false;
      ++lists;
    }
    return lists > 0;
  });
  if (!profile) return;
  const nlohmann::json boards = profile->value("leaderboards", nlohmann::json::object());
  for (GameLeaderboard& board : leaderboards_) {
    const nlohmann::json entry = boards.is_object() ? boards.value(board.id, nlohmann::json::object())
                                                    : nlohmann::json::object();
    board.best = Field<int64_t>(entry, "best", 0, WHO);
    board.reports = Field(entry, "reports", 0, WHO);
  }
  const nlohmann::json achieved = profile->value("achievements", nlohmann::json::object());
  for (GameAchievement& a : achievements_) {
    const nlohmann::json entry = achieved.is_object() ? achieved.value(a.id, nlohmann::json::object())
                                                      : nlohmann::json::object();
    a.currentSteps = std::max(0, Field(entry, "steps", 0, WHO));
    a.completed = Field(entry, "completed", false, WHO);
  }
}

void GamesService::StoreProfile() const {
  if (profileFile_.empty()) return;
  nlohmann::json boards = nlohmann::json::object();
  for (const GameLeaderboard& b : leaderboards_) boards[b.id] = {{"best", b.best}, {"reports", b.reports}};
  nlohmann::json achieved = nlohmann::json::object();
  for (const GameAchievement& a : achievements_) achieved[a.id] = {{"steps", a.currentSteps}, {"completed", a.completed}};
  WriteJsonFile(profileFile_, {{"player", player_}, {"leaderboards", boards}, {"achievements", achieved}}, WHO);
}

void GamesService::Answer(Done done, bool success) const {
  if (done) engine::MainThread::Post([done = std::move(done), success] { done(success); });
}

void GamesService::Authenticate(Done done) {
  Activate();
  signedIn_ = scriptedSignIn_.value_or(signInSucceeds_);
  engine::Log::Info(std::string("[GamesService] sign-in of ") + player_ + (signedIn_ ? " succeeded" : " failed"));
  Answer(std::move(done), signedIn_);
}

void GamesService::LoadAchievements(std::function<void(std::vector<GameAchievement>)> done) {
  if (!done) return;
  std::vector<GameAchievement> list = signedIn_ ? achievements_ : std::vector<GameAchievement>{};
  engine::MainThread::Post([done = std::move(done), list = std::move(list)]() mutable { done(std::move(list)); });
}

void GamesService::ReportScore(int64_t score, const std::string& leaderboardId, Done done) {
  auto* it = const_cast<GameLeaderboard*>(FindLeaderboard(leaderboardId));
  const bool ok = signedIn_ && it;
  if (ok) {
    it->best = std::max(it->best, score);
    ++it->reports;
    StoreProfile();
  }
  Answer(std::move(done), ok);
}

void GamesService::ReportProgress(const std::string& achievementId, double progress, Done done) {
  GameAchievement* a = Achievement(achievementId);
  const bool ok = signedIn_ && a;
  if (ok && progress >= FULL_PROGRESS && !a->completed) {
    a->completed = true;
    if (a->totalSteps > 0) a->currentSteps = a->totalSteps;
    StoreProfile();
  }
  Answer(std::move(done), ok);
}

void GamesService::IncrementAchievement(const std::string& achievementId, int steps, Done done) {
  GameAchievement* a = Achievement(achievementId);
  const bool ok = signedIn_ && a && a->totalSteps > 0 && steps > 0;
  if (ok && !a->completed) {
    a->currentSteps = std::min(a->totalSteps, a->currentSteps + steps);
    a->completed = a->currentSteps >= a->totalSteps;
    StoreProfile();
  }
  Answer(std::move(done), ok);
}

void GamesService::ShowLeaderboardUI() {
  std::vector<std::string> lines;
  for (const GameLeaderboard& b : leaderboards_) {
    lines.push_back(NameOf("leaderboard", b.id, b.title) + ": " + std::to_string(b.best) + " (" +
                    std::to_string(b.reports) + ")");
  }
  GamesServiceScreen::Show(ServiceTexts::Instance().Text("games.leaderboards", LEADERBOARDS_TITLE), lines);
}

void GamesService::ShowAchievementsUI() {
  std::vector<std::string> lines;
  for (const GameAchievement& a : achievements_) {
    std::string line = (a.completed ? "[x] " : "[ ] ") + NameOf("achievement", a.id, a.title);
    if (a.totalSteps > 0) line += " " + std::to_string(a.currentSteps) + "/" + std::to_string(a.totalSteps);
    lines.push_back(line);
  }
  GamesServiceScreen::Show(ServiceTexts::Instance().Text("games.achievements", ACHIEVEMENTS_TITLE), lines);
}

const GameLeaderboard* GamesService::FindLeaderboard(const std::string& id) const {
  for (const GameLeaderboard& b : leaderboards_) {
    if (b.id == id) return &b;
  }
  return nullptr;
}

const GameAchievement* GamesService::FindAchievement(const std::string& id) const {
  for (const GameAchievement& a : achievements_) {
    if (a.id == id) return &a;
  }
  return nullptr;
}

GameAchievement* GamesService::Achievement(const std::string& id) {
  return const_cast<GameAchievement*>(FindAchievement(id));
}

}  // namespace services
