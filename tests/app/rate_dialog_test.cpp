// The rate dialog on the real game scene: stars, the close button and the back key, the rating
// stored through the kit, and the won game's close callback starting the next game once.
#include "app/flow_fixture.h"
#include "app/screens/ui_game_complete.h"
#include "app/screens/ui_home.h"
#include "app/screens/ui_rate.h"
#include "core/bus/msg_type.h"
#include "engine/ui/button.h"
#include "kit/analytics/analytics_manager.h"
#include "kit/analytics/cloud_analytics.h"
#include "kit/analytics/ga_analytics.h"
#include "kit/config/ad_config.h"
#include "kit/rate/rate_controller.h"
#include "kit/util/pell_log.h"
#include "kit/util/pell_player_prefs.h"
#include "services/analytics/analytics_outputs.h"
#include "services/analytics/analytics_recorder.h"

namespace flowtest {
namespace {

using app::UIRate;
using kit::RateController;

constexpr double CLOSE_TIME = UIRate::STAR_SHOW_WAIT + UIRate::CLOSE_CLIP_WAIT;
constexpr int CONFIG_POLLS = 20;
constexpr double CONFIG_POLL = 0.5;
constexpr double AD_SHOWN_AFTER = 1.5;  // the ad break's second, then the interstitial

class RateDialogTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    harness->Run(HOME_SHOWN_AFTER);
    services::AnalyticsOutputs::Instance().Add(recorder);
    kit::AnalyticsManager& analytics = kit::AnalyticsManager::Instance();
    if (!analytics.isReady()) {
      analytics.Init(std::vector<kit::AnalyticsManager::BackEnd>{std::make_shared<kit::GaAnalytics>(),
                                                                  std::make_shared<kit::CloudAnalytics>(true)});
    }
  }
  // The "RateUs" events the back ends got, as JSON lines.
  std::vector<std::string> RateEvents() const {
    std::vector<std::string> out;
    for (const auto& r : recorder->Records())
      if (r.name.find(UIRate::RATE_US_EVENT) != std::string::npos) out.push_back(services::ToJsonLine(r));
    return out;
  }
  UIRate* ShowRate() {
    UIRate::Show([this] { ++closed; });
    harness->Run(0.4);  // opened
    return harness->ui().GetUIView<UIRate>();
  }
  void Tap(const engine::Weak<engine::Button>& b) { harness->TapNode(b->node()); }
  static std::vector<bool> Lit(const UIRate& r) {
    std::vector<bool> lit;
    for (const auto& s : r.stars) lit.push_back(s->node().FindChild(UIRate::SELECTED_CHILD)->activeSelf());
    return lit;
  }

  int closed = 0;
  std::shared_ptr<services::AnalyticsRecorder> recorder = std::make_shared<services::AnalyticsRecorder>();
};

TEST_F(RateDialogTest, TheThirdStarLightsThreeRatesThreeAndClosesOnceAfterTheClose) {
  kit::PellLog::SetLogType(kit::PellLog::INITIAL_MASK);  // the rating's line is a debug line
  UIRate* rate = ShowRate();
  ASSERT_TRUE(rate && rate->isShown);
  EXPECT_TRUE(RateController::Instance().rated()) << "shown counts as answered";
  EXPECT_EQ(Lit(*rate), (std::vector<bool>(5, false)));

  Tap(rate->stars[2]);
  EXPECT_EQ(Lit(*rate), (std::vector<bool>{true, true, true, false, false}));
  Tap(rate->stars[4]);  // during the close: rates nothing more
  harness->BackKey();   // nor does the back key close it twice
  harness->Run(CLOSE_TIME);
  EXPECT_FALSE(rate->isShown);
  EXPECT_EQ(Lit(*rate), (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Logged("RateController Rate star = 3 , appId : "));
  EXPECT_FALSE(Logged("RateController Rate star = 5"));
  EXPECT_EQ(RateEvents(), (std::vector<std::string>{
                              R"({"service":"play_events","kind":"design","name":"RateUs:3","params":{}})",
                              R"({"service":"cloud_analytics","kind":"event","name":"RateUs","params":{"RateUs":"3"}})"}));
  harness->Run(1.0);
  EXPECT_EQ(closed, 1);
}

TEST_F(RateDialogTest, TheCloseButtonAndTheBackKeyRateNothingButStillRunTheCallback) {
  UIRate* rate = ShowRate();
  Tap(rate->closeButton);
  harness->Run(CLOSE_TIME);
  EXPECT_EQ(closed, 1);
  rate = ShowRate();
  EXPECT_EQ(Lit(*rate), (std::vector<bool>(5, false))) << "each showing starts unlit";
  harness->BackKey();
  harness->Run(CLOSE_TIME);
  EXPECT_FALSE(rate->isShown);
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(Logged("RateController Rate star"));
  EXPECT_TRUE(RateEvents().empty());
}

TEST_F(RateDialogTest, AWonGameThatMakesThePromptDueShowsTheDialogAndAStarStartsTheNextGameOnce) {
  // the kit started with the shipped configuration, which asks every third time: this win's ask
  // is the third since install
  kit::PellPlayerPrefs::SaveString(RateController::SAVE_KEY, R"({"askedRateTime":2,"isRated":false})");
  RateController::ResetInstance();
  for (int i = 0; i < CONFIG_POLLS && !kit::AdConfig::Instance().ready(); ++i) harness->Run(CONFIG_POLL);
  ASSERT_TRUE(kit::AdConfig::Instance().ready());
  kit::PellLog::SetLogType(kit::PellLog::INITIAL_MASK);  // the ad's events are debug lines
  // the shipped pacing shows an interstitial at every second new game: this run had one before
  app::GameAdHelper::ShowInterstitial();
  auto* home = harness->ui().GetUIView<app::UIHome>();
  harness->TapNode(home->startBtn->node());
  ASSERT_TRUE(harness->WaitIdle());
  // so the shipped configuration shows one at this new deal (the built-in campaign, the only one
  // loaded yet, after its ad break); the player closes it
  harness->Run(AD_SHOWN_AFTER);
  harness->BackKey();
  harness->Run(CLOSE_TIME);
  ASSERT_TRUE(Logged("FireEvent:own,event:interstitial_closed"));
  app::UIGameComplete* complete = WinToCompleteDialog();
  ASSERT_NE(complete, nullptr);
  int newGames = 0;
  harness->bus().AddListener(core::MsgType::UI_Menu_NewGame, [&](const auto&) { ++newGames; });

  harness->TapNode(complete->newGameButton->node());
  harness->Run(0.4);
  auto* rate = harness->ui().GetUIView<UIRate>();
  ASSERT_TRUE(rate && rate->isShown);
  EXPECT_EQ(newGames, 0) << "the next game waits for the dialog";
  Tap(rate->stars[3]);
  harness->BackKey();
  harness->Run(CLOSE_TIME);
  EXPECT_EQ(newGames, 1);
  ASSERT_TRUE(harness->WaitIdle());
  EXPECT_EQ(harness->logic().GetGameState(), core::GameState::Playing);
  EXPECT_TRUE(RateController::Instance().rated());
  EXPECT_FALSE(RateController::Instance().IsShowRate()) << "never offered again";
}

}  // namespace
}  // namespace flowtest
