// The rate prompt end to end: the kit starts with the shipped configuration ("rate_pop=3"), a won
// game's third ask since install shows the game's rate dialog, a star stores the rating and the
// next game is dealt.
#include "e2e/e2e_fixture.h"

#include "app/screens/ui_game_complete.h"
#include "app/screens/ui_home.h"
#include "app/screens/ui_rate.h"
#include "core/save/game_save_helper.h"
#include "engine/ui/button.h"
#include "kit/rate/rate_controller.h"

namespace e2e {
namespace {

constexpr double HOME_AT = 2.8;    // the loading overlay has shown the home screen
constexpr double WIN_AT = 6.0;     // the kit's configuration is ready by then
constexpr double RESULT_AT = 9.0;  // the result dialog has come in
constexpr double RATE_OPEN = 0.8;  // the rate dialog has opened
constexpr double LIT_SHOT = 0.1;   // within the lit stars' pause
constexpr double DEALT_AFTER = 3.0;
constexpr int TAPPED_STAR = 3;     // the fourth star

TEST_F(E2eTest, AWonGameThatMakesTheRatePromptDueShowsTheRateDialogAndAStarRatesAndGoesOn) {
  const fs::path data = Dir("data");
  {
    GameHarness prepare(data);
    prepare.Start();
    prepare.Run(HOME_AT);
    prepare.NewGame();
    prepare.ArrangeNearWin();
    // two asks since install already: this win's ask is the third
    engine::Prefs::Instance().SetString(kit::RateController::SAVE_KEY, R"({"askedRateTime":2,"isRated":false})");
  }  // stopping saves

  auto twin = Twin(data);
  twin->Run(HOME_AT);
  Script script;
  script.Tap(HOME_AT, Where(twin->ui().GetUIView<app::UIHome>()->continueBtn->node()));
  twin->TapNode(twin->ui().GetUIView<app::UIHome>()->continueBtn->node());
  const core::Card& ace = *twin->StackAt(1).GetTopCard();
  script.Drag(WIN_AT, GameHarness::GrabPoint(ace), GameHarness::DropPoint(ace, twin->StackAt(0)));
  twin->PlayWinningMove();
  ASSERT_TRUE(twin->WaitIdle());
  twin->Run(1.0);
  script.Tap(RESULT_AT, Where(twin->ui().GetUIView<app::UIGameComplete>()->newGameButton->node()));
  app::UIRate::Show(nullptr);
  twin->Run(RATE_OPEN);
  const app::UIRate* rate = twin->ui().GetUIView<app::UIRate>();
  const engine::Vec2 star = Where(rate->stars[TAPPED_STAR]->node());
  const engine::Vec2 unlit = Where(rate->stars[TAPPED_STAR + 1]->node());
  twin.reset();

  const double starAt = RESULT_AT + RATE_OPEN;
  script.Tap(starAt, star);
  const fs::path lit = root_ / "lit.png";
  script.Shot(starAt + LIT_SHOT, lit);

  const RunResult run = Spider(data, script, starAt + DEALT_AFTER);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const auto record = StoredJson(data, kit::RateController::SAVE_KEY);
  EXPECT_EQ(record, nlohmann::json::parse(R"({"askedRateTime":3,"isRated":true})")) << run.output;
  // the game went on: a new deal is being played
  EXPECT_EQ(Stored(data).GetInt(core::GameSaveHelper::KEY_STATE), int(core::GameState::Playing));
  EXPECT_EQ(StoredJson(data, "Player_Statistics")["1"]["gameWin"], 1);
  // the rate dialog shows the tapped star lit, the one after it not
  const auto on = Pixel(lit, int(star.x), int(star.y));
  const auto off = Pixel(lit, int(unlit.x), int(unlit.y));
  ASSERT_TRUE(on && off);
  // gold against pale grey: the lit star has far less blue
  EXPECT_GT(int(off->b) - int(on->b), 60) << "lit " << int(on->b) << " unlit " << int(off->b);
}

}  // namespace
}  // namespace e2e
