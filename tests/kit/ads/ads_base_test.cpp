// The adapter base: priorities and ids from the configuration, request gates, retry counts.
#include <functional>

#include "kit/ads/ads_fixture.h"
#include "kit/util/pell_log.h"

namespace ads_test {
namespace {

// Drives a single FakeAd without the facade, so events reach the recorder straight from the
// adapter's own callback, with no frame step in between. Each is kept as "name:event", for example
// "x:banner_failed". Call Configure before Make, because Init reads priorities, ids and retry
// settings while it runs.
class AdBaseTest : public AdsFixture {
 protected:
  // An adapter named "x", initialised with an event recorder.
  FakeAd& Make() {
    // Assigning here destroys the adapter of an earlier Make, so a reference returned before this
    // point must not be used again.
    ad = std::make_unique<FakeAd>("x", false);
    ad->Init(canvas, [this](AdBase* a, AdEvent e) {
      sent.push_back(a->ToString() + ":" + std::string(AdBase::EventName(e)));
    });
    return *ad;
  }
  std::unique_ptr<FakeAd> ad;
  std::vector<std::string> sent;
};

TEST_F(AdBaseTest, InitReadsPrioritiesIdsAndRetrySettingsAndKeepsTheKeyOutOfTheLog) {
  Configure({{"ad_opts", "retry_times=3;retry_interval=12"},
             {"banner_opts", "x_b=4;y_b=9"},
             {"full_opts", "x_f=abc"},
             {"video_opts", "x_v= 2"},
             {"x_ids", "x_b=B1;x_f=F1;x_v=V1;x_rf=RF1;app_key=KEY-SECRET"}});
  // The capture has to exist before Init runs, since the lines checked below are written during
  // it.
  engine::Log::Capture capture;
  ad = std::make_unique<FakeAd>("x", false);
  ad->priorityInterstitial = 7;  // a value that does not parse keeps this
  ad->Init(canvas, nullptr);
  EXPECT_EQ(ad->retryTimes, 3);
  EXPECT_EQ(ad->GetRetryInterval(), 12);
  EXPECT_EQ(ad->priorityBanner, 4);
  EXPECT_EQ(ad->priorityInterstitial, 7);
  EXPECT_EQ(ad->priorityVideo, 2);
  EXPECT_EQ(ad->priorityRectangle, 0);
  EXPECT_EQ(ad->idBanner, "B1");
  // x_ids has no rectangle entry, so the id stays empty. The masked log line shows nothing after
  // "idRectangle:" rather than "***", which keeps a missing id visible to someone reading the log.
  EXPECT_EQ(ad->idRectangle, "");
  EXPECT_EQ(ad->idRVInti, "RF1");
  EXPECT_EQ(ad->appKey, "KEY-SECRET");
  // ids too short to be registered as secrets are masked all the same
  EXPECT_TRUE(capture.Contains("AdIds idBanner:***,idInterstitail:***,idVideo:***,idRectangle:,idRVInti:***"));
  for (const auto& line : capture.Lines())
    for (const char* id : {"B1", "F1", "V1", "RF1"}) EXPECT_EQ(line.text.find(id), std::string::npos) << line.text;
  EXPECT_TRUE(capture.Contains("Priority priorityBanner:4, priorityInterstitial:7, priorityVideo:2"));
  EXPECT_FALSE(capture.Contains("KEY-SECRET"));
  EXPECT_EQ(ad->parent.Get(), canvas);
  // ResetAll does not clear the registered secrets, so without this call the key would stay
  // registered for the tests that follow.
  kit::PellLog::ClearSecrets();
}

TEST_F(AdBaseTest, MissingIdsGroupIsLoggedAndIdsAndRetriesStayEmpty) {
  Configure({{"banner_opts", "x_b=1"}});
  engine::Log::Capture capture;
  FakeAd& a = Make();
  EXPECT_TRUE(capture.Contains("x GetAdIds get ad ids failed."));
  EXPECT_EQ(a.idBanner, "");
  // no retry_times in the configuration: nothing is ever retried
  EXPECT_FALSE(a.CanRetryBannerReq());
  EXPECT_FALSE(a.CanRetryIntiReq());
}

TEST_F(AdBaseTest, RequestsNeedTheFormatSwitchAndAPriorityAndSendTheRequestFirst) {
  struct Case {
    const char* switchKey;
    const char* group;
    const char* key;
    // A pointer to a member function fits here because std::function invokes it with the adapter
    // as the object.
    std::function<void(AdBase&)> request;
    const char* event;
    const char* load;
  };
  const std::vector<Case> cases = {
      {"banner_on", "banner_opts", "x_b", &AdBase::RequestBanner, "x:banner_request", "LoadBanner"},
      {"full_on", "full_opts", "x_f", &AdBase::RequestInterstitial, "x:interstitial_request", "LoadInterstitial"},
      {"rewardedvideo_on", "video_opts", "x_v", &AdBase::RequestVideo, "x:rewardvideo_request", "LoadVideo"},
      {"rect_on", "rect_opts", "x_r", &AdBase::RequestRectangle, "x:rectangle_request", "LoadRectangle"},
      {"rvfull_on", "rfull_opts", "x_rf", &AdBase::RequestRVInti, "x:rvinterstitial_request", "LoadRVInti"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.switchKey);
    // The request goes out for switch "1" with priority 5. Switch "0", switch "true" and priority
    // 0 each stop it on their own, so "true" does not count as on for a format switch.
    for (const auto& [switchValue, priority, requested] :
         std::vector<std::tuple<std::string, std::string, bool>>{{"1", "5", true}, {"0", "5", false},
                                                                  {"true", "5", false}, {"1", "0", false}}) {
      ResetAll();
      Configure({{"ad_opts", std::string(c.switchKey) + "=" + switchValue},
                 {c.group, std::string(c.key) + "=" + priority}});
      sent.clear();
      FakeAd& a = Make();
      // Drops whatever Init raised, so the comparison below sees the request's own event and
      // nothing else.
      sent.clear();
      c.request(a);
      if (requested) {
        EXPECT_EQ(sent, std::vector<std::string>{c.event});
        EXPECT_EQ(a.calls, std::vector<std::string>{c.load});
      } else {
        EXPECT_TRUE(sent.empty());
        EXPECT_TRUE(a.calls.empty());
      }
    }
  }
}

TEST_F(AdBaseTest, FailuresCountTowardsTheRetryLimitAndReport) {
  Configure({{"ad_opts", "retry_times=5"}});
  FakeAd& a = Make();
  // Set by hand so that the check after the failures proves that a failed load clears it.
  a.bannerLoaded = true;
  // Four failures against a limit of 5 still leave a retry. The fifth banner and interstitial
  // failures reach the limit and end it. The video stays at four, which shows that each of these
  // formats keeps its own count.
  for (int i = 0; i < 4; ++i) {
    a.FailBanner();
    a.FailInterstitial();
    a.FailVideo();
  }
  EXPECT_TRUE(a.CanRetryBannerReq());
  EXPECT_TRUE(a.CanRetryIntiReq());
  EXPECT_TRUE(a.CanRetryVideoReq());
  a.FailBanner();
  a.FailInterstitial();
  EXPECT_FALSE(a.CanRetryBannerReq());
  EXPECT_FALSE(a.CanRetryIntiReq());
  EXPECT_TRUE(a.CanRetryVideoReq());
  EXPECT_FALSE(a.bannerLoaded);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "x:banner_failed"), 5);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "x:rewardvideo_failed"), 4);
}

TEST_F(AdBaseTest, SetActiveParksTheAdapterAndReadsPrioritiesAgain) {
  Configure({{"ad_opts", "banner_on=1;full_on=1"}, {"banner_opts", "x_b=2"}, {"full_opts", "x_f=3"}});
  FakeAd& a = Make();
  a.SetActive(false);
  // The format switches remain on, so the zeroed priorities are what stop the two requests below.
  EXPECT_EQ(a.priorityBanner + a.priorityInterstitial, 0);
  a.RequestBanner();
  a.RequestInterstitial();
  EXPECT_TRUE(a.calls.empty());
  // Reactivation takes the priority from the configuration again: the interstitial goes 3, 0, 3.
  a.SetActive(true);
  EXPECT_EQ(a.priorityInterstitial, 3);
  a.RequestInterstitial();
  EXPECT_EQ(a.calls, std::vector<std::string>{"LoadInterstitial"});
}

TEST(AdBaseNames, EveryEventHasItsName) {
  EXPECT_EQ(AdBase::EventName(AdEvent::banner_request), "banner_request");
  EXPECT_EQ(AdBase::EventName(AdEvent::interstitial_show_failed), "interstitial_show_failed");
  EXPECT_EQ(AdBase::EventName(AdEvent::rvinterstitial_closed), "rvinterstitial_closed");
  EXPECT_EQ(AdBase::EventName(AdEvent::banner_is_show), "banner_is_show");
  // The count cast to an event is not a named event, and the lookup answers with an empty string.
  EXPECT_EQ(AdBase::EventName(static_cast<AdEvent>(AdBase::AD_EVENT_COUNT)), "");
}

}  // namespace
}  // namespace ads_test
