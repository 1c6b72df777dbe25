// Ads end to end with the shipped configuration: the test network's banner after start-up, an
// interstitial at a new deal that keeps the back key to itself and that the player closes, and
// the self-promotion quit dialog on the back key once the built-in campaign is ready; its exit
// saves the game and ends the program.
// The same banner and full-screen test ad are looked at in a window too.
#include "e2e/e2e_fixture.h"

#include "app/glue/game_ad_helper.h"
#include "app/screens/ui_home.h"
#include "core/save/game_save_helper.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "kit/dialogs/pell_float_dialog.h"
#include "kit/selfad/self_ad_quit_dialog.h"
#include "services/mediation/mediation_view.h"

namespace e2e {
namespace {

using services::MediationView;

constexpr double HOME_AT = 2.8;
constexpr double BANNER_SHOWN = 7.0;  // kit at 2 s, configuration, consent, network start, banner fill
constexpr double NEW_DEAL = 7.5;
constexpr double AD_UP = 8.5;
constexpr double AD_CLOSED = 9.0;
constexpr double SETTLED = 0.5;
constexpr double BACK_KEY = 10.5;
constexpr double QUIT_UP = 11.5;
constexpr double EXIT_AT = 12.0;
constexpr double RUN_SECONDS = 14.0;
constexpr float PICTURE_EDGE = 40.f;  // a point this far inside the campaign picture's left edge

// The test network draws in canvas units of the 720-wide reference; the window is that wide.
constexpr float SCALE = float(flowtest::SCREEN_W) / 720.f;

engine::Vec2 FullscreenAdClose() {
  const float inset = (MediationView::CLOSE_MARGIN + MediationView::CLOSE_SIZE / 2) * SCALE;
  return {float(flowtest::SCREEN_W) - inset, inset};
}

// Near the close button's top left corner, clear of its "X".
engine::Vec2 FullscreenAdCloseCorner() {
  constexpr float IN = 8.f;
  const float left = MediationView::CLOSE_MARGIN + MediationView::CLOSE_SIZE - IN;
  return {float(flowtest::SCREEN_W) - left * SCALE, (MediationView::CLOSE_MARGIN + IN) * SCALE};
}

// A point of the banner's creative, clear of its label.
engine::Vec2 BannerCreative() {
  return {60.f * SCALE, float(flowtest::SCREEN_H) - MediationView::BANNER_HEIGHT * SCALE / 4};
}

std::string Rgb(const SDL_Color& c) { return fmt::format("{},{},{} ", c.r, c.g, c.b); }
bool IsCreativeBlue(const SDL_Color& c) { return c.b > 150 && c.b > c.r + 80 && c.g < 160; }
bool IsCoverDark(const SDL_Color& c) { return c.r < 40 && c.g < 40 && c.b < 50; }
bool IsClosePale(const SDL_Color& c) { return c.r > 190 && c.g > 190 && c.b > 190; }
bool IsFelt(const SDL_Color& c) { return c.g > c.r + 30; }

class AdsE2eTest : public E2eTest {
 protected:
  static SDL_Color At(const fs::path& png, engine::Vec2 p) {
    const auto c = Pixel(png, int(p.x), int(p.y));
    EXPECT_TRUE(c) << png;
    return c.value_or(SDL_Color{0, 0, 0, 0});
  }

  // The shipped ads, paced to every new game (shipped: every second), so that the first deal has one.
  fs::path EveryNewGameAds() {
    const fs::path data = Dir("data", /*ads=*/true);
    Configure(data, {{"full_opts_extra", "video_menu=10;delay=0;times=1;cd=60;full_mode=0"}});
    return data;
  }

  struct Places {
    engine::Vec2 newGame, quitExit, quitPicture;
  };
  // Where the home screen's new-game button and the self-promotion quit dialog's parts are
  // drawn, from a twin of the scene.
  Places Plan() {
    Places p;
    auto twin = Twin({});
    twin->Run(HOME_AT);
    p.newGame = Where(twin->ui().GetUIView<app::UIHome>()->startBtn->node());
    engine::Node* canvas = engine::Scene::Current()->Find(app::GameAdHelper::AD_CANVAS);
    auto* dialog = canvas ? kit::PellFloatDialog::Create<kit::SelfAdQuitDialog>(
                                canvas, kit::SelfAdQuitDialog::TEMPLATE_NAME)
                          : nullptr;
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return p;
    dialog->ShowQuitDialog();
    twin->Run(1.0);
    EXPECT_TRUE(dialog->uiExitBtn && dialog->uiAdImage);
    if (dialog->uiExitBtn) p.quitExit = Where(dialog->uiExitBtn->node());
    if (dialog->uiAdImage) {
      const engine::Node& picture = dialog->uiAdImage->node();
      p.quitPicture = Where(picture);
      p.quitPicture.x = picture.worldRect().xMin() + PICTURE_EDGE * SCALE;
    }
    return p;
  }
};

TEST_F(AdsE2eTest, TheBannerShowsANewDealsInterstitialClosesAndTheBackKeyOpensTheSelfPromotionQuit) {
  const Places places = Plan();
  Script script;
  const fs::path banner = root_ / "banner.png", ad = root_ / "ad.png", closed = root_ / "closed.png",
                 quit = root_ / "quit.png", gone = root_ / "gone.png";
  script.Shot(BANNER_SHOWN, banner);
  script.Tap(NEW_DEAL, places.newGame);
  script.Shot(AD_UP, ad);
  script.Back(AD_UP + SETTLED / 2);  // the ad's, not the game's: no quit dialog over it
  script.Tap(AD_CLOSED, FullscreenAdClose());
  script.Shot(AD_CLOSED + SETTLED, closed);
  script.Back(BACK_KEY);
  script.Shot(QUIT_UP, quit);
  script.Tap(EXIT_AT, places.quitExit);
  script.Shot(EXIT_AT + SETTLED, gone);
  const fs::path data = EveryNewGameAds();
  const RunResult run = Spider(data, script, RUN_SECONDS);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  // The shipped kit settings keep the ad facade's debug lines out of the log, so the ad events
  // are followed in the analytics file. With this seed the draw between the campaign (5) and
  // the test network (10) picks the network; a new request after the show is its reload on close.
  auto inOrder = [](const std::string& text, const std::vector<std::string>& steps) {
    size_t at = 0;
    for (const std::string& step : steps) {
      const size_t found = text.find(step, at);
      EXPECT_NE(found, std::string::npos) << step << " (in order)\n" << text.substr(0, 30000);
      if (found == std::string::npos) return;
      at = found;
    }
  };
  inOrder(run.output, {"Init...AdSdk, AdItems Ready. mediation count:1", "Runner: screenshot " + ad.string(),
                       "Runner: screenshot " + quit.string()});
  inOrder(ReadText(data / "analytics" / "play_events.jsonl"),
          {"ADBanner:Loaded:maxm", "ADBanner:Open:maxm", "ADInterstitial:Loaded:maxm", "Level_Start",
           "ADInterstitial:Open:maxm", "ADInterstitial:Request:maxm"});
  // the banner at the bottom of the home screen, then over nothing but the full-screen ad, then
  // under the new deal
  const SDL_Color strip = At(banner, BannerCreative());
  EXPECT_TRUE(IsCreativeBlue(strip)) << Rgb(strip);
  const SDL_Color cover = At(ad, {flowtest::SCREEN_W / 2.f, flowtest::SCREEN_H * 0.75f});
  const SDL_Color coveredBanner = At(ad, BannerCreative());
  const SDL_Color close = At(ad, FullscreenAdCloseCorner());
  EXPECT_TRUE(IsCoverDark(cover) && IsCoverDark(coveredBanner)) << Rgb(cover) << Rgb(coveredBanner);
  EXPECT_TRUE(IsClosePale(close)) << Rgb(close);
  const SDL_Color table = At(closed, {flowtest::SCREEN_W / 2.f, flowtest::SCREEN_H / 2.f});
  const SDL_Color again = At(closed, BannerCreative());
  EXPECT_TRUE(IsFelt(table)) << Rgb(table);
  EXPECT_TRUE(IsCreativeBlue(again)) << Rgb(again);
  // the quit dialog shows the campaign's picture (teal), not the bare white panel
  const SDL_Color picture = At(quit, places.quitPicture);
  EXPECT_TRUE(picture.g > picture.r + 50 && picture.b > picture.r + 50) << Rgb(picture);
  // its exit saved the new deal and ended the program
  EXPECT_FALSE(fs::exists(gone));
  EXPECT_TRUE(run.Said("Runner: the run ended before script line"));
  EXPECT_EQ(Stored(data).GetInt(core::GameSaveHelper::KEY_STATE), int(core::GameState::Playing));
}

TEST_F(AdsE2eTest, WithARelativeDataFolderTheQuitDialogStillShowsTheCampaignPicture) {
  const Places places = Plan();
  Script script;
  const fs::path quit = root_ / "quit.png";
  script.Back(BACK_KEY - SETTLED);  // closes the home screen
  script.Back(BACK_KEY);
  script.Shot(QUIT_UP, quit);
  Dir("data", /*ads=*/true);
  // started in the folder above it, as a player types "spider --data-dir data"
  const fs::path here = fs::current_path();
  fs::current_path(root_);
  const RunResult run = Spider("data", script, QUIT_UP + SETTLED);
  fs::current_path(here);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const SDL_Color picture = At(quit, places.quitPicture);
  EXPECT_TRUE(picture.g > picture.r + 50 && picture.b > picture.r + 50) << Rgb(picture);
}

TEST_F(AdsE2eTest, AWindowShowsTheBannerAndTheFullScreenTestAd) {
  const Places places = Plan();
  Script script;
  const fs::path banner = root_ / "banner.png", ad = root_ / "ad.png";
  script.Shot(BANNER_SHOWN, banner);
  script.Tap(NEW_DEAL, places.newGame);
  script.Shot(AD_UP, ad);
  const fs::path data = EveryNewGameAds();
  const RunResult run = Spider(data, script, AD_UP + SETTLED, SEED, /*headless=*/false);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_TRUE(run.Said("Runner: screenshot " + ad.string())) << run.output;

  const SDL_Color strip = At(banner, BannerCreative());
  EXPECT_TRUE(IsCreativeBlue(strip)) << Rgb(strip);
  const SDL_Color cover = At(ad, {flowtest::SCREEN_W / 2.f, flowtest::SCREEN_H * 0.75f});
  const SDL_Color close = At(ad, FullscreenAdCloseCorner());
  EXPECT_TRUE(IsCoverDark(cover)) << Rgb(cover) << "\n" << run.output.substr(0, 30000);
  EXPECT_TRUE(IsClosePale(close)) << Rgb(close);
}

}  // namespace
}  // namespace e2e
