// The outside services' own screens and the interstitial pacing, on the real game scene with
// the shipped configuration: a full-screen service screen holds the back key while it is up,
// and the shipped count pacing shows an interstitial at every second new game, whichever door
// the player takes to it.
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/screen_fixture.h"
#include "app/screens/ui_daily.h"
#include "app/screens/ui_daily_parts.h"
#include "app/screens/ui_home.h"
#include "app/screens/ui_option.h"
#include "app/screens/ui_start_game_box.h"
#include "engine/scene/scene.h"
#include "engine/screen/screen.h"
#include "kit/dialogs/pell_quit_window.h"
#include "kit/selfad/self_ad_quit_dialog.h"
#include "kit/startup/ad_logic_manager.h"
#include "services/consent/consent_information.h"
#include "services/games/games_service_screen.h"
#include "services/mediation/mediation_network.h"

namespace flowtest {
namespace {

constexpr const char* INTERSTITIAL_UNIT = "demo-unit-inter-0002";  // the shipped "maxm_ids"
constexpr double ADS_READY_WITHIN = 20.0;

class ServicesOverTheGameTest : public ScreenTest {
 protected:
  // A new run over the data folder whose configuration replaces some shipped values.
  void Relaunch(const nlohmann::json& values) {
    std::ifstream in(fs::path(SPIDER_ASSETS_DIR) / "Services" / "remote_settings.json");
    nlohmann::json settings = nlohmann::json::parse(in);
    for (const auto& [key, value] : values.items()) settings["values"][key] = value;
    std::ofstream(dataDir() / "remote_settings.json") << settings.dump();
    harness->Start();
    harness->Run(HOME_SHOWN_AFTER);
  }
  engine::Node* Find(std::string_view path) const { return harness->scene().Find(std::string(path)); }
  // Steps until the condition holds; false after `limit` seconds.
  bool RunUntil(const std::function<bool()>& done, double limit) {
    for (double t = 0; t < limit; t += FRAME) {
      if (done()) return true;
      harness->Frame();
    }
    return done();
  }
  app::UIHome* Home() const { return harness->ui().GetUIView<app::UIHome>(); }
};

TEST_F(ServicesOverTheGameTest, TheConsentFormKeepsTheBackKeyFromTheHomeScreenBeneath) {
  Relaunch({{"show_cmp", true}});
  ASSERT_TRUE(RunUntil([&] { return Find(services::ConsentForm::NODE_NAME) != nullptr; }, 10.0));
  ASSERT_TRUE(Home()->isShown);
  harness->BackKey();
  harness->Run(0.5);
  EXPECT_TRUE(Home()->isShown);
  EXPECT_NE(Find(services::ConsentForm::NODE_NAME), nullptr);  // the form is not closed by it either
  Tap(*Find(std::string(services::ConsentForm::NODE_NAME) + "/Panel/Main/ConsentButton"));
  harness->Run(0.5);
  EXPECT_EQ(Find(services::ConsentForm::NODE_NAME), nullptr);
  EXPECT_TRUE(Home()->isShown);
  // once it is gone the key is the game's again
  harness->BackKey();
  harness->Run(0.5);
  EXPECT_FALSE(Home()->isShown);
}

// The order of the back key is that of what is up, not of what opened last: a kit dialog opened
// over the form waits under it, and the home screen under both.
TEST_F(ServicesOverTheGameTest, AKitDialogOpenedOverTheConsentFormWaitsUnderItForTheBackKey) {
  Relaunch({{"show_cmp", true}});
  ASSERT_TRUE(RunUntil([&] { return Find(services::ConsentForm::NODE_NAME) != nullptr; }, 10.0));
  kit::AdLogicManager& kitStart = kit::AdLogicManager::Instance();
  kitStart.ShowQuit();
  harness->Frame();
  auto quitUp = [&] {
    const kit::PellView* a = kitStart.quitAdDialog();
    const kit::PellView* w = kitStart.quitWindow();
    return (a && a->IsShow()) || (w && w->IsShow());
  };
  ASSERT_TRUE(quitUp());
  harness->BackKey();
  harness->Run(0.5);
  EXPECT_NE(Find(services::ConsentForm::NODE_NAME), nullptr);
  EXPECT_TRUE(quitUp()) << "the form above it kept the key";
  Tap(*Find(std::string(services::ConsentForm::NODE_NAME) + "/Panel/Main/ConsentButton"));
  harness->Run(0.5);
  ASSERT_EQ(Find(services::ConsentForm::NODE_NAME), nullptr);
  harness->BackKey();
  harness->Run(0.5);
  EXPECT_FALSE(quitUp());
  EXPECT_TRUE(Home()->isShown) << "one press, one close";
  harness->BackKey();
  harness->Run(0.5);
  EXPECT_FALSE(Home()->isShown);
}

TEST_F(ServicesOverTheGameTest, TheBackKeyClosesAGamesServiceScreenAndNotTheOptionsBeneath) {
  harness->ui().Close<app::UIHome>();
  app::UIOption* options = Open<app::UIOption>();
  for (auto button : {options->leaderboardButton, options->achementButton}) {
    Tap(button);
    ASSERT_NE(Find(services::GamesServiceScreen::NODE_NAME), nullptr);
    harness->BackKey();
    harness->Run(0.5);
    EXPECT_EQ(Find(services::GamesServiceScreen::NODE_NAME), nullptr);
    EXPECT_TRUE(options->isShown);
  }
  harness->BackKey();
  harness->Run(0.5);
  EXPECT_FALSE(options->isShown);
}

// The kit hides the banner at a turn and asks for one 2 s later; the network's loaded unit
// answers at once, so the banner is back in about 2.5 s, not at the network's next refresh.
TEST_F(ServicesOverTheGameTest, TheBannerIsBackSoonAfterATurnToLandscapeAndBack) {
  services::MediationNetwork& network = services::MediationNetwork::Instance();
  auto bannerUp = [&] { return network.bannerNode() != nullptr; };
  harness->ui().Close<app::UIHome>();
  ASSERT_TRUE(RunUntil(bannerUp, ADS_READY_WITHIN));
  constexpr int AUTO = 2;
  app::SettingManager::Instance().SetScreenOrientation(AUTO);
  harness->bus().PostMessageData(core::MsgType::UI_Setting_Orientation_Changed, AUTO);
  engine::Screen::Instance().SetDeviceOrientation(engine::DeviceOrientation::LandscapeLeft);
  harness->Run(3.0);
  engine::Screen::Instance().SetDeviceOrientation(engine::DeviceOrientation::Portrait);
  harness->Run(0.5);
  EXPECT_FALSE(bannerUp());
  const double turnedBack = harness->scene().clock().time();
  ASSERT_TRUE(RunUntil(bannerUp, 30.0));
  EXPECT_LT(harness->scene().clock().time() - turnedBack, 3.0);
}

// Only the test network fills interstitials here (the built-in campaign's share is 0), so every
// interstitial shown is the network's.
TEST_F(ServicesOverTheGameTest, TheShippedPacingShowsAnInterstitialAtEverySecondNewGame) {
  Relaunch({{"full_opts", "maxm_f=10;own_f=0"}});
  services::MediationNetwork& network = services::MediationNetwork::Instance();
  auto ready = [&] { return network.IsInterstitialReady(INTERSTITIAL_UNIT); };
  // the player's doors to a new deal
  auto fromHome = [&] {
    harness->ui().Show<app::UIHome>();
    harness->Run(0.4);
    Tap(Home()->startBtn);
  };
  auto fromStartBox = [&](bool replay) {
    auto* box = Open<app::UIStartGameBox>();
    Tap(replay ? box->replayButton : box->newGameButton);
  };
  auto fromCalendar = [&] {
    auto* daily = Open<app::UIDaily>();
    Tap(daily->dayItems[5]->node());
    Tap(daily->playButton);
  };
  const std::vector<std::function<void()>> doors = {
      fromHome, [&] { fromStartBox(false); }, [&] { fromStartBox(true); }, fromCalendar,
      [&] { fromStartBox(false); }, fromCalendar};

  fromHome();  // a first new game before the ads have loaded counts as one
  ASSERT_TRUE(harness->WaitIdle());
  EXPECT_FALSE(network.IsFullscreenUp());
  ASSERT_TRUE(RunUntil(ready, ADS_READY_WITHIN));
  std::vector<bool> shown;
  for (const auto& door : doors) {
    door();
    harness->Run(0.5);
    shown.push_back(network.IsFullscreenUp());
    if (network.IsFullscreenUp()) network.CloseFullscreen();
    ASSERT_TRUE(harness->WaitIdle());
    ASSERT_TRUE(RunUntil(ready, ADS_READY_WITHIN)) << "the next interstitial never loaded";
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, true, false}));
  EXPECT_EQ(network.StateOf(INTERSTITIAL_UNIT)->shows, 3);
}

}  // namespace
}  // namespace flowtest
