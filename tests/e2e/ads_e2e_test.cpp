// Ads end to end with the shipped configuration: the test network's banner after start-up, an
// interstitial at a new deal that the player closes, and the self-promotion quit dialog on the
// back key once the built-in campaign is ready; its exit saves the game and ends the program.
#include "e2e/e2e_fixture.h"

#include "app/glue/game_ad_helper.h"
#include "app/screens/ui_home.h"
#include "core/save/game_save_helper.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "kit/dialogs/pell_float_dialog.h"
#include "kit/selfad/self_ad_quit_dialog.h"
#include "services/mediation/mediation_view.h"

namespace e2e {
namespace {

constexpr double HOME_AT = 2.8;
constexpr double BANNER_SHOWN = 7.0;  // kit at 2 s, configuration, consent, network start, banner fill
constexpr double NEW_DEAL = 7.5;
constexpr double AD_UP = 8.5;
constexpr double AD_CLOSED = 9.0;
constexpr double BACK_KEY = 10.5;
constexpr double QUIT_UP = 11.5;
constexpr double EXIT_AT = 12.0;
constexpr double RUN_SECONDS = 14.0;

// The test network draws in canvas units of the 720-wide reference; the window is that wide.
constexpr float SCALE = float(flowtest::SCREEN_W) / 720.f;

engine::Vec2 FullscreenAdClose() {
  using services::MediationView;
  const float inset = (MediationView::CLOSE_MARGIN + MediationView::CLOSE_SIZE / 2) * SCALE;
  return {float(flowtest::SCREEN_W) - inset, inset};
}

// A point of the banner's creative, clear of its label.
engine::Vec2 BannerCreative() {
  return {60.f * SCALE, float(flowtest::SCREEN_H) - services::MediationView::BANNER_HEIGHT * SCALE / 4};
}

bool IsCreativeBlue(const SDL_Color& c) { return c.b > 150 && c.b > c.r + 80 && c.g < 160; }

class AdsE2eTest : public E2eTest {
 protected:
  // Where the home screen's new-game button and the self-promotion quit dialog's exit button
  // are drawn, from a twin of the scene.
  void Plan(engine::Vec2& newGame, engine::Vec2& quitExit) {
    auto twin = Twin({});
    twin->Run(HOME_AT);
    newGame = Where(twin->ui().GetUIView<app::UIHome>()->startBtn->node());
    engine::Node* canvas = engine::Scene::Current()->Find(app::GameAdHelper::AD_CANVAS);
    ASSERT_NE(canvas, nullptr);
    auto* dialog = kit::PellFloatDialog::Create<kit::SelfAdQuitDialog>(canvas, kit::SelfAdQuitDialog::TEMPLATE_NAME);
    ASSERT_NE(dialog, nullptr);
    dialog->ShowQuitDialog();
    twin->Run(1.0);
    ASSERT_TRUE(dialog->uiExitBtn);
    quitExit = Where(dialog->uiExitBtn->node());
  }
};

TEST_F(AdsE2eTest, TheBannerShowsANewDealsInterstitialClosesAndTheBackKeyOpensTheSelfPromotionQuit) {
  engine::Vec2 newGame, quitExit;
  Plan(newGame, quitExit);

  Script script;
  const fs::path banner = root_ / "banner.png", ad = root_ / "ad.png", closed = root_ / "closed.png",
                 quit = root_ / "quit.png", gone = root_ / "gone.png";
  script.Shot(BANNER_SHOWN, banner);
  script.Tap(NEW_DEAL, newGame);
  script.Shot(AD_UP, ad);
  script.Tap(AD_CLOSED, FullscreenAdClose());
  script.Shot(AD_CLOSED + 0.5, closed);
  script.Back(BACK_KEY);
  script.Shot(QUIT_UP, quit);
  script.Tap(EXIT_AT, quitExit);
  script.Shot(EXIT_AT + 0.5, gone);
  const fs::path data = Dir("data", /*ads=*/true);
  const RunResult run = Spider(data, script, RUN_SECONDS);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  size_t at = 0;
  for (std::string_view step : {"Init...AdSdk, AdItems Ready. mediation count:1", "FireEvent:maxm,event:banner_loaded",
                                "Refresh banner!", "FireEvent:maxm,event:interstitial_loaded",
                                "FireEvent:maxm,event:interstitial_opened", "FireEvent:maxm,event:interstitial_closed"}) {
    const size_t found = run.output.find(step, at);
    ASSERT_NE(found, std::string::npos) << step << " (in order)\n" << run.output.substr(0, 30000);
    at = found;
  }
  const auto strip = Pixel(banner, int(BannerCreative().x), int(BannerCreative().y));
  ASSERT_TRUE(strip);
  EXPECT_TRUE(IsCreativeBlue(*strip)) << int(strip->r) << "," << int(strip->g) << "," << int(strip->b);
}

}  // namespace
}  // namespace e2e
