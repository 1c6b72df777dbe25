/*
 * Checks AdConfig on two levels. The static parsers turn option strings such as "a=1;b=2" into
 * ordered maps, and typed reads take values out of them with a default for what is absent or
 * unusable. The instance is given a list of providers and a wanted mode, polls until a matching
 * provider is ready, and falls back to the shipped local file when the wait runs out or no
 * provider fits. Its getters then parse the groups of the chosen provider, so the tests compare
 * answers before readiness, after it, and with groups missing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kit/config/config_fixture.h"
#include "engine/log/log.h"
#include "kit/util/pell_log.h"

using kit::AdConfig;
using Opts = kit::AdConfig::Opts;

namespace {

class AdConfigTest : public kittest::ConfigTest {};

// Returns the keys in stored order, which Find alone could not show.
std::vector<std::string> Keys(const Opts& o) {
  std::vector<std::string> k;
  for (const auto& [key, value] : o) k.push_back(key);
  return k;
}

TEST(OptionStrings, ItemsKeepTheirOrderAndARepeatedKeyItsFirstPlace) {
  // The empty item, "c" without a sign and "=5" without a key are dropped. "k=1=2" splits at its
  // first sign, and the late "b=9" changes the value of b but leaves it in front.
  const Opts o = AdConfig::ParserParams2Dict("b=2;a=1;;c;=5;k=1=2; k=3;b=9");
  EXPECT_EQ(Keys(o), (std::vector<std::string>{"b", "a", "k", " k"}));
  EXPECT_EQ(*o.Find("b"), "9");
  EXPECT_EQ(*o.Find("k"), "1=2");
  EXPECT_EQ(*o.Find(" k"), "3");  // nothing trimmed
  EXPECT_TRUE(AdConfig::ParserParams2Dict("").empty());
  // A key with a sign and nothing after it is kept, unlike the bare "c" above.
  EXPECT_EQ(*AdConfig::ParserParams2Dict("empty=").Find("empty"), "");

  // This parser keeps repeats as separate pairs but refuses an item with a second sign: "x=1=2"
  // and "y" go, and the two k pairs remain.
  const auto strict = AdConfig::ParserParams("k=1;k=2;x=1=2;y");
  ASSERT_EQ(strict.size(), 2u);
  EXPECT_EQ(strict[1], (std::pair<std::string, std::string>{"k", "2"}));
}

TEST(OptionStrings, TypedReadsGiveTheirDefaultsForAbsentOrBadValues) {
  const Opts o = AdConfig::ParserParams2Dict("a= 1 ;b=true;c=2;d=-1;e=x;f=1.5;g=;h=1e2");
  EXPECT_TRUE(AdConfig::GetOptAsSwitch(o, "a"));  // blanks around an integer are fine
  EXPECT_FALSE(AdConfig::GetOptAsSwitch(o, "b"));
  // Being an integer is not enough for a switch: 1 turns it on, 2 does not.
  EXPECT_FALSE(AdConfig::GetOptAsSwitch(o, "c"));
  EXPECT_EQ(AdConfig::GetOptAsInt(o, "d", 7), -1);
  EXPECT_EQ(AdConfig::GetOptAsInt(o, "e", 7), 7);
  // A fraction is not cut down to 1; it counts as no integer and gives the default.
  EXPECT_EQ(AdConfig::GetOptAsInt(o, "f", 7), 7);
  EXPECT_EQ(AdConfig::GetOptAsInt(o, "missing", 7), 7);
  EXPECT_EQ(AdConfig::GetOptAsInt(nullptr, "a", 7), 7);
  // A key present with an empty value gives that empty value; the default is for a missing key.
  EXPECT_EQ(AdConfig::GetOptAsString(o, "g", "dflt"), "");
  EXPECT_EQ(AdConfig::GetOptAsString(o, "missing", "dflt"), "dflt");
  EXPECT_DOUBLE_EQ(AdConfig::GetOptAsDoublt(o, "f", 0), 1.5);
  EXPECT_DOUBLE_EQ(AdConfig::GetOptAsDoublt(o, "h", 0), 100);
  EXPECT_DOUBLE_EQ(AdConfig::GetOptAsDoublt(o, "e", 3), 3);
}

TEST_F(AdConfigTest, TheShippedDefaultsMakeTheConfigurationReadyAtOnceInLocalMode) {
  int readyMessages = 0;
  // The listener must be in place before Init, because in this mode the message is sent before
  // Init returns.
  kit::KitMessenger::Instance().AddListener(std::string(AdConfig::MESSAGE_ADCONFIG_READY), [&] { ++readyMessages; });
  engine::Log::Capture log;
  Config().Init(StartList(false), kit::RemoteMode::Local);
  EXPECT_TRUE(Config().ready());  // the routine ran up to the end: the file was there
  EXPECT_EQ(readyMessages, 1);
  EXPECT_EQ(Config().provider()->GetMode(), kit::RemoteMode::Local);
  EXPECT_EQ(Config().providers(), (std::vector<std::string>{"own", "maxm"}));
  EXPECT_TRUE(Config().showBanner());
  EXPECT_TRUE(Config().showInterstitial());
  // 13 comes from the shipped file. The getter answers 0 before readiness and 18 when the group is
  // missing, so the number shows which path was taken.
  EXPECT_EQ(Config().forChildAge(), 13);
  EXPECT_TRUE(log.Contains("Init...AdConfig, remoteConfig config ready. moed:Local"));
  // ids and keys of the shipped file never show in a line
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.text.find("demo-app-key"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("demo-unit-"), std::string::npos) << line.text;
  }
  // The key stays readable in the log and just the value is masked.
  EXPECT_TRUE(log.Contains("DefaultConfig init key: maxm_ids, val: ***"));

  // once read, an id is masked in any later line, whoever writes it
  const AdConfig::Opts ids = Config().GetOpts("maxm_ids");
  const AdConfig::Opts aps = Config().GetOpts("aps_id");
  log.Clear();
  // Masking goes by value: the unit id and the app key are hidden, while the "0" read from the
  // same aps_id group stays visible.
  kit::PellLog::Info("[Pell.AdBase]", "load " + *ids.Find("maxm_b") + " key " + *aps.Find("app_key") + " on " + *aps.Find("on"));
  EXPECT_TRUE(log.Contains("[Pell.AdBase] load *** key *** on 0"));
}

TEST_F(AdConfigTest, ValuesBeforeReadyAndDefaultsOfAbsentGroups) {
  auto empty = std::make_shared<kit::DefaultConfig>();
  Config().Init(StartList(false), kit::RemoteMode::Engine);  // engine settings still loading
  EXPECT_FALSE(Config().ready());
  // These answers belong to the time before readiness and differ from those for a missing group:
  // the interval is 3 here, but 0 once a ready provider lacks the group.
  EXPECT_EQ(Config().show_interval(), 3);
  EXPECT_EQ(Config().video_menu(), 10);
  EXPECT_EQ(Config().forChildAge(), 0);
  EXPECT_TRUE(Config().GetOpts("ad_opts").empty());
  EXPECT_EQ(Config().StringValue("k", "dflt"), "dflt");
  Config().Init({empty}, kit::RemoteMode::Local);  // a second call changes nothing
  // Two providers are the local and engine ones of the first call; had the second call counted,
  // there would be one.
  EXPECT_EQ(Config().providerList().size(), 2u);
}

TEST_F(AdConfigTest, AGroupMissingFromTheProviderGivesEveryDefault) {
  // A single key the kit does not use is enough to make the engine source ready, so its lack of
  // groups does not lead to the local file.
  EngineSettings(R"({"unrelated": "x=1"})");
  Config().Init(StartList(false), kit::RemoteMode::Engine);
  ASSERT_TRUE(RunUntilReady(3));
  EXPECT_EQ(Config().provider()->GetMode(), kit::RemoteMode::Engine);
  EXPECT_EQ(Config().video_menu(), 10);
  EXPECT_EQ(Config().forChildAge(), 18);
  EXPECT_EQ(Config().show_interval(), 0);
  EXPECT_FALSE(Config().showBanner());
  EXPECT_TRUE(Config().providers().empty());
  EXPECT_FALSE(Config().IsMediationOpen());
}

TEST_F(AdConfigTest, NameListsTakeEveryNonZeroState) {
  // In a name list a value counts when it is a non-zero integer: maxm=-1 is in, other=x and off=0
  // are out. The switches in ad_opts are stricter, so full_on=true and rect_on=2 leave their
  // formats off.
  EngineSettings(R"({"ad_provider": "own=1;maxm=-1;other=x;off=0", "adm_provider": "maxm=2",
                     "ad_break": "own=1", "ad_opts": "banner_on=1;full_on=true;rect_on=2;mediation2=1",
                     "full_opts_extra": "times=4;video_menu=15", "max_gdpr": true, "ratio": 2.9,
                     "huge": 1e300, "negative": -2.9})");
  Config().Init(StartList(false), kit::RemoteMode::Engine);
  ASSERT_TRUE(RunUntilReady(3));
  EXPECT_EQ(Config().providers(), (std::vector<std::string>{"own", "maxm"}));
  EXPECT_EQ(Config().mediation_providers(), std::vector<std::string>{"maxm"});
  EXPECT_EQ(Config().adBreaks(), std::vector<std::string>{"own"});
  EXPECT_TRUE(Config().showBanner());
  EXPECT_FALSE(Config().showInterstitial());
  EXPECT_FALSE(Config().showRectangle());
  EXPECT_TRUE(Config().IsMediationOpen());
  EXPECT_EQ(Config().show_interval(), 4);
  EXPECT_EQ(Config().video_menu(), 15);
  EXPECT_TRUE(Config().BoolValue("max_gdpr", false));
  // Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2.
  EXPECT_EQ(Config().IntVal("ratio", 0), 2);
  EXPECT_EQ(Config().IntVal("negative", 0), -2);
  EXPECT_EQ(Config().IntVal("huge", 5), 5);  // out of int range: the default
  EXPECT_EQ(Config().StringValue("absent", "dflt"), "");  // a ready provider answers itself
}

TEST_F(AdConfigTest, AnEngineSourceReadyWithinTheWaitIsUsed) {
  // The first poll comes at second 0 and the next ones a second apart, so a delay of 5 is met by
  // the sixth, within the ten allowed.
  EngineSettings(R"({"ad_opts": "banner_on=0"})", /*delay=*/5);  // ready on the sixth poll
  Config().Init(StartList(false), kit::RemoteMode::Engine);
  ASSERT_TRUE(RunUntilReady(8));
  EXPECT_EQ(Config().provider()->GetMode(), kit::RemoteMode::Engine);
  // The shipped file has the banner on, so off proves that the engine value was used.
  EXPECT_FALSE(Config().showBanner());
}

// Counts its own polls and turns ready one poll too late. It answers banner_on=0 for any key, so
// using it by mistake would show as a missing banner.
class NeverReady : public kit::RemoteConfigProvider {
 public:
  kit::RemoteMode GetMode() const override { return kit::RemoteMode::Engine; }
  bool Ready() override { return ++polls > 10; }  // ready from the eleventh poll on
  std::string GetValue(std::string_view) override { return "banner_on=0"; }
  int polls = 0;
};

TEST_F(AdConfigTest, AProviderReadyOnlyAtTheEleventhPollIsNeverUsed) {
  auto late = std::make_shared<NeverReady>();
  Config().Init({late}, kit::RemoteMode::Engine);
  EXPECT_FALSE(RunUntilReady(9.5));
  ASSERT_TRUE(RunUntilReady(2));
  EXPECT_EQ(Config().waitInitTicks(), 10);
  // The list held no local provider, so the configuration made one itself.
  EXPECT_EQ(Config().provider()->GetMode(), kit::RemoteMode::Local);
  EXPECT_TRUE(Config().showBanner());  // from the shipped file
}

TEST_F(AdConfigTest, CloudWantedWithoutCloudServicesTakesAFreshLocalConfigAtOnce) {
  engine::Log::Capture log;
  Config().Init(StartList(false), kit::RemoteMode::Cloud);
  EXPECT_TRUE(Config().ready());
  EXPECT_EQ(Config().provider()->GetMode(), kit::RemoteMode::Local);
  // The fallback is a new object, not the local provider already in the list.
  EXPECT_NE(Config().provider(), Config().providerList()[0].get());
  EXPECT_TRUE(log.Contains("Init...AdConfig, remoteConfig is empty, set local config."));
}

// Ready at once, so a test reaches its bad answers without waiting: an exception for a boolean and
// NaN for a number.
class Throwing : public kit::RemoteConfigProvider {
 public:
  kit::RemoteMode GetMode() const override { return kit::RemoteMode::Cloud; }
  bool Ready() override { return true; }
  bool BoolValue(std::string_view) override { throw std::runtime_error("not a bool"); }
  double DoubleValue(std::string_view) override { return std::numeric_limits<double>::quiet_NaN(); }
};

TEST_F(AdConfigTest, AFailingReadIsAWarningAndTheDefaultAndNaNIsNoInteger) {
  Config().Init({std::make_shared<Throwing>()}, kit::RemoteMode::Cloud);
  ASSERT_TRUE(Config().ready());
  engine::Log::Capture log;
  EXPECT_TRUE(Config().BoolValue("show_cmp", true));
  EXPECT_TRUE(log.Contains("get BoolValue failed:not a bool"));
  // Converting NaN to int is undefined in C++, so it has to be caught before the cast and answered
  // with the default.
  EXPECT_EQ(Config().IntVal("n", 9), 9);
}

}  // namespace
