// The ad facade: start-up paths, the main-thread event queue, event routing, the banner,
// orientation and the resume ad.
#include "kit/ads/ads_fixture.h"
#include "services/device/device_bridge.h"

namespace ads_test {
namespace {

// Priorities are keyed by adapter name plus a format suffix, as in "a_b" for a's banner. "nobody"
// is listed on purpose although no test offers it, so the factory returns null for it. Rewarded
// interstitials have a priority for "a" alone.
const std::map<std::string, std::string, std::less<>> WATERFALL = {
    {"ad_provider", "a=1;b=1;m=1;nobody=1"},
    {"ad_opts", "banner_on=1;full_on=1;rewardedvideo_on=1;rvfull_on=1"},
    {"banner_opts", "a_b=1;b_b=1;m_b=1"},
    {"full_opts", "a_f=1;b_f=1"},
    {"video_opts", "a_v=1;b_v=1"},
    {"rfull_opts", "a_rf=1"},
};

class AdSdkTest : public AdsFixture {
 protected:
  // Offers come first because the factory looks names up while the facade starts. The
  // configuration is made ready before Init so that the start does not have to wait for it.
  void StartWaterfall(bool autoShow = true) {
    Offer("a");
    Offer("b");
    Offer("m", true);
    Configure(WATERFALL);
    StartFacade(autoShow);
  }
};

TEST_F(AdSdkTest, WaterfallStartMakesKnownAdaptersSkipsMediationAndRequestsEveryFormat) {
  int ready = 0;
  // Has to be registered before the start, since the message is broadcast during it.
  kit::KitMessenger::Instance().AddListener(std::string(kit::MESSAGE_ADSDK_ADITEMS_READY), [&] { ++ready; });
  Sdk().adIsMuteCallback = [] { return true; };
  StartWaterfall();
  // Four providers are configured and two remain: "nobody" has no adapter, and the mediation
  // adapter "m" is left out of the list.
  ASSERT_EQ(Sdk().adItems().size(), 2u);
  EXPECT_EQ(Sdk().adItems()[0].first, "a");
  EXPECT_TRUE(Sdk().isAdInited());
  EXPECT_TRUE(Sdk().adsRequested());
  EXPECT_EQ(ready, 1);
  // The list is compared whole, so it also fixes the order: mute before any load, then banner,
  // interstitial, video and rewarded interstitial.
  EXPECT_EQ(fakes["a"]->calls, (std::vector<std::string>{"SetMute", "LoadBanner", "LoadInterstitial", "LoadVideo",
                                                         "LoadRVInti"}));
  EXPECT_EQ(fakes["m"]->calls.size(), 0u);  // made but never started in this mode
  // the request events reach the broadcast on the next frame, in the order raised
  Frames(1);
  ASSERT_GE(events.size(), 4u);
  EXPECT_EQ(events[0], "a:banner_request");
  EXPECT_EQ(events[1], "a:interstitial_request");
}

TEST_F(AdSdkTest, SecondInitReparentsWithoutMakingAdaptersAgain) {
  StartWaterfall();
  engine::Node* other = scene.CreateNode("Other");
  // A repeated Init with a new parent moves the existing adapters. The list keeps its two entries,
  // and each move goes through ChangeParent once.
  Sdk().Init(other, Factory(), true);
  Frames(2);
  EXPECT_EQ(Sdk().adItems().size(), 2u);
  EXPECT_EQ(fakes["a"]->Count("ChangeParent"), 1);
  EXPECT_EQ(fakes["a"]->parent.Get(), other);
}

TEST_F(AdSdkTest, EventsRaisedWhileDrainingWaitForTheNextFrame) {
  StartWaterfall();
  // Lets the request events of the start drain first, so that they do not mix with the events
  // compared below.
  Frames(1);
  events.clear();
  // This listener raises a new event while the queue is being handled. A drain that ran until the
  // queue was empty would deliver it in the same frame. The expected result is two events in the
  // first frame and the third in the next.
  kit::KitMessenger::Instance().AddListener(std::string(kit::MESSAGE_ADSDK_EVENT), [&](const std::any& p) {
    if (auto* e = engine::Dispatcher::PayloadAs<kit::AdSdkEventArgs>(p); e && e->event == AdEvent::interstitial_click)
      fakes["b"]->Raise(AdEvent::interstitial_opened);
  });
  fakes["a"]->Raise(AdEvent::interstitial_click);
  fakes["a"]->Raise(AdEvent::rewardvideo_click);
  EXPECT_TRUE(events.empty()) << "nothing is handled inside the adapter's call";
  EXPECT_TRUE(scene.IsAnythingDue()) << "a waiting frame loop is woken";
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"a:interstitial_click", "a:rewardvideo_click"}));
  Frames(1);
  EXPECT_EQ(events.back(), "b:interstitial_opened");
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(AdSdkTest, MediationStartRequestsOnlyAtTheFirstMediationReady) {
  Offer("a");
  Offer("m", true);
  // With mediation=1 the adapters are taken from adm_provider instead of ad_provider, and here the
  // mediation adapter "m" is kept in the list.
  Configure({{"adm_provider", "a=1;m=1"}, {"ad_opts", "mediation=1;banner_on=1"}, {"banner_opts", "a_b=1;m_b=1"}});
  StartFacade();
  ASSERT_EQ(Sdk().adItems().size(), 2u);
  EXPECT_FALSE(Sdk().adsRequested());
  EXPECT_EQ(fakes["a"]->Count("LoadBanner"), 0);
  fakes["a"]->Raise(AdEvent::mediation_inited);  // not a mediation adapter
  Frames(1);
  EXPECT_FALSE(Sdk().adsRequested());
  fakes["m"]->Raise(AdEvent::mediation_inited);
  Frames(1);
  EXPECT_EQ(fakes["a"]->Count("LoadBanner"), 1);
  EXPECT_EQ(fakes["m"]->Count("LoadBanner"), 1);
  // A repeated ready event must not start another request pass, so the load count stays at 1.
  fakes["m"]->Raise(AdEvent::mediation_inited);
  Frames(1);
  EXPECT_EQ(fakes["m"]->Count("LoadBanner"), 1);
}

// Each start-up flag says one thing: Init ran, adapters exist, a request pass ran, the
// mediation reported ready. A forced reload before the mediation's ready requests, yet the
// first mediation_inited still starts its own pass.
TEST_F(AdSdkTest, StartFlagsFollowTheStartStepByStep) {
  // The defaulted comparison lets one expectation check all four flags together, so a flag that
  // changes too early fails the step where it happens.
  struct Flags {
    bool initialised, isAdInited, adsRequested, mediationInited;
    bool operator==(const Flags&) const = default;
  };
  auto flags = [&] {
    return Flags{Sdk().initialised(), Sdk().isAdInited(), Sdk().adsRequested(), Sdk().mediationInited()};
  };
  Offer("a");
  Offer("m", true);
  EXPECT_EQ(flags(), (Flags{false, false, false, false}));
  Sdk().Init(canvas, Factory(), true);
  Frames(2);
  EXPECT_EQ(flags(), (Flags{true, false, false, false})) << "waiting for the configuration";
  Configure({{"adm_provider", "a=1;m=1"}, {"ad_opts", "mediation=1;banner_on=1"}, {"banner_opts", "a_b=1;m_b=1"}});
  // The facade is already waiting for the configuration, so it needs some time on the manual clock
  // to notice that it has become ready.
  Run(0.4);
  EXPECT_EQ(flags(), (Flags{true, true, false, false}));
  // A delay of 0 makes the reload due at once, which gives a request pass before the mediation has
  // reported.
  Sdk().SetOrientation(false, false, true, 0);
  Frames(2);
  EXPECT_EQ(flags(), (Flags{true, true, true, false}));
  EXPECT_EQ(fakes["a"]->Count("LoadBanner"), 1);
  fakes["m"]->Raise(AdEvent::mediation_inited);
  Frames(1);
  EXPECT_EQ(flags(), (Flags{true, true, true, true}));
  // One load came from the forced reload and one from the mediation's ready, hence 2.
  EXPECT_EQ(fakes["a"]->Count("LoadBanner"), 2);
}

// The facade can go while its scene object and queued events are still there: nothing runs
// into it afterwards.
TEST_F(AdSdkTest, AFacadeResetMidRunLeavesNothingCallingIntoIt) {
  StartWaterfall();
  // Left undrained on purpose: the event is still queued when the facade goes.
  fakes["a"]->Raise(AdEvent::interstitial_click);
  Sdk().DelayCallback(0, [] { ADD_FAILURE() << "a delayed call outlived the facade"; });
  // The facade owned the adapters, so the pointers in fakes are stale from here on and the rest of
  // the test leaves them alone.
  kit::AdSdk::ResetInstance();
  events.clear();
  Frames(2);
  // Pausing normally reaches the facade through its scene object, so this checks that the object
  // no longer forwards to a facade that is gone.
  scene.Pause(true);
  scene.Pause(false);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(kit::AdSdk::HasInstance());
}

TEST_F(AdSdkTest, LateConfigurationIsReportedOnceAfterAHundredPolls) {
  Offer("a");
  Sdk().Init(canvas, Factory(), true);
  // Nothing was configured, so the facade keeps polling. After 19.9 s the wait is not yet over. By
  // 49.9 s it is, and the single entry in errors shows that the report is not repeated.
  Run(19.9, 0.1);
  EXPECT_TRUE(errors.empty());
  Run(30, 0.1);
  EXPECT_EQ(errors, std::vector<int>{static_cast<int>(kit::AdSdkError::fetch_remoteconfig_error)});
  EXPECT_FALSE(Sdk().isAdInited());
}

TEST_F(AdSdkTest, SkippedVersionStartsNoAdapters) {
  Offer("a");
  // The version to skip is read from the device bridge, so the test holds whatever version the
  // bridge reports.
  Configure({{"ad_provider", "a=1"}, {"ad_opts", "skip_version=" + services::DeviceBridge::Instance().AppVersion()}});
  StartFacade();
  EXPECT_FALSE(Sdk().isAdInited());
  EXPECT_TRUE(Sdk().adItems().empty());
}

TEST_F(AdSdkTest, ForcedRedirectOpensOnlyWebAndStoreLinksOfAppsNotInstalled) {
  std::vector<std::string> opened;
  // Stands in for opening a link: it records the last argument, which is the link, and claims
  // success.
  services::DeviceBridge::Instance().SetLauncher([&](const std::vector<std::string>& argv) {
    opened.push_back(argv.back());
    return true;
  });
  // The escaped and the plain form must both end as the same link. The plain one also contains an
  // "=" of its own, so the option value has to keep everything after the first "=".
  for (const std::string url : {"https%3A%2F%2Fstore.example%2Fdetails%3Fid%3Dcom.other",
                                "https://store.example/details?id=com.other", "file:///etc/passwd?id=com.x"}) {
    // The redirect happens during the start, so each link needs a fresh facade and configuration.
    ResetAll();
    Configure({{"app_opts", "force_redirect=1;redirect_url=" + url}});
    StartFacade();
  }
  // The launcher holds a reference to the local list and ResetAll does not touch the device
  // bridge, so it must be removed before the test returns.
  services::DeviceBridge::Instance().SetLauncher(nullptr);
  // the stored text is unescaped before it opens; the file link is refused
  EXPECT_EQ(opened, (std::vector<std::string>(2, "https://store.example/details?id=com.other")));
}

TEST_F(AdSdkTest, BannerChoiceByPriorityFirstOnTiesAndReplacement) {
  StartWaterfall();
  std::vector<bool> told;
  Sdk().bannerStateCallback = [&](bool shown) { told.push_back(shown); };
  fakes["a"]->bannerReady = true;
  fakes["b"]->bannerReady = true;
  // Both banners are ready with priority 1. Although "b" is the one that reports, "a" is shown,
  // because the first in the list wins a tie.
  fakes["b"]->Raise(AdEvent::banner_loaded);
  Frames(1);
  EXPECT_EQ(Sdk().currentBanner(), fakes["a"]);
  EXPECT_EQ(events.back(), "a:banner_show");
  // Priority 5 against 1 lets "b" replace the banner that is already up.
  fakes["b"]->priorityBanner = 5;
  fakes["b"]->Raise(AdEvent::banner_loaded);
  Frames(1);
  EXPECT_EQ(Sdk().currentBanner(), fakes["b"]);
  EXPECT_EQ(fakes["a"]->calls.back(), "HideBanner");
  // The callback hears true for a's banner, false when it is hidden, and true again for b's.
  EXPECT_EQ(told, (std::vector<bool>{true, false, true}));
}

TEST_F(AdSdkTest, BannerShowsByItselfOnlyWhenAutomaticOrWanted) {
  StartWaterfall(/*autoShow=*/false);
  // A call with no banner loaded is not remembered as a wish. That is why the banner that loads
  // next stays hidden until the game asks again.
  Sdk().ShowBanner();  // nothing loaded
  EXPECT_FALSE(Sdk().bannerWanted());
  fakes["a"]->bannerReady = true;
  fakes["a"]->Raise(AdEvent::banner_loaded);
  Frames(1);
  EXPECT_EQ(Sdk().currentBanner(), nullptr);
  Sdk().ShowBanner();
  EXPECT_EQ(Sdk().currentBanner(), fakes["a"]);
  // Hiding withdraws the wish as well, so bannerWanted goes back to false.
  Sdk().HideBanner();
  EXPECT_EQ(Sdk().currentBanner(), nullptr);
  EXPECT_FALSE(Sdk().bannerWanted());
}

TEST_F(AdSdkTest, BannerGatesOfTheGame) {
  StartWaterfall();
  // Readiness is set without raising an event, so nothing shows by itself and each ShowBanner call
  // below is judged on its own.
  fakes["a"]->bannerReady = true;
  Sdk().checkShowBannerCallback = [] { return false; };
  Sdk().ShowBanner();
  EXPECT_EQ(Sdk().currentBanner(), nullptr);
  Sdk().checkShowBannerCallback = nullptr;
  Sdk().isRemoveAdCallback = [] { return true; };
  Sdk().ShowBanner();
  EXPECT_EQ(Sdk().currentBanner(), nullptr);
  Sdk().isRemoveAdCallback = nullptr;
  // The same call now succeeds with both callbacks cleared, which proves that the gates caused the
  // two refusals and not a missing ad.
  Sdk().ShowBanner();
  EXPECT_EQ(Sdk().currentBanner(), fakes["a"]);
}

TEST_F(AdSdkTest, AdsAfterRatingWaitForTheRating) {
  Offer("a");
  Configure({{"ad_provider", "a=1"}, {"ad_opts", "banner_on=1;full_on=1"}, {"banner_opts", "a_b=1"},
             {"full_opts", "a_f=1"}, {"app_opts", "ad_after_rate=1"}});
  StartFacade();
  // Both ads are ready before the rating, so the refusals below can come only from the rating
  // gate.
  fakes["a"]->bannerReady = fakes["a"]->intiReady = true;
  Sdk().ShowBanner();
  EXPECT_EQ(Sdk().currentBanner(), nullptr);
  EXPECT_FALSE(Sdk().ShowInterstitial(static_cast<const std::vector<std::string>*>(nullptr), nullptr));
  // The gate is read on each call: the same facade shows ads right after this, without a new
  // start.
  kit::RateController::Instance().SetRated(true);
  Sdk().ShowBanner();
  EXPECT_EQ(Sdk().currentBanner(), fakes["a"]);
  EXPECT_TRUE(Sdk().ShowInterstitial(static_cast<const std::vector<std::string>*>(nullptr), nullptr));
}

TEST_F(AdSdkTest, ResultCallbacksRunOnceByTheRouting) {
  StartWaterfall();
  fakes["a"]->videoReady = true;
  std::vector<std::string> results;
  // Makes a callback that notes its label and result, such as "finished:1". The label is captured
  // by value because the parameter is gone by the time the callback runs, while results outlives
  // the calls.
  auto record = [&](const char* what) {
    return [&results, what](bool ok) { results.push_back(std::string(what) + (ok ? ":1" : ":0")); };
  };
  int completeBroadcasts = 0;
  kit::KitMessenger::Instance().AddListener(std::string(kit::MESSAGE_REWARDED_VIDEO_COMPLETE),
                                            [&] { ++completeBroadcasts; });

  Sdk().ShowRewardedVideo(record("finished"));
  EXPECT_FALSE(Sdk().showResumeAdState());
  // Finished and closed arrive in one frame, yet the callback runs once with true. The close that
  // follows must not answer a second time with false.
  fakes["a"]->Raise(AdEvent::rewardvideo_finished);
  fakes["a"]->Raise(AdEvent::rewardvideo_closed);
  Frames(1);
  Sdk().ShowRewardedVideo(record("early close"));
  // A close with no finished event before it means that no reward was earned, so the callback
  // hears false.
  fakes["a"]->Raise(AdEvent::rewardvideo_closed);
  Frames(1);
  Sdk().ShowRewardedVideo(record("failed"));
  fakes["a"]->Raise(AdEvent::rewardvideo_show_failed);
  Frames(1);
  EXPECT_TRUE(Sdk().showResumeAdState()) << "a failed show leaves nothing on screen";
  // This show has no callback. Two of the four shows finish, but the completion broadcast is
  // counted once.
  Sdk().ShowRewardedVideo();
  fakes["a"]->Raise(AdEvent::rewardvideo_finished);
  Frames(1);
  EXPECT_EQ(results, (std::vector<std::string>{"finished:1", "early close:0", "failed:0"}));
  EXPECT_EQ(completeBroadcasts, 1);
}

TEST_F(AdSdkTest, OrientationHidesTheBannerAndReloadsAfterTheDelayOnlyOnceStarted) {
  Sdk().SetOrientation(true, true, true, 2);  // before any adapter: nothing to request
  StartWaterfall();
  fakes["a"]->bannerReady = true;
  Sdk().ShowBanner();
  // The start has already loaded a banner, so the later checks compare against this baseline
  // rather than a fixed number.
  const int loads = fakes["a"]->Count("LoadBanner");
  Sdk().SetOrientation(true, true, true, 2);
  EXPECT_TRUE(Sdk().IsLandscape());
  EXPECT_EQ(Sdk().currentBanner(), nullptr);
  // Both sides of the 2 s delay are tested: at 1.9 s the count is unchanged, and at 2.2 s exactly
  // one more load has been made.
  Run(1.9);
  EXPECT_EQ(fakes["a"]->Count("LoadBanner"), loads);
  Run(0.3);
  EXPECT_EQ(fakes["a"]->Count("LoadBanner"), loads + 1);
}

TEST_F(AdSdkTest, ResumeAdNeedsTheTimeAwayAndNoFullScreenAdUp) {
  Offer("a");
  Configure({{"ad_provider", "a=1"}, {"ad_opts", "full_on=1"}, {"full_opts", "a_f=1"},
             {"app_opts", "resume_ad=1"}, {"full_opts_extra", "video_menu=10"}});
  StartFacade();
  fakes["a"]->intiReady = true;
  // The wall clock is fixed, so Advance alone sets the time away. The short run afterwards gives
  // the resume ad time to appear, since it is not expected inside the pause call itself.
  auto awayFor = [&](int64_t seconds) {
    scene.Pause(true);  // reaches the facade through its scene object
    engine::WallClock::Advance(seconds);
    scene.Pause(false);
    Run(0.2);
  };
  // 599 s away shows nothing and 600 s shows the ad, so the limit itself counts as long enough.
  // The two absences are not added together: each pause starts its own measurement.
  awayFor(9 * 60 + 59);
  EXPECT_EQ(fakes["a"]->Count("ShowInterstitial"), 0);
  awayFor(10 * 60);
  EXPECT_EQ(fakes["a"]->Count("ShowInterstitial"), 1);
  EXPECT_FALSE(Sdk().showResumeAdState());
  // The fake never raises a closed event, so the facade still counts the interstitial as on
  // screen, and even an hour away adds no second one.
  awayFor(60 * 60);  // the interstitial is still up
  EXPECT_EQ(fakes["a"]->Count("ShowInterstitial"), 1);
  EXPECT_EQ(fakes["a"]->Count("OnPause:true"), 3);
}

TEST_F(AdSdkTest, ResumeAdModesChooseWhatComesBack) {
  struct Case {
    int mode;
    bool videoReady;
    const char* shown;  // the fake's call, or "open" for the game's own ad
  };
  // Mode 2 prefers the rewarded video and falls back to the interstitial when no video is ready.
  // Mode 3 calls the game's own ad even with both ready, and mode 4 shows nothing.
  for (const Case& c : std::vector<Case>{{2, true, "ShowRewardedVideo"}, {2, false, "ShowInterstitial"},
                                         {3, true, "open"}, {4, true, ""}}) {
    SCOPED_TRACE(c.mode);
    ResetAll();
    // ResetAll leaves the offers alone, so they are cleared separately for each case.
    offered.clear();
    Offer("a");
    Configure({{"ad_provider", "a=1"}, {"ad_opts", "full_on=1;rewardedvideo_on=1"}, {"full_opts", "a_f=1"},
               {"video_opts", "a_v=1"}, {"app_opts", "resume_ad=" + std::to_string(c.mode)}});
    StartFacade();
    fakes["a"]->intiReady = true;
    fakes["a"]->videoReady = c.videoReady;
    int opened = 0;
    Sdk().adOpenShowCallback = [&] { ++opened; };
    scene.Pause(true);
    engine::WallClock::Advance(11 * 60);
    scene.Pause(false);
    Run(0.2);
    EXPECT_EQ(opened, std::string(c.shown) == "open" ? 1 : 0);
    const int shows = fakes["a"]->Count("ShowRewardedVideo") + fakes["a"]->Count("ShowInterstitial");
    // Counting both formats together rules out a case that shows two ads. The check that follows
    // then names the one that was shown.
    EXPECT_EQ(shows, std::string(c.shown).starts_with("Show") ? 1 : 0);
    if (shows) {
      EXPECT_EQ(fakes["a"]->Count(c.shown), 1);
    }
  }
}

TEST_F(AdSdkTest, ResumeAdOffNeverShows) {
  Offer("a");
  Configure({{"ad_provider", "a=1"}, {"ad_opts", "full_on=1"}, {"full_opts", "a_f=1"}});
  StartFacade();
  fakes["a"]->intiReady = true;
  // Calls the facade directly instead of pausing the scene. No resume_ad option is configured, so
  // a whole day away must not bring an ad.
  Sdk().OnApplicationPause(true);
  engine::WallClock::Advance(24 * 3600);
  Sdk().OnApplicationPause(false);
  Run(0.2);
  EXPECT_EQ(fakes["a"]->Count("ShowInterstitial"), 0);
}

TEST_F(AdSdkTest, RecommendedIdsAreReadFromTheOwnProvider) {
  Offer("own");
  Configure({{"ad_provider", "own=1"}, {"recommend_ads", "exe=1;ids=com.a/com.b//com.c"}});
  StartFacade();
  // The list is split at "/" and the empty piece between the two slashes is kept, giving four
  // entries and not three.
  EXPECT_EQ(Sdk().recommendAds(), (std::vector<std::string>{"com.a", "com.b", "", "com.c"}));
  EXPECT_TRUE(Sdk().IsShowSelfAd());
  // The game's callback can veto the own ads although the configuration turns them on.
  Sdk().checkShowSelfAdCallback = [] { return false; };
  EXPECT_FALSE(Sdk().IsShowSelfAd());
  EXPECT_EQ(Sdk().GetRecommendCampaign(), nullptr);  // no campaigns loaded
}

}  // namespace
}  // namespace ads_test
