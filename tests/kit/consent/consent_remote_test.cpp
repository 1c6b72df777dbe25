// The consent check as the configuration steers it: whether it runs, and whether a stale stored
// consent is cleared.
#include "consent_fixture.h"
#include "engine/prefs/prefs.h"
#include "kit/ads/ads_fixture.h"
#include "kit/analytics/analytics_fixture.h"
#include "kit/config/ad_config.h"

namespace consent_test {
namespace {

// Adds a configuration and recorded analytics to the consent check, as the reset shows up in an
// analytics event.
class ConsentRemoteTest : public ConsentTest {
 protected:
  void SetUp() override {
    ConsentTest::SetUp();
    StartAnalytics();
  }
  // Makes a new recorder each time, so events of an earlier case are not seen. It has to be called
  // again after a restart.
  void StartAnalytics() {
    recorder = std::make_shared<services::AnalyticsRecorder>();
    services::AnalyticsOutputs::Instance().Add(recorder);
    kit::AnalyticsManager::Instance().Init(
        std::vector<kit::AnalyticsManager::BackEnd>{std::make_shared<kit::GaAnalytics>()});
  }
  void Configure(std::map<std::string, std::string, std::less<>> values) {
    auto provider = std::make_shared<ads_test::FakeProvider>();
    provider->values = std::move(values);
    kit::AdConfig::Instance().Init({provider});
    Frames(5);
    // A failed ASSERT leaves just this helper; the calling test goes on.
    ASSERT_TRUE(kit::AdConfig::Instance().ready());
  }
  // A consent answered in an earlier run with these purposes.
  void StoredConsent(std::optional<std::string> purposes) {
    // No value leaves the key unwritten, which is a different case from purposes that are all
    // refused.
    if (purposes) engine::Prefs::Instance().SetString(ConsentManager::PURPOSE_CONSENTS_KEY, *purposes);
    engine::Prefs::Instance().SetInt(ConsentInformation::ANSWERED_KEY, 1);
  }
  bool SentReset() {
    for (const std::string& n : recorder->Names(kittest::GA))
      if (n == "design:cmp_reset") return true;
    return false;
  }

  std::shared_ptr<services::AnalyticsRecorder> recorder;
};

TEST_F(ConsentRemoteTest, WithoutShowCmpTheCheckEndsAtOnceWithZero) {
  Configure({});
  Check(/*byRemoteConfig=*/true);
  EXPECT_EQ(results, std::vector<int>{ConsentManager::STATUS_UNKNOWN});
  EXPECT_EQ(starts, 0);
  // The status came without a frame; these frames show that nothing follows late and no update was
  // requested.
  Frames(20);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(ConsentInformation::Instance().updateCount(), 0);
}

TEST_F(ConsentRemoteTest, WithShowCmpTheCheckAsks) {
  Configure({{"show_cmp", "true"}});
  // With an answer stored, the check can end without a form that would wait for a click.
  StoredConsent("11");
  Check(/*byRemoteConfig=*/true);
  EXPECT_EQ(starts, 1);
  Frames(20);
  EXPECT_EQ(results, std::vector<int>{ConsentManager::STATUS_OBTAINED});
}

TEST_F(ConsentRemoteTest, AStaleConsentIsClearedOnlyWhenTheConfigurationAllows) {
  struct Case {
    const char* what;
    std::optional<std::string> purposes;
    bool canReset;
    bool reset;
  };
  // The first character decides: "0111" refuses storage although the rest is granted, and "1000"
  // gives it although the rest is refused. Missing purposes count as refused.
  const Case cases[] = {
      {"storage refused, reset allowed", "0111", true, true},
      {"no purposes stored, reset allowed", std::nullopt, true, true},
      {"storage refused, reset not allowed", "0111", false, false},
      {"storage given", "1000", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The configuration accepts one Init per run, so a new cmp_reset value needs a restart, and
    // analytics must be started again with it.
    Restart();
    StartAnalytics();
    results.clear();
    Configure({{"cmp_reset", c.canReset ? "true" : "false"}});
    StoredConsent(c.purposes);
    Check();
    Frames(20);
    // The status is obtained even where the consent is cleared: the reset removes the stored
    // answer but does not change this run's result.
    EXPECT_EQ(results, std::vector<int>{ConsentManager::STATUS_OBTAINED});
    EXPECT_EQ(Form(), nullptr);  // not asked again in this run
    EXPECT_EQ(SentReset(), c.reset);
    // With the answered mark gone, a later run finds no stored answer.
    EXPECT_EQ(ConsentInformation::Instance().answered(), !c.reset);
  }
}

}  // namespace
}  // namespace consent_test
