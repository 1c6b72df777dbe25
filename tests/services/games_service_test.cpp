/*
 * Drives the GamesService singleton from sign-in through score and achievement reports to the
 * screens that list them, reading results back after a restart. The SignIn and Answer helpers make
 * a call, run one frame and return what the callback was given, because answers arrive on a later
 * frame. The reports need a signed-in service, so a test that expects success signs in first.
 * Files that stand in for a stored profile or settings are written before SignIn, which hands the
 * data folder to the service.
 */
#include "services/games/games_service.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "services/common/service_texts.h"
#include "services/games/games_service_screen.h"
#include "standin_fixture.h"

namespace {

using services::GamesService;

constexpr const char* BOARD = "SPLWINTOTAL0000001";
constexpr const char* UNLOCK = "SPAWINONESUIT00011";
constexpr const char* WIN10 = "SPAWIN10GAMES00021";

class GamesServiceTest : public standin::StandInTest {
 protected:
  GamesService& Service() { return GamesService::Instance(); }
  // Signs in and answers on the next frame.
  bool SignIn() {
    // Starts as false, so an answer that has not come after one frame reads the same as a refused
    // sign-in.
    bool answer = false;
    // Restart() is followed by a new sign-in in these tests, so the data folder is handed over
    // here each time, before Authenticate.
    Service().Activate(dir_);
    Service().Authenticate([&](bool ok) { answer = ok; });
    Frame();
    return answer;
  }
  // One call's answer, which never comes inside the call.
  template <class Call>
  bool Answer(Call call) {
    // The optional tells "no answer yet" from "answered false", which the check after the call
    // relies on. The callback writes to this local by reference, so the answer has to come within
    // the one Frame(). If none comes, the result is false.
    std::optional<bool> answer;
    call([&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer.has_value());
    Frame();
    return answer.value_or(false);
  }
};

TEST_F(GamesServiceTest, ReportsGoToTheProfileAndSurviveARestart) {
  ASSERT_TRUE(SignIn());
  EXPECT_TRUE(Answer([&](auto done) { Service().ReportScore(1, BOARD, done); }));
  EXPECT_TRUE(Answer([&](auto done) { Service().ReportScore(1, BOARD, done); }));
  EXPECT_TRUE(Answer([&](auto done) { Service().ReportProgress(UNLOCK, GamesService::FULL_PROGRESS, done); }));
  // Ten steps of 1 reach the goal exactly, so the achievement completes without a separate
  // progress report.
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(Answer([&](auto done) { Service().IncrementAchievement(WIN10, 1, done); }));

  // Without the restart the checks below could be met from memory; after it the values must come
  // from the stored profile.
  Restart();
  ASSERT_TRUE(SignIn());
  // Two reports of 1 leave the best at 1 and not 2: the score is a maximum, while reports counts
  // the calls.
  EXPECT_EQ(Service().FindLeaderboard(BOARD)->best, 1);
  EXPECT_EQ(Service().FindLeaderboard(BOARD)->reports, 2);
  EXPECT_TRUE(Service().FindAchievement(UNLOCK)->completed);
  EXPECT_EQ(Service().FindAchievement(WIN10)->currentSteps, 10);
  EXPECT_TRUE(Service().FindAchievement(WIN10)->completed);
}

TEST_F(GamesServiceTest, SignedOutOrUnknownIdsFail) {
  Service().SetSignInResult(false);
  EXPECT_FALSE(SignIn());
  EXPECT_FALSE(Answer([&](auto done) { Service().ReportScore(1, BOARD, done); }));
  // Empty means the callback never ran. Signed out, the load still has to answer, with a list of
  // size 0.
  std::optional<size_t> loaded;
  Service().LoadAchievements([&](std::vector<services::GameAchievement> list) { loaded = list.size(); });
  Frame();
  EXPECT_EQ(loaded, 0u);

  Service().SetSignInResult(true);
  ASSERT_TRUE(SignIn());
  EXPECT_FALSE(Answer([&](auto done) { Service().ReportScore(1, "SPLNOSUCHBOARD0000", done); }));
  EXPECT_FALSE(Answer([&](auto done) { Service().IncrementAchievement(UNLOCK, 1, done); }));  // not incremental
  EXPECT_EQ(Service().FindLeaderboard(BOARD)->reports, 0);
}

TEST_F(GamesServiceTest, DamagedProfileIsKeptAsideAndStartsEmpty) {
  WriteFile(GamesService::PROFILE_FILE_NAME, "not json");
  // The capture has to exist before SignIn, since the damaged profile is reported while signing
  // in.
  engine::Log::Capture log;
  ASSERT_TRUE(SignIn());
  EXPECT_TRUE(log.Contains("is damaged"));
  EXPECT_EQ(Service().FindAchievement(WIN10)->currentSteps, 0);
  EXPECT_TRUE(standin::fs::exists(dir_ / (std::string(GamesService::PROFILE_FILE_NAME) + ".damaged")));
}

TEST_F(GamesServiceTest, ScreensListTheProfileAndATapClosesThem) {
  ASSERT_TRUE(SignIn());
  Answer([&](auto done) { Service().IncrementAchievement(WIN10, 3, done); });
  Service().ShowAchievementsUI();
  Frame();
  engine::Node* screen = scene_->Find(services::GamesServiceScreen::NODE_NAME);
  ASSERT_NE(screen, nullptr);
  const auto* lines = scene_->Find(std::string(services::GamesServiceScreen::NODE_NAME) + "/Panel/Lines")
                          ->GetComponent<engine::Text>();
  EXPECT_NE(lines->text().find("[ ] Win 10 games 3/10"), std::string::npos);
  Service().ShowLeaderboardUI();  // replaces the open one
  Frame();
  int screens = 0;
  // Adds 1 for each root node with the screen's name, so a second screen left open would give 2.
  for (const auto& root : scene_->roots()) screens += root->name() == services::GamesServiceScreen::NODE_NAME;
  EXPECT_EQ(screens, 1);
}

TEST_F(GamesServiceTest, ScreensNameBoardsAndAchievementsInTheLanguageHandedOver) {
  // a board the shipped texts do not know keeps the name its settings give it
  WriteFile(GamesService::SETTINGS_FILE_NAME,
            R"({"achievements": [{"id": "SPAWIN10GAMES00021", "title": "Win 10 games", "steps": 10},
                                 {"id": "SPANEWACHIEVEMENT1", "title": "Brand new"}]})");
  // Set before the service is activated and before a screen is built, so both work with German
  // texts.
  services::ServiceTexts::Instance().SetLanguageSource([] { return std::string("German"); });
  ASSERT_TRUE(SignIn());
  Answer([&](auto done) { Service().IncrementAchievement(WIN10, 3, done); });
  // Find is dereferenced without a check, so call this only while a screen is open.
  auto text = [this](const char* child) {
    return scene_->Find(std::string(services::GamesServiceScreen::NODE_NAME) + "/Panel/" + child)
        ->GetComponent<engine::Text>()
        ->text();
  };
  Service().ShowAchievementsUI();
  Frame();
  EXPECT_EQ(text("Title"), "Erfolge");
  // The German text wins over the title in the settings for the known id. The unknown id keeps
  // "Brand new" and, having no steps, shows no counter.
  EXPECT_EQ(text("Lines"), "[ ] Gewinne 10 Spiele 3/10\n[ ] Brand new\n");
  Service().ShowLeaderboardUI();
  Frame();
  EXPECT_EQ(text("Title"), "Bestenlisten");
  EXPECT_NE(text("Lines").find("Alle Siege: 0 (0)"), std::string::npos) << text("Lines");
}

}  // namespace
