// The mediation adapter through the facade, against the scripted test network.
#include "kit/ads/ads_fixture.h"
#include "kit/ads/ad_aps_m.h"
#include "kit/ads/ad_max_m.h"
#include "kit/config/default_config.h"

namespace ads_test {
namespace {

using services::MediationNetwork;
using services::MediationScript;

// Puts the real AdMaxM adapter between the facade and a scripted network, so a test steers the
// network's behaviour by JSON and watches the outcome on both sides. Start covers the whole setup;
// tests that need a different configuration do the steps by hand.
class AdMaxTest : public AdsFixture {
 protected:
  void Start(const std::string& script, const std::string& adOpts = "", bool gdpr = false) {
    // The script has to be in place before Init, because the network starts and the first loads go
    // out during the run below.
    MediationNetwork::Instance().SetScript(MediationScript::FromText(script));
    Configure({{"adm_provider", "maxm=1"},
               {"ad_opts", "mediation=1;banner_on=1;full_on=1;rewardedvideo_on=1;" + adOpts},
               {"banner_opts", "maxm_b=1"},
               {"full_opts", "maxm_f=1"},
               {"video_opts", "maxm_v=1"},
               {"maxm_ids", "maxm_b=ban-1;maxm_f=int-1;maxm_v=rv-1;app_key=K-1"},
               {"full_opts_extra", "times=1"},
               {"max_gdpr", gdpr ? "true" : "false"}});
    Sdk().Init(canvas, MaxFactory(), true);
    // Half a second passes before Start returns, so short load delays may already be over by then.
    Run(0.5);
  }
  kit::AdCreateAdItemCallback MaxFactory() {
    return [this](const std::string& name) -> std::unique_ptr<AdBase> {
      if (name != kit::AdMaxM::NAME) return nullptr;
      auto ad = std::make_unique<kit::AdMaxM>();
      // Kept as a plain pointer while the facade owns the adapter. It is stale after ResetAll
      // until the next Start makes a new one.
      max = ad.get();
      return ad;
    };
  }
  MediationNetwork& Net() { return MediationNetwork::Instance(); }
  // Returns a copy, so iterators into the result stay valid while events keeps growing.
  std::vector<std::string> EventsSince(size_t from) const { return {events.begin() + from, events.end()}; }

  kit::AdMaxM* max = nullptr;
};

TEST_F(AdMaxTest, StartsTheNetworkThenRequestsAndShowsTheBannerWhenTheFacadeDoes) {
  Start(R"({"banner": {"load_delay": 0.5}, "interstitial": {"load_delay": 1}, "rewarded": {"load_delay": 1}})");
  ASSERT_NE(max, nullptr);
  EXPECT_TRUE(Net().IsInitialized());
  EXPECT_TRUE(Net().HasSdkKey());
  EXPECT_TRUE(Sdk().adsRequested()) << "the network's start is what starts the requests";
  // The network's ready event comes before any request event, which fits the requests waiting for
  // it.
  EXPECT_EQ(events.front(), "maxm:mediation_inited");
  ASSERT_TRUE(Net().StateOf("ban-1"));
  EXPECT_EQ(Net().StateOf("ban-1")->position, services::BannerPosition::BottomCenter);
  EXPECT_EQ(Net().StateOf("ban-1")->background, engine::Color(0, 0, 0, 0));
  Run(1.5);
  EXPECT_TRUE(max->IsBannerLoaded());
  EXPECT_EQ(Sdk().currentBanner(), max);
  EXPECT_NE(Net().bannerNode(), nullptr);
  EXPECT_EQ(Net().bannerNode()->parent(), canvas);
  EXPECT_TRUE(max->IsInterstitalLoaded());
  EXPECT_TRUE(max->IsVideoLoaded());
}

TEST_F(AdMaxTest, ALoadedBannerStaysHiddenUntilTheFacadeShowsIt) {
  Start(R"({"banner": {"load_delay": 0.5}})");
  // Set while the banner is still loading, so the load completes behind a closed gate: the adapter
  // reports it loaded, but no banner node exists.
  Sdk().checkShowBannerCallback = [] { return false; };
  Run(1);
  EXPECT_TRUE(max->IsBannerLoaded());
  EXPECT_EQ(Net().bannerNode(), nullptr);
  Sdk().checkShowBannerCallback = nullptr;
  Sdk().ShowBanner();
  EXPECT_NE(Net().bannerNode(), nullptr);
}

TEST_F(AdMaxTest, CustomBannerPositionSitsAtTheBottomTopAtTheTop) {
  // This setting is static and ResetAll does not restore it, so the last line of the test puts it
  // back for the tests that follow.
  kit::AdSdk::BANNER_POSITION = kit::AdBannerPosition::Custom;
  Start("{}");
  EXPECT_EQ(Net().StateOf("ban-1")->position, services::BannerPosition::BottomCenter);
  max->SetBannerPosition(kit::AdBannerPosition::Top);
  // The banner is requested again after the position change, and the same unit then reports the
  // top.
  max->RequestBanner();
  EXPECT_EQ(Net().StateOf("ban-1")->position, services::BannerPosition::TopCenter);
  kit::AdSdk::BANNER_POSITION = kit::AdBannerPosition::Bottom;
}

TEST_F(AdMaxTest, RewardedVideoFinishesBeforeItClosesAFrameAfterTheNetworkHidesIt) {
  Start(R"({"rewarded": {"load_delay": 0, "show": {"reward_seconds": 2}}})");
  Run(0.5);
  std::vector<bool> results;
  const size_t mark = events.size();
  Sdk().ShowRewardedVideo([&](bool ok) { results.push_back(ok); });
  // Three seconds pass the reward point at 2 s, so the reward is earned before the ad is closed.
  Run(3);
  Net().CloseFullscreen();
  scene.Step(FRAME);  // the hidden callback arrives
  // The network has already hidden the ad, but the result is still open, because the adapter holds
  // the close back to a later frame.
  EXPECT_TRUE(results.empty());
  Frames(3);
  EXPECT_EQ(results, std::vector<bool>{true});
  const auto seen = EventsSince(mark);
  const auto finished = std::find(seen.begin(), seen.end(), "maxm:rewardvideo_finished");
  const auto closed = std::find(seen.begin(), seen.end(), "maxm:rewardvideo_closed");
  ASSERT_NE(finished, seen.end());
  // The order matters: a close handled first would answer the facade's callback with false, as for
  // a video left early.
  EXPECT_LT(finished, closed);
  EXPECT_NE(std::find(closed, seen.end(), "maxm:rewardvideo_request"), seen.end())
      << "the next video is asked for at once";
  EXPECT_TRUE(Sdk().showResumeAdState());

  // closed before the reward: closed only, the callback hears false
  Run(0.5);
  const size_t mark2 = events.size();
  Sdk().ShowRewardedVideo([&](bool ok) { results.push_back(ok); });
  // One second is short of the 2 s reward point, so no finished event may appear.
  Run(1);
  Net().CloseFullscreen();
  Frames(4);
  const auto seen2 = EventsSince(mark2);
  EXPECT_EQ(std::count(seen2.begin(), seen2.end(), "maxm:rewardvideo_finished"), 0);
  EXPECT_EQ(std::count(seen2.begin(), seen2.end(), "maxm:rewardvideo_closed"), 1);
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(AdMaxTest, FailedInterstitialLoadsAreRetriedWhileTheRuleAllows) {
  Start(R"({"interstitial": {"load_delay": 0.5, "fill_rate": 0}})", "retry_times=3;retry_interval=10");
  // With a fill rate of 0 each load fails. The limit of 3 covers the first load as well, so there
  // are two retries. Three loads of 0.5 s and two waits of 10 s take about 21.5 s, and the rest of
  // the 60 s would expose a fourth request.
  Run(60, 0.5);
  EXPECT_EQ(Net().StateOf("int-1")->loadRequests, 3);
  EXPECT_EQ(max->intiFailCount, 3);
  EXPECT_FALSE(max->CanRetryIntiReq());
}

TEST_F(AdMaxTest, ASuccessfulLoadResetsTheFailureCount) {
  Start(R"({"interstitial": {"load_delay": 0.5, "loads": [{"result": "fail"}, {"result": "fill"}]}})",
        "retry_times=3;retry_interval=10");
  // About 2.5 s in, the first load has failed and its retry is still waiting.
  Run(2);
  EXPECT_EQ(max->intiFailCount, 1);
  // At about 12.5 s the retry, due roughly 10 s after the failure, has gone out and filled, which
  // sets the count back to 0.
  Run(10);
  EXPECT_EQ(max->intiFailCount, 0);
  EXPECT_TRUE(max->IsInterstitalLoaded());
}

TEST_F(AdMaxTest, InterstitialShownByPacingClosesAndReloads) {
  Start(R"({"interstitial": {"load_delay": 0.5}})");
  Run(1);
  std::vector<bool> results;
  ASSERT_TRUE(Sdk().ShowSmartInterstitial(0, nullptr, [&](bool ok) { results.push_back(ok); }));
  Frames(2);
  EXPECT_TRUE(Net().IsFullscreenUp());
  EXPECT_FALSE(Sdk().showResumeAdState());
  Net().CloseFullscreen();
  Frames(4);
  // For an interstitial the callback hears true once the ad has closed.
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_TRUE(Sdk().showResumeAdState());
  // One request came from the start and one from the reload after the close.
  EXPECT_EQ(Net().StateOf("int-1")->loadRequests, 2);
}

TEST_F(AdMaxTest, ConsentDialogOnlyWhenItAppliesAndTheFlagIsOn) {
  Start(R"({"consent_dialog_state": "applies"})");
  EXPECT_EQ(Net().consentDialogCount(), 0);
  // Resetting drops the network along with its dialog count, so each of the three combinations
  // starts from 0.
  ResetAll();
  Start(R"({"consent_dialog_state": "does_not_apply"})", "", true);
  EXPECT_EQ(Net().consentDialogCount(), 0);
  ResetAll();
  Start(R"({"consent_dialog_state": "applies"})", "", true);
  EXPECT_EQ(Net().consentDialogCount(), 1);
  EXPECT_TRUE(Net().IsConsentDialogUp());
  // The consent dialog counts as a full-screen view here, so the same call dismisses it.
  Net().CloseFullscreen();
  EXPECT_FALSE(Net().IsConsentDialogUp());
}

TEST_F(AdMaxTest, RevenueIsBroadcastWithTheUnitAndTheNetworksRecord) {
  std::vector<std::string> paid;
  // Added before Start, because the banner loads after 0.2 s and its revenue can be broadcast
  // before Start returns.
  kit::KitMessenger::Instance().AddListener(std::string(kit::AdMaxM::Msg_AdAdMax_OnPaidEvent), [&](const std::any& p) {
    if (auto* e = engine::Dispatcher::PayloadAs<kit::AdMaxPaidEvent>(p))
      paid.push_back(e->adUnitId + ":" + std::to_string(static_cast<int>(e->adInfo.revenue * 1e4)));
  });
  Start(R"({"banner": {"load_delay": 0.2, "revenue": 0.0005}})");
  Run(1);
  EXPECT_EQ(paid, std::vector<std::string>{"ban-1:5"});
}

TEST_F(AdMaxTest, WorkerThreadCallbacksAreHandledOnTheMainThread) {
  // Names this thread as the main one before the network starts its worker, so callbacks from the
  // worker have a thread to be handed to.
  engine::MainThread::BindToThisThread();
  Start(R"({"worker_thread": true, "banner": {"load_delay": 0.2}, "interstitial": {"load_delay": 0.2}})");
  // The worker runs in real time, not on the manual clock, so each frame is followed by a short
  // sleep. The loop ends as soon as the banner is loaded and gives up after 100 rounds.
  for (int i = 0; i < 100 && !(max && max->IsBannerLoaded()); ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_NE(max, nullptr);
  EXPECT_TRUE(max->IsBannerLoaded());
  // The loaded event still has to pass through the facade's queue before the banner is shown.
  Frames(3);
  EXPECT_EQ(Sdk().currentBanner(), max);
}

TEST_F(AdMaxTest, ShippedDefaultsShowTheBannerAfterStartAndAPacedInterstitial) {
  MediationNetwork::Instance().SetScript(MediationScript::Load({}));
  // Uses the default configuration in local mode instead of Configure, so this test covers the
  // shipped values and not the ones scripted here.
  kit::AdConfig::Instance().Init({std::make_shared<kit::DefaultConfig>()}, kit::RemoteMode::Local);
  Sdk().Init(canvas, MaxFactory(), true);
  Run(5);
  ASSERT_NE(max, nullptr);
  EXPECT_EQ(Sdk().currentBanner(), max);
  EXPECT_NE(Net().bannerNode(), nullptr);
  EXPECT_TRUE(Sdk().ShowSmartInterstitial(0, nullptr));
  Frames(2);
  ASSERT_TRUE(Net().IsFullscreenUp());
  Net().CloseFullscreen();
  Frames(3);
  EXPECT_TRUE(Sdk().showResumeAdState());
  EXPECT_FALSE(Net().IsFullscreenUp());
}

TEST_F(AdMaxTest, EmptyUnitIdsAreRefusedAndLogged) {
  MediationNetwork::Instance().SetScript(MediationScript::FromText("{}"));
  // Switches and priorities are set so that the requests pass those gates and reach the id check.
  // The maxm_ids group is what is left out.
  Configure({{"ad_opts", "banner_on=1;full_on=1;rewardedvideo_on=1"}, {"banner_opts", "maxm_b=1"},
             {"full_opts", "maxm_f=1"}, {"video_opts", "maxm_v=1"}});
  engine::Log::Capture capture;
  // Lives on the stack without a facade, so it is destroyed before the fixture resets the network.
  kit::AdMaxM ad;
  ad.Init(canvas, nullptr);
  ad.RequestInterstitial();
  ad.RequestVideo();
  ad.RequestBanner();
  EXPECT_TRUE(capture.Contains("maxm Inti-Request Error: id is empty!"));
  EXPECT_TRUE(capture.Contains("maxm RewardVideo-Request Error: id is empty!"));
  EXPECT_TRUE(capture.Contains("maxm Banner-Request Error: "));
  EXPECT_FALSE(ad.IsInterstitalLoaded());
}

TEST_F(AdMaxTest, BiddingAdapterStaysInertOffThePhone) {
  // The options switch bidding on, yet each value read below stays off or empty.
  Configure({{"aps_id", "on=1;fv_on=1;aps_b=slot"}});
  auto aps = kit::AdAPSM::Create();
  EXPECT_FALSE(aps->IsInited());
  EXPECT_FALSE(aps->on);
  EXPECT_FALSE(aps->IsIntiVideoOn());
  EXPECT_EQ(aps->bannerId, "");
  bool called = false;
  // The request is dropped without running the callback, so a caller must not wait for an answer
  // from an adapter that is not initialised.
  aps->RequestIntiAdMax([&](bool, const std::string&, const std::string&) { called = true; });
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace ads_test
