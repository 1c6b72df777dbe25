// The test ad network: scripted answers after their delays, never inside a call, shows and
// rewards, banners, start-up, the worker-thread mode and damaged scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/input/event_system.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/screen/screen.h"
#include "engine/thread/main_thread.h"
#include "engine/ui/canvas.h"
#include "services/mediation/mediation_network.h"

namespace services {
namespace {

class MediationNetworkTest : public ::testing::Test {
 protected:
  MediationNetworkTest() {
    // Main-thread queue, screen and network outlive a test, so each test starts by clearing what
    // the one before may have left.
    engine::MainThread::Clear();
    engine::Screen::ResetInstance();
    MediationNetwork::ResetInstance();
    scene.MakeCurrent();
  }
  ~MediationNetworkTest() override {
    // The network goes first: its worker finishes its queue while it is joined and may still hand
    // work to the main thread, which the Clear after it drops. Both must happen before the members
    // are destroyed, because the callbacks write to log.
    MediationNetwork::ResetInstance();
    engine::MainThread::Clear();
  }

  // Sets up the network with a script and recording callbacks but does not start it, so a test can
  // call Initialize itself when start-up is what it looks at. Events land in log as "unit
  // kind:event", with the error code or revenue added where it matters, so a test can compare
  // order and content in one go.
  MediationNetwork& Net(const std::string& script) {
    auto& net = MediationNetwork::Instance();
    net.SetScript(MediationScript::FromText(script));
    net.SetInterstitialCallbacks(Recorder("inti"));
    net.SetRewardedCallbacks(Recorder("rv"));
    BannerCallbacks b;
    b.onLoaded = [this](const std::string&, const AdInfo&) { log.push_back("banner:loaded"); };
    b.onLoadFailed = [this](const std::string&, const AdError& e) {
      log.push_back("banner:failed:" + std::to_string(e.code));
    };
    b.onRevenuePaid = [this](const std::string&, const AdInfo&) { log.push_back("banner:revenue"); };
    b.onClicked = [this](const std::string&, const AdInfo&) { log.push_back("banner:click"); };
    net.SetBannerCallbacks(b);
    net.SetInitializedCallback([this](const SdkConfiguration& c) {
      // The consent state is logged as its number; a script with "applies" gives "init:1".
      log.push_back("init:" + std::to_string(static_cast<int>(c.consentDialogState)));
    });
    net.SetSdkKey("test-key");
    return net;
  }

  // The prefix is captured by value, since the callbacks run long after this call has returned.
  FullscreenCallbacks Recorder(const std::string& p) {
    FullscreenCallbacks c;
    c.onLoaded = [this, p](const std::string&, const AdInfo&) { log.push_back(p + ":loaded"); };
    c.onLoadFailed = [this, p](const std::string&, const AdError& e) {
      log.push_back(p + ":failed:" + std::to_string(e.code));
    };
    c.onDisplayed = [this, p](const std::string&, const AdInfo&) { log.push_back(p + ":displayed"); };
    c.onClicked = [this, p](const std::string&, const AdInfo&) { log.push_back(p + ":click"); };
    c.onHidden = [this, p](const std::string&, const AdInfo&) { log.push_back(p + ":hidden"); };
    c.onDisplayFailed = [this, p](const std::string&, const AdError& e, const AdInfo&) {
      log.push_back(p + ":display_failed:" + std::to_string(e.code));
    };
    c.onRevenuePaid = [this, p](const std::string&, const AdInfo& i) {
      // Thousandths as a whole number, so 0.004 is logged as 4. A script without a revenue gives
      // 0.
      log.push_back(p + ":revenue:" + std::to_string(static_cast<int>(i.revenue * 1000)));
    };
    c.onReceivedReward = [this, p](const std::string&, const Reward&, const AdInfo&) {
      log.push_back(p + ":reward");
    };
    return c;
  }

  void Run(double seconds, double dt = 0.1) {
    // The small margin absorbs rounding. Ten additions of 0.1 give slightly less than 1, so
    // without it Run(1) would take an eleventh step and shift the timings below.
    for (double t = 0; t < seconds - 1e-9; t += dt) scene.Step(dt);
  }
  // For scripts without a start-up delay: 0.2 s is enough for the start, and the clear removes the
  // "init" entry so that tests compare ad events alone.
  void Start(MediationNetwork& net) {
    net.Initialize();
    Run(0.2);
    log.clear();
  }

  engine::Scene scene;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(MediationNetworkTest, LoadsFollowTheScriptAndAnswerOnlyAfterTheirDelay) {
  // Each request takes the next entry of "loads": the first fails after 2 s, the second fills
  // after 1 s and the third gets no answer.
  auto& net = Net(R"({"interstitial": {"revenue": 0.004, "loads": [
      {"result": "fail", "code": 204, "delay": 2}, {"result": "fill", "delay": 1}, {"result": "never"}]}})");
  Start(net);
  net.LoadInterstitial("u1");
  engine::MainThread::RunPending();  // nothing was handed over inside the call
  EXPECT_TRUE(log.empty());
  // 1.9 s stays short of the 2 s delay and the 0.3 s after it crosses it, which pins the answer to
  // the script's time.
  Run(1.9);
  EXPECT_TRUE(log.empty());
  Run(0.3);
  EXPECT_EQ(log, Log{"inti:failed:204"});
  net.LoadInterstitial("u1");
  Run(1.2);
  EXPECT_TRUE(net.IsInterstitialReady("u1"));
  net.ShowInterstitial("u1");
  EXPECT_EQ(log.size(), 2u) << "display is reported later, not inside Show";
  EXPECT_NE(net.fullscreenNode(), nullptr);
  Run(0.1);
  EXPECT_EQ(log, (Log{"inti:failed:204", "inti:loaded", "inti:displayed", "inti:revenue:4"}));
  net.CloseFullscreen();
  Run(0.1);
  EXPECT_EQ(log.back(), "inti:hidden");
  // Showing an ad uses it up; the next show needs a new load.
  EXPECT_FALSE(net.IsInterstitialReady("u1"));
  log.clear();
  net.LoadInterstitial("u1");  // the third load never answers
  // 100 steps of a whole second, long past the delays used above, to show that no late answer
  // turns up.
  Run(100, 1.0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(net.StateOf("u1")->loadRequests, 3);
}

TEST_F(MediationNetworkTest, ShowsThatCannotShowReportDisplayFailed) {
  // The interstitial fills after 0.5 s and lasts 5 s. The runs of 1 s and 5 s take it to an age of
  // about 5.5 s, past its expiry. The rewarded ad loads normally and then fails to show with the
  // script's own code.
  auto& net = Net(R"({"interstitial": {"load_delay": 0.5, "expiry": 5},
      "rewarded": {"load_delay": 0.5, "show": {"result": "display_failed", "fail_code": -5}}})");
  Start(net);
  net.ShowInterstitial("u1");  // nothing loaded
  net.LoadInterstitial("u1");
  net.LoadRewardedAd("r1");
  Run(1);
  net.ShowRewardedAd("r1");
  Run(5);  // the interstitial expires meanwhile
  net.ShowInterstitial("u1");
  Run(0.2);
  // An expired ad gives the same -24 as one that was never loaded.
  EXPECT_EQ(log, (Log{"inti:display_failed:-24", "inti:loaded", "rv:loaded", "rv:display_failed:-5",
                      "inti:display_failed:-24"}));
  EXPECT_EQ(net.fullscreenNode(), nullptr);
}

TEST_F(MediationNetworkTest, RewardedAdCountsDownBeforeItsReward) {
  auto& net = Net(R"({"rewarded": {"load_delay": 0, "revenue": 0.012, "show": {"reward_seconds": 3}}})");
  Start(net);
  net.LoadRewardedAd("r1");
  Run(0.2);
  net.ShowRewardedAd("r1");
  // 2.5 s is inside the 3 s countdown, so no reward yet; one more second passes its end.
  Run(2.5);
  EXPECT_EQ(log, (Log{"rv:loaded", "rv:displayed", "rv:revenue:12"}));
  Run(1);
  EXPECT_EQ(log.back(), "rv:reward");
  net.CloseFullscreen();
  Run(0.1);
  EXPECT_EQ(log.back(), "rv:hidden");

  // closed before the countdown ends: no reward
  log.clear();
  net.LoadRewardedAd("r1");
  Run(0.2);
  net.ShowRewardedAd("r1");
  Run(1);
  net.CloseFullscreen();
  // Runs past the moment when the countdown would have ended, so a timer that outlives the ad
  // would show up as a reward.
  Run(5);
  EXPECT_EQ(log, (Log{"rv:loaded", "rv:displayed", "rv:revenue:12", "rv:hidden"}));
}

TEST_F(MediationNetworkTest, ScriptedClickAndAutoClose) {
  auto& net = Net(R"({"interstitial": {"load_delay": 0, "show": {"click_after": 1, "auto_close": 2}}})");
  Start(net);
  net.LoadInterstitial("u1");
  Run(0.2);
  net.ShowInterstitial("u1");
  // Covers both scripted times, the click at 1 s and the closing at 2 s, without a call from the
  // test.
  Run(3);
  EXPECT_EQ(log, (Log{"inti:loaded", "inti:displayed", "inti:revenue:0", "inti:click", "inti:hidden"}));
  EXPECT_FALSE(net.IsFullscreenUp());
}

TEST_F(MediationNetworkTest, BannerStaysHiddenUntilShownAndRefreshes) {
  auto& net = Net(R"({"banner": {"load_delay": 0.5, "refresh": 10}})");
  Start(net);
  net.CreateBanner("b1", BannerPosition::TopCenter);
  net.SetBannerBackgroundColor("b1", engine::Color(0, 0, 0, 0));
  Run(1);
  EXPECT_EQ(log, Log{"banner:loaded"});
  // A loaded banner has no node until ShowBanner, and no revenue is logged before then either.
  EXPECT_EQ(net.bannerNode(), nullptr);
  net.ShowBanner("b1");
  ASSERT_NE(net.bannerNode(), nullptr);
  EXPECT_EQ(net.bannerNode()->anchorMin().y, 1.f);  // a strip along the top
  net.ClickBanner();
  // Long enough for one refresh with its load and too short for a second, so exactly one more
  // loaded and revenue pair appears.
  Run(10);
  EXPECT_EQ(log, (Log{"banner:loaded", "banner:revenue", "banner:click", "banner:loaded", "banner:revenue"}));
  net.HideBanner("b1");
  Run(0.1);
  EXPECT_EQ(net.bannerNode(), nullptr);
  // The background is kept with the unit and outlasts both showing and hiding.
  EXPECT_EQ(net.StateOf("b1")->background, engine::Color(0, 0, 0, 0));
}

TEST_F(MediationNetworkTest, StartUpDelayConsentStateAndNeverStarting) {
  auto& net = Net(R"({"startup_delay": 2, "consent_dialog_state": "applies"})");
  net.Initialize();
  // The request is answered with code -1 and does not wait for the start, so its failure is logged
  // ahead of "init".
  net.LoadInterstitial("early");  // before the start: a failure, later
  Run(1.9);
  EXPECT_FALSE(net.IsInitialized());
  Run(0.3);
  EXPECT_EQ(log, (Log{"inti:failed:-1", "init:1"}));

  // The singleton is replaced here, so the reference from the first half must not be used any
  // more; the second half takes its own.
  MediationNetwork::ResetInstance();
  log.clear();
  auto& never = Net(R"({"never_starts": true})");
  never.Initialize();
  Run(60, 1.0);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(never.IsInitialized());
}

TEST_F(MediationNetworkTest, WorkerModeCallsBackFromAnotherThread) {
  // IsMainThread needs a thread to compare with, so this comes before the worker can call back.
  engine::MainThread::BindToThisThread();
  auto& net = MediationNetwork::Instance();
  net.SetScript(MediationScript::FromText(R"({"worker_thread": true, "interstitial": {"load_delay": 0}})"));
  // Written on the worker thread and read here, hence atomic. The recording callbacks of Net push
  // to a plain vector, which would race, so this test sets its own.
  std::atomic<int> offMain{0};
  FullscreenCallbacks c;
  c.onLoaded = [&](const std::string&, const AdInfo&) {
    if (!engine::MainThread::IsMainThread()) ++offMain;
  };
  net.SetInterstitialCallbacks(c);
  net.Initialize();
  Run(0.2);
  net.LoadInterstitial("u1");
  Run(0.2);
  MediationNetwork::ResetInstance();  // joins the worker, which finishes its queue first
  // Reading after the reset is sound, as the worker has ended by then; the callback also refers to
  // this local, so the reset cannot be left to the fixture's destructor.
  EXPECT_EQ(offMain.load(), 1);
}

TEST_F(MediationNetworkTest, FullScreenAdTakesAllInput) {
  // Made before the ad is shown: the ad goes on this canvas, whose children the raycast can then
  // hit.
  engine::Node* canvas = scene.CreateNode("AdCanvas");
  canvas->AddComponent<engine::Canvas>();
  engine::EventSystem events(scene);
  auto& net = Net(R"({"interstitial": {"load_delay": 0}})");
  Start(net);
  net.LoadInterstitial("u1");
  Run(0.2);
  net.ShowInterstitial("u1");
  // One short step so that the ad is up and laid out before it is hit-tested.
  scene.Step(0.016);
  // Two points near opposite corners and one between them, to show that the ad covers the whole
  // screen and not just its middle.
  for (engine::Vec2 p : {engine::Vec2{2, 2}, engine::Vec2{360, 640}, engine::Vec2{700, 1270}}) {
    engine::Node* hit = events.Raycast(p);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsChildOf(net.fullscreenNode()));
  }
  EXPECT_TRUE(net.fullscreenNode()->Find("CloseButton") != nullptr);
}

// The kit hides the banner at a device turn and asks for one again 2 s later: the unit that
// has its ad answers loaded again after the load delay, not only at its next refresh.
TEST_F(MediationNetworkTest, ARequestForALoadedBannerAnswersLoadedAgain) {
  // The refresh is 30 s away, so a loaded event within the next second can only be the answer to
  // the new request.
  auto& net = Net(R"({"banner": {"load_delay": 0.5, "refresh": 30}})");
  Start(net);
  net.CreateBanner("b1", BannerPosition::BottomCenter);
  Run(1);
  net.ShowBanner("b1");
  net.HideBanner("b1");
  Run(0.1);  // the impression's revenue
  log.clear();
  net.CreateBanner("b1", BannerPosition::BottomCenter);
  // 0.3 s is short of the 0.5 s load delay and 0.6 s is past it: the repeated request takes the
  // usual delay and does not answer at once.
  Run(0.3);
  EXPECT_TRUE(log.empty());
  Run(0.3);
  EXPECT_EQ(log, Log{"banner:loaded"});
  EXPECT_EQ(net.StateOf("b1")->loadRequests, 2);
  // The unit can be shown again straight after the second answer.
  net.ShowBanner("b1");
  EXPECT_NE(net.bannerNode(), nullptr);
}

// Each refresh puts a new creative on the canvas; a full-screen ad up there stays above it, and
// the banner under it takes no click.
TEST_F(MediationNetworkTest, AFullScreenAdStaysAboveTheBannersRefreshes) {
  engine::Node* canvas = scene.CreateNode("AdCanvas");
  canvas->AddComponent<engine::Canvas>();
  engine::EventSystem events(scene);
  // A refresh of 2 s plus a load of 0.5 s fits each 2.5 s turn of the loop, so every turn puts a
  // new banner under the open ad.
  auto& net = Net(R"({"interstitial": {"load_delay": 0}, "banner": {"load_delay": 0.5, "refresh": 2}})");
  Start(net);
  net.CreateBanner("b1", BannerPosition::BottomCenter);
  net.LoadInterstitial("u1");
  Run(1);
  net.ShowBanner("b1");
  net.ShowInterstitial("u1");
  for (int refresh = 0; refresh < 3; ++refresh) {
    Run(2.5);  // a refresh with its load
    // Showing the banner again while the ad is open must not lift it over the ad either.
    if (refresh == 2) net.ShowBanner("b1");  // as the kit does at each banner_loaded
    ASSERT_NE(net.bannerNode(), nullptr);
    // The last child is drawn on top and hit first, so the ad has to stay last after each new
    // creative.
    ASSERT_EQ(canvas->children().back().get(), net.fullscreenNode());
    engine::Node* hit = events.Raycast({360, 20});  // on the bottom strip
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsChildOf(net.fullscreenNode()));
  }
  log.clear();
  // Covered by the ad, so the click must leave no trace in the log.
  net.ClickBanner();
  Run(0.2);
  EXPECT_TRUE(log.empty());
  net.CloseFullscreen();
  net.ClickBanner();
  Run(0.2);
  // Counted and not compared as a whole, because closing the ad logs events of its own. The 1 is
  // the click made after the close.
  EXPECT_EQ(std::count(log.begin(), log.end(), "banner:click"), 1);
}

TEST(MediationScriptTest, DamagedFieldsFallBackOneByOne) {
  // Each wrong field falls back alone: "soon" becomes a delay of 0 and "high" a fill rate of 1,
  // while seed 9 and the load delay of 2 are kept. In "loads" the 7 is dropped, and the entry
  // before it, which names no delay, takes the 2 from load_delay. Unit u9 overrides that delay
  // with 4.
  auto s = MediationScript::FromText(
      R"({"startup_delay": "soon", "seed": 9, "interstitial": {"load_delay": 2, "fill_rate": "high",
          "loads": [{"result": "fail", "code": 3}, 7]}, "units": {"u9": {"load_delay": 4}}})");
  EXPECT_EQ(s.startupDelay(), 0);
  EXPECT_EQ(s.seed(), 9u);
  auto f = s.For(AdFormat::Interstitial, "u1");
  EXPECT_EQ(f.loadDelay, 2);
  EXPECT_EQ(f.fillRate, 1);
  ASSERT_EQ(f.loads.size(), 1u);
  EXPECT_EQ(f.loads[0].code, 3);
  EXPECT_EQ(f.loads[0].delay, 2);
  EXPECT_EQ(s.For(AdFormat::Interstitial, "u9").loadDelay, 4);
  // Text that cannot be parsed gives a usable script with default values and does not throw.
  EXPECT_EQ(MediationScript::FromText("[1, 2").For(AdFormat::Banner, "b").fillRate, 1);
}

TEST(MediationScriptTest, DataFolderFileIsLaidOverTheShippedDefaults) {
  const auto dir = std::filesystem::temp_directory_path() / "mediation_script_test";
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of the statement, so Load finds the complete file.
  std::ofstream(dir / MediationScript::DATA_FILE_NAME) << R"({"interstitial": {"fill_rate": 0}})";
  auto s = MediationScript::Load(dir);
  // 0 comes from the folder's file, while the revenue, which that file does not name, still comes
  // from the shipped script.
  EXPECT_EQ(s.For(AdFormat::Interstitial, "u").fillRate, 0);
  EXPECT_GT(s.For(AdFormat::Interstitial, "u").revenue, 0);  // kept from the defaults
  std::ofstream(dir / MediationScript::DATA_FILE_NAME) << "{broken";
  // A fill rate of 1 and not 0: the broken file counts for nothing, and nothing is carried over
  // from the earlier Load.
  EXPECT_EQ(MediationScript::Load(dir).For(AdFormat::Interstitial, "u").fillRate, 1);
  // Removes the whole folder, so whatever Load did with the broken file is gone before the next
  // run.
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace services
