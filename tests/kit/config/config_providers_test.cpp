/*
 * Checks the providers behind the configuration on their own and then under it: the local defaults
 * file, the engine settings and the cloud. Input goes into a file or a text first, the provider is
 * started, and frames are run so that posted answers can land before anything is read. A recurring
 * point is the gap between values a provider already holds and values it is willing to serve. The
 * later tests start the whole configuration to show what it falls back to when a source fails.
 */
#include <gtest/gtest.h>

#include "kit/config/config_fixture.h"
#include "engine/log/log.h"
#include "engine/thread/main_thread.h"

using kit::CloudRemoteConfig;
using kit::DefaultConfig;
using kit::EngineRemoteConfig;

namespace {

class ProvidersTest : public kittest::ConfigTest {
 protected:
  // Replaces the whole server document, so a test passes either "values" for a good answer or
  // "fetch" with the name of a failure.
  void CloudServer(const std::string& json) { WriteFile(services::CloudConfigService::SERVER_FILE, json); }
  // posted completions run in the frame's step 7; a few frames let a chain of them finish
  void Settle() { Frames(4); }
};

constexpr const char* FILE_TEXT =
    "key,what,value\n"
    "dup,first,one\n"
    "dup,second,two\n"
    "\n"
    "short,no value column\n"
    "empty,column,\n"
    "crlf,kept,v\r\n"
    "extra,columns,val,ignored";

// The local checks come before the cloud loader runs, because that loader logs a line ending in
// the same words and would satisfy them too.
TEST_F(ProvidersTest, TheDefaultsFileIsReadWithOppositeRulesForRepeatedKeys) {
  engine::Log::Capture log;
  DefaultConfig local;
  local.InitFromText(FILE_TEXT);
  ASSERT_TRUE(local.Ready());
  EXPECT_EQ(local.GetValue("dup"), "two");  // the last line wins
  EXPECT_EQ(local.GetValue("empty"), "");
  EXPECT_TRUE(local.values().Contains("empty"));
  // Lines are split at the newline alone, so a carriage return stays in the value.
  EXPECT_EQ(local.GetValue("crlf"), "v\r");
  EXPECT_EQ(local.GetValue("extra"), "val");
  // A line without a third column is logged as empty just like a blank one, while "empty,column,"
  // has that column and is kept with an empty value.
  EXPECT_FALSE(local.values().Contains("short"));
  EXPECT_TRUE(log.Contains("default line : 3 is empty!"));
  EXPECT_TRUE(log.Contains("default line : 4 is empty!"));
  // the base's plain reads answer nothing whatever the file holds
  EXPECT_EQ(local.StringValue("dup"), "");
  EXPECT_FALSE(local.HasKey("dup"));

  const kit::OrderedMap cloud = CloudRemoteConfig::LoadDefaultsFromText(FILE_TEXT);
  EXPECT_EQ(*cloud.Find("dup"), "one");  // the first line wins
  // The cloud loader drops a key whose value is empty; the local reader above keeps it.
  EXPECT_FALSE(cloud.Contains("empty"));
  EXPECT_TRUE(log.Contains("LoadDefaults default line : 3 is empty!"));

  DefaultConfig headerOnly;
  headerOnly.InitFromText("key,what,value");
  EXPECT_TRUE(headerOnly.Ready());
  EXPECT_TRUE(headerOnly.values().empty());
}

TEST_F(ProvidersTest, EngineValuesAreServedOnlyAfterAReadyCallSawKeys) {
  EngineSettings(R"({"app_opts": "rate_pop=5", "max_gdpr": true, "ratio": 0.5})");
  EngineRemoteConfig engineConfig;
  engineConfig.Init();
  // The capture opens before the frame, since the update line is written while the frame runs.
  engine::Log::Capture log;
  Frame();
  EXPECT_TRUE(log.Contains("remote settings updated, count: 3"));
  EXPECT_EQ(engineConfig.StringValue("app_opts"), "");  // no Ready call yet
  // This call does more than answer: it makes the loaded values available to the reads below.
  ASSERT_TRUE(engineConfig.Ready());
  EXPECT_EQ(engineConfig.GetValue("app_opts"), "rate_pop=5");
  EXPECT_TRUE(engineConfig.BoolValue("max_gdpr"));
  EXPECT_DOUBLE_EQ(engineConfig.DoubleValue("ratio"), 0.5);
  EXPECT_EQ(engineConfig.StringValue("absent"), "");
}

TEST_F(ProvidersTest, ADamagedEngineSettingsFileIsLoggedAndTheShippedValuesServe) {
  // The text breaks off inside the object, so it cannot be parsed. The engine source still becomes
  // ready and wins, which the mode below proves.
  WriteFile(services::EngineRemoteSettings::FILE_NAME, "{\"values\": {");
  engine::Log::Capture log;
  Config().Init(StartList(false), kit::RemoteMode::Engine);
  ASSERT_TRUE(RunUntilReady(3));
  EXPECT_TRUE(log.Contains("is damaged"));
  EXPECT_EQ(Config().provider()->GetMode(), kit::RemoteMode::Engine);
  EXPECT_EQ(Config().providers(), (std::vector<std::string>{"own", "maxm"}));
}

TEST_F(ProvidersTest, CloudFetchActivatesAndTheActiveValuesOutliveTheRun) {
  // "blank" tests an empty value, "flag" a boolean given as text, and "n" a text that is no
  // number.
  CloudServer(R"({"values": {"ad_opts": "banner_on=0", "blank": "", "flag": "true", "n": "x"}})");
  {
    CloudRemoteConfig cloud;
    cloud.Init();
    EXPECT_FALSE(cloud.Ready());
    Frame();  // defaults taken: the copy holds them, but nothing is served before a fetch
    EXPECT_EQ(*cloud.values().Find("ad_opts"), "banner_on=1;full_on=1;rewardedvideo_on=1;rvfull_on=0;rect_on=0;"
                                               "skip_version=;retry_times=3;retry_interval=10;mediation=1;"
                                               "mediation2=0;banner_type=0");
    // The copy already holds the defaults here, yet GetValue stays empty until the provider is
    // ready.
    EXPECT_EQ(cloud.GetValue("ad_opts"), "");
    engine::Log::Capture log;
    Settle();
    ASSERT_TRUE(cloud.Ready());
    EXPECT_TRUE(log.Contains(" Fetch completed successfully!"));
    EXPECT_TRUE(log.Contains(" Remote data loaded and ready (last fetch time 2026-03-10 12:00:00). , ActivateFetched = True"));
    // the copy was taken before the activation ended; the plain reads see the active values
    EXPECT_EQ(cloud.GetValue("ad_opts").substr(0, 11), "banner_on=1");
    // GetValue and StringValue disagree in this first run: one reads the copy, the other the
    // activated values.
    EXPECT_EQ(cloud.StringValue("ad_opts"), "banner_on=0");
    EXPECT_TRUE(cloud.BoolValue("flag"));
    // The provider lets the conversion error through; turning it into a default is left to
    // AdConfig.
    EXPECT_THROW(cloud.DoubleValue("n"), services::ConfigValueError);
  }
  Restart();
  CloudServer(R"({"fetch": "error"})");  // the cache is fresh: the server is not asked
  CloudRemoteConfig again;
  again.Init();
  Settle();
  ASSERT_TRUE(again.Ready());
  // The earlier run's values are active from the start this time, so the copy holds them instead
  // of the defaults.
  EXPECT_EQ(again.GetValue("ad_opts"), "banner_on=0");
  EXPECT_FALSE(again.values().Contains("blank"));  // an empty cloud value never enters the copy
}

TEST_F(ProvidersTest, FailedFetchesLeaveTheCloudNotReadyAndTheLocalFileTakesOver) {
  const struct {
    const char* fetch;
    const char* line;
  } cases[] = {{"error", " Fetch failed for unknown reason"},
               {"throttled", " Fetch throttled until 2026-03-10 13:00:00"},
               {"pending", " Latest Fetch call still pending."},
               {"cancelled", " Fetch canceled."}};
  for (const auto& c : cases) {
    // AdConfig ignores a second Init, so every case needs a fresh run.
    Restart();
    CloudServer(std::string(R"({"fetch": ")") + c.fetch + "\"}");
    engine::Log::Capture log;
    Config().Init(StartList(true), kit::RemoteMode::Cloud);
    // The wait lasts ten polls about a second apart: at 9.5 s it is still going, and the extra
    // second below carries it past the end.
    EXPECT_FALSE(RunUntilReady(9.5)) << c.fetch;
    EXPECT_TRUE(log.Contains(c.line)) << c.fetch;
    ASSERT_TRUE(RunUntilReady(1)) << c.fetch;
    EXPECT_EQ(Config().provider()->GetMode(), kit::RemoteMode::Local) << c.fetch;
  }
}

TEST_F(ProvidersTest, CloudWithoutCloudServicesNeverStarts) {
  CloudRemoteConfig cloud(/*cloudReady=*/false);
  cloud.Init();
  Settle();
  EXPECT_FALSE(cloud.Ready());
  // Not even the shipped defaults are loaded into the copy when the cloud services are missing.
  EXPECT_TRUE(cloud.values().empty());
  EXPECT_FALSE(services::CloudConfigService::Instance().Keys());
}

TEST_F(ProvidersTest, ACloudValueThatIsNoBooleanGivesTheDefaultWithAWarning) {
  CloudServer(R"({"values": {"show_cmp": "maybe"}})");
  Config().Init(StartList(true), kit::RemoteMode::Cloud);
  ASSERT_TRUE(RunUntilReady(2));
  engine::Log::Capture log;
  // The default passed is true on purpose: with false, a failed read could not be told from
  // "maybe" being read as false.
  EXPECT_TRUE(Config().BoolValue("show_cmp", true));
  EXPECT_TRUE(log.Contains("get BoolValue failed:"));
}

}  // namespace
