// Full-screen shows: the weighted choice, no-fill reports, pacing, the delayed show routine
// and the ad-break view.
#include "kit/ads/ads_fixture.h"

namespace ads_test {
namespace {

constexpr const std::vector<std::string>* NONE = nullptr;

class AdShowTest : public AdsFixture {
 protected:
  // Starts the facade on two adapters, a and b, with a default configuration. A group in extra
  // replaces the whole default group of that name and is not merged into it: passing ad_opts as
  // "rewardedvideo_on=1" also removes full_on and rvfull_on, and full_opts as "a_f=1" leaves b
  // without an interstitial priority.
  void Start(std::map<std::string, std::string, std::less<>> extra = {}) {
    Offer("a");
    Offer("b");
    std::map<std::string, std::string, std::less<>> groups = {
        {"ad_provider", "a=1;b=1"},
        {"ad_opts", "full_on=1;rewardedvideo_on=1;rvfull_on=1"},
        {"full_opts", "a_f=3;b_f=2"},
        {"video_opts", "a_v=3;b_v=2"},
        {"rfull_opts", "a_rf=1"},
    };
    for (auto& [k, v] : extra) groups[k] = v;
    Configure(groups);
    StartFacade();
  }
  // How often each adapter is shown over many interstitial or rewarded shows.
  std::pair<int, int> Draws(bool interstitial, int n) {
    // Counts from before the loop are subtracted, so one test can call this twice, or after other
    // shows, and get the new shows alone.
    const int a0 = Shows("a", interstitial), b0 = Shows("b", interstitial);
    for (int i = 0; i < n; ++i) {
      if (interstitial) {
        EXPECT_TRUE(Sdk().ShowInterstitial(NONE, nullptr));
        // An accepted interstitial is shown by a routine that needs a frame to run, so without
        // this step the count would lag. The rewarded branch needs no frame.
        Frames(1);
      } else {
        Sdk().ShowRewardedVideo();
      }
    }
    return {Shows("a", interstitial) - a0, Shows("b", interstitial) - b0};
  }
  int Shows(const std::string& name, bool interstitial) {
    return fakes[name]->Count(interstitial ? "ShowInterstitial" : "ShowRewardedVideo");
  }
};

TEST_F(AdShowTest, InterstitialDrawFavoursTheFirstCandidateRewardedDrawFollowsThePriorities) {
  Start();
  for (auto* f : {fakes["a"], fakes["b"]}) f->intiReady = f->videoReady = true;
  // With 2000 independent draws the standard deviation of the share is about 0.009 at 0.8 and
  // 0.011 at 0.6. The 0.04 tolerance is therefore more than three deviations wide, yet still tells
  // the two rules apart.
  constexpr int N = 2000;
  auto [ia, ib] = Draws(true, N);
  EXPECT_NEAR(double(ia) / N, 0.8, 0.04);  // (3 + 1) / 5
  EXPECT_EQ(ia + ib, N);
  auto [va, vb] = Draws(false, N);
  EXPECT_NEAR(double(va) / N, 0.6, 0.04);  // 3 / 5
  EXPECT_EQ(va + vb, N);
}

TEST_F(AdShowTest, SingleCandidatesZeroPrioritiesAndExclusions) {
  // Only a has an interstitial priority, so it takes all 50 draws. Its rewarded priority is zero,
  // which keeps it out of the draw although its video is ready.
  Start({{"full_opts", "a_f=1"}, {"video_opts", "a_v=0"}});
  fakes["a"]->intiReady = fakes["a"]->videoReady = true;
  EXPECT_TRUE(Sdk().IsInterstitialReady());
  auto [ia, ib] = Draws(true, 50);
  EXPECT_EQ(ia, 50);
  Sdk().ShowRewardedVideo();
  EXPECT_EQ(fakes["a"]->Count("ShowRewardedVideo"), 0);
  // The whole list is compared, so this also proves that the 50 interstitials before it reported
  // no error.
  EXPECT_EQ(errors, std::vector<int>{static_cast<int>(kit::AdSdkError::rewardvideo_show_nofill)});
  const std::vector<std::string> exclude{"a"};
  EXPECT_FALSE(Sdk().ShowInterstitial(&exclude, nullptr));
  EXPECT_EQ(errors.back(), static_cast<int>(kit::AdSdkError::interstitial_show_nofill));
  // Readiness ignores the priority: the video that was just refused as a no-fill still counts as
  // ready.
  EXPECT_EQ(Sdk().GetVideoReadyCount(), 1);
  EXPECT_TRUE(Sdk().IsVideoReady());
}

TEST_F(AdShowTest, SmartInterstitialPacedByCount) {
  Start({{"full_opts_extra", "full_mode=0;times=3"}});
  fakes["a"]->intiReady = true;
  // A show is due when the count is a multiple of times, negative counts included: -3 % 3 is 0 and
  // shows, -4 % 3 is -1 and does not.
  const std::vector<std::pair<int, bool>> cases = {{1, false}, {2, false}, {3, true}, {6, true}, {-3, true}, {-4, false}};
  for (const auto& [count, shows] : cases) {
    EXPECT_EQ(Sdk().ShowSmartInterstitial(count, nullptr), shows) << count;
  }
  ResetAll();
  // Start offers both adapters again, so the offers of the first run are dropped first.
  offered.clear();
  Start({{"full_opts_extra", "times=0"}});
  fakes["a"]->intiReady = true;
  // With times=0 no count is ever due; the call must return false and not divide by zero.
  EXPECT_FALSE(Sdk().ShowSmartInterstitial(0, nullptr));
}

TEST_F(AdShowTest, SmartInterstitialPacedByCoolDown) {
  Start({{"full_opts_extra", "full_mode=1;cd=60"}});
  fakes["a"]->intiReady = fakes["b"]->intiReady = true;
  EXPECT_FALSE(Sdk().lastInterstitialTime().has_value());
  EXPECT_TRUE(Sdk().ShowSmartInterstitial(0, nullptr));
  // The show time is stamped when the ad is really shown, not when the request is accepted, so the
  // cool-down needs this frame to begin.
  Frames(1);
  engine::WallClock::Advance(59);
  EXPECT_FALSE(Sdk().ShowSmartInterstitial(0, nullptr));
  // The limit is inclusive: 59 seconds after the show is refused, 60 is allowed.
  engine::WallClock::Advance(1);
  EXPECT_TRUE(Sdk().ShowSmartInterstitial(0, nullptr));
}

TEST_F(AdShowTest, RandomDelayKeepsThePreviousShowTimeUntilTheShow) {
  Start({{"full_opts_extra", "delay=3"}});
  fakes["a"]->intiReady = fakes["b"]->intiReady = true;
  std::map<int, int> waited;
  // Thirty rounds make it very unlikely that one of the three possible waits never comes up, which
  // would fail the size check below.
  for (int i = 0; i < 30; ++i) {
    const auto before = Sdk().lastInterstitialTime();
    const int shows = Shows("a", true) + Shows("b", true);
    ASSERT_TRUE(Sdk().ShowInterstitial(NONE, nullptr));
    int frames = 0;
    // The cap of 400 frames, 40 seconds at 0.1 each, ends the loop if the show never comes.
    while (Shows("a", true) + Shows("b", true) == shows && frames < 400) {
      EXPECT_EQ(Sdk().lastInterstitialTime(), before);
      Frames(1, 0.1);
      ++frames;
    }
    // Adding 5 rounds to the nearest second and absorbs the extra frame or so that the routine
    // takes: 1 frame gives 0, 11 give 1, 21 give 2.
    ++waited[(frames + 5) / 10];  // whole seconds waited
    // Moves the wall clock on so that the next show gets a later stamp than this one, even when
    // its delay is zero.
    engine::WallClock::Advance(1);
    EXPECT_NE(Sdk().lastInterstitialTime(), before);
  }
  EXPECT_EQ(waited.size(), 3u);  // 0, 1 and 2 seconds
  EXPECT_EQ(waited.rbegin()->first, 2);
}

TEST_F(AdShowTest, AdBreakViewFramesTheShowOfListedProviders) {
  Start({{"ad_break", "b=1"}, {"full_opts", "b_f=1"}});
  fakes["b"]->intiReady = true;
  engine::Node* view = scene.CreateNode("BreakView");
  // Has to be set before the show is requested, since the view is fetched through it when the
  // break begins.
  Sdk().adBreakItemCallback = [&] { return view; };
  ASSERT_TRUE(Sdk().ShowInterstitial(NONE, nullptr));
  Frames(1);
  ASSERT_EQ(Sdk().adBreakView(), view);
  EXPECT_EQ(view->parent(), canvas);
  EXPECT_TRUE(view->activeSelf());
  // The ad follows the view by about a second: not yet after 0.9 seconds, but shown by 1.2.
  Run(0.9);
  EXPECT_EQ(Shows("b", true), 0);
  Run(0.3);
  EXPECT_EQ(Shows("b", true), 1);
  Frames(2);
  EXPECT_FALSE(view->activeSelf());
}

TEST_F(AdShowTest, AShowThatFindsNoAdReportsFailureAndFreesTheResumeState) {
  Start({{"full_opts_extra", "delay=2"}});
  fakes["a"]->intiReady = fakes["b"]->intiReady = true;
  std::vector<bool> results;
  // True means only that the request was accepted; the callback brings the real outcome later.
  ASSERT_TRUE(Sdk().ShowInterstitial(NONE, [&](bool ok) { results.push_back(ok); }));
  fakes["a"]->intiReady = fakes["b"]->intiReady = false;  // gone during the delay
  // delay=2 waits one whole second at most, so 2.5 seconds cover the wait and the failed attempt.
  Run(2.5);
  EXPECT_EQ(Shows("a", true) + Shows("b", true), 0);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_TRUE(Sdk().showResumeAdState());
  EXPECT_FALSE(Sdk().lastInterstitialTime().has_value());
  EXPECT_TRUE(std::find_if(events.begin(), events.end(), [](const std::string& e) {
                return e.ends_with(":interstitial_show_failed");
              }) != events.end());
}

TEST_F(AdShowTest, ClosedInterstitialRunsItsCallbackOnce) {
  Start();
  fakes["a"]->intiReady = true;
  int calls = 0;
  // A success adds 1 and a failure 100, so a total of 1 can only mean a single call with true.
  ASSERT_TRUE(Sdk().ShowInterstitial(NONE, [&](bool ok) { calls += ok ? 1 : 100; }));
  Frames(1);
  EXPECT_FALSE(Sdk().showResumeAdState());
  fakes["a"]->Raise(AdEvent::interstitial_closed);
  // The second close stands for an adapter that raises the event twice; the callback must already
  // be used up.
  fakes["a"]->Raise(AdEvent::interstitial_closed);
  Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Sdk().showResumeAdState());
}

TEST_F(AdShowTest, SwitchedOffFormatsRefuseWithoutReports) {
  // This ad_opts lacks full_on and rvfull_on. The adapter is ready, so a refusal can come only
  // from the switches.
  Start({{"ad_opts", "rewardedvideo_on=1"}});
  fakes["a"]->intiReady = fakes["a"]->rvReady = true;
  EXPECT_FALSE(Sdk().ShowInterstitial(NONE, nullptr));
  EXPECT_FALSE(Sdk().ShowSmartInterstitial(0, nullptr));
  std::vector<bool> rv;
  Sdk().ShowRewardInterstitial([&](bool ok) { rv.push_back(ok); });
  // A switched-off rewarded interstitial still answers its callback, with false and without
  // waiting for a frame, so a caller is not left hanging.
  EXPECT_EQ(rv, std::vector<bool>{false});
  EXPECT_FALSE(Sdk().IsRewardInterstitialReady());
  EXPECT_FALSE(Sdk().IsRectangleReady());
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace ads_test
