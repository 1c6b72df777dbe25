// The kit in the running game: a fresh data folder goes through the whole start-up order; the
// consent form asks on the first run when the configuration wants it and its answer is kept;
// a won game reaches both analytics files and the games service's local profile.
#include "e2e/e2e_fixture.h"

#include "app/glue/game_services_key.h"
#include "engine/ui/button.h"
#include "services/consent/consent_form_view.h"
#include "services/consent/consent_information.h"
#include "services/games/games_service.h"
#include "services/notifications/local_notifications.h"

namespace e2e {
namespace {

constexpr double HOME_AT = 2.8;
constexpr double FORM_SHOWN = 5.5;  // kit at 2 s, then the check, the configuration and the consent update
constexpr double RUN_SECONDS = 8.0;

// Where the form's consent button is drawn, in window pixels: the canvas matches the width of
// the 720-unit reference.
engine::Vec2 ConsentButton() {
  constexpr float REFERENCE_WIDTH = 720.f;
  const float scale = float(flowtest::SCREEN_W) / REFERENCE_WIDTH;
  const float m = services::ConsentFormView::MARGIN, h = services::ConsentFormView::BUTTON_HEIGHT;
  return {flowtest::SCREEN_W / 2.f, float(flowtest::SCREEN_H) - (2 * m + h + h / 2) * scale};
}

TEST_F(E2eTest, AFreshStartGoesThroughTheKitsOrderAndTheConsentAnswerIsKept) {
  const fs::path data = Dir("data", /*ads=*/true);
  Configure(data, {{"show_cmp", true}});
  Script script;
  const fs::path form = root_ / "form.png";
  script.Shot(FORM_SHOWN, form);
  script.Tap(FORM_SHOWN + 0.2, ConsentButton());
  const RunResult first = Spider(data, script, RUN_SECONDS);
  ASSERT_EQ(first.exitCode, 0) << first.output;

  size_t at = 0;
  for (std::string_view step : {"InitSetting...", "InitExceptAd...", "Init...CheckAndFixDependenciesAsync...",
                                "Init...CloudReady:True", "Init...InitAnalytics...", "Init...InitRemoteConfig...",
                                "Init...OnAdConfigReady ", "Init...CheckConsentInformation Start",
                                "[Consent] the consent form is shown", "[Consent] the consent form was answered",
                                "Init...CheckConsentInformation ByRemoteConfig result:3", "Init...AdSdk...",
                                "Init...NotificationManager...", "Init...NotificationManager Ready",
                                "[Notifications] notification 1 scheduled"}) {
    const size_t found = first.output.find(step, at);
    ASSERT_NE(found, std::string::npos) << step << " (in order)\n" << first.output.substr(0, 20000);
    at = found;
  }
  // the form covered the table with its dark backdrop
  const auto middle = Pixel(form, flowtest::SCREEN_W / 2, flowtest::SCREEN_H / 2);
  ASSERT_TRUE(middle);
  EXPECT_LT(middle->r, 60);
  EXPECT_EQ(Stored(data).GetString(services::ConsentInformation::PURPOSE_CONSENTS_KEY), "111");
  const auto schedule = nlohmann::json::parse(ReadText(data / services::LocalNotifications::FILE_NAME));
  const size_t scheduled = schedule["scheduled"].size();
  EXPECT_GT(scheduled, 0u);

  const RunResult second = Spider(data, Script{}, RUN_SECONDS);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_FALSE(second.Said("[Consent] the consent form is shown"));
  EXPECT_TRUE(second.Said("Init...CheckConsentInformation ByRemoteConfig result:3"));
  // this start's reminders replace the last start's
  EXPECT_EQ(nlohmann::json::parse(ReadText(data / services::LocalNotifications::FILE_NAME))["scheduled"].size(),
            scheduled);
}

TEST_F(E2eTest, AWonGameReachesBothAnalyticsFilesAndTheGamesServiceProfile) {
  Script script;
  const fs::path data = OneMoveFromWin(HOME_AT, HOME_AT + 3.0, script);
  const RunResult run = Spider(data, script, HOME_AT + 6.0);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  for (const char* file : {"play_events.jsonl", "cloud_analytics.jsonl"}) {
    EXPECT_NE(ReadText(data / "analytics" / file).find("Level_Complete"), std::string::npos) << file;
  }
  const auto profile = nlohmann::json::parse(ReadText(data / services::GamesService::PROFILE_FILE_NAME));
  using app::GameServicesKey;
  EXPECT_EQ(profile["leaderboards"][std::string(GameServicesKey::Leaderboard_WinOneSuit)]["reports"], 1);
  EXPECT_EQ(profile["leaderboards"][std::string(GameServicesKey::Leaderboard_WinTotal)]["reports"], 1);
  EXPECT_EQ(profile["achievements"][std::string(GameServicesKey::Achievement_WinOneSuit)]["completed"], true);
  EXPECT_EQ(profile["achievements"][std::string(GameServicesKey::Achievement_Win10)]["steps"], 1);
}

}  // namespace
}  // namespace e2e
