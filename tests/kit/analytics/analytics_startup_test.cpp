// The kit's analytics and configuration started headless from the shipped files, as the
// start-up will: both JSON-lines files receive the game's events, and the configuration
// broadcasts that it is ready.
#include <gtest/gtest.h>

#include <fstream>

#include "kit/analytics/analytics_fixture.h"
#include "app/glue/my_game_analytics.h"
#include "kit/config/config_fixture.h"
#include "kit/util/pell_sdk_settings.h"
#include "services/analytics/json_lines_writer.h"

namespace {

class StartupTest : public kittest::ConfigTest {
 protected:
  std::vector<nlohmann::json> Lines(const char* service) const {
    std::vector<nlohmann::json> out;
    std::ifstream in(dir_ / services::JsonLinesWriter::FOLDER / (std::string(service) + services::JsonLinesWriter::EXTENSION));
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }
};

TEST_F(StartupTest, ShippedDefaultsReachReadyAndTheGamesEventsReachBothFiles) {
  const kit::PellSdkSettings* settings = kit::PellSdkSettings::Instance();
  ASSERT_NE(settings, nullptr);
  int ready = 0;
  kit::KitMessenger::Instance().AddListener(std::string(kit::AdConfig::MESSAGE_ADCONFIG_READY), [&] { ++ready; });

  app::MyGameAnalytics::LogEvent("First_Game_Start");  // before the kit is up: kept
  kit::AnalyticsManager::Instance().Init(std::vector<kit::AnalyticsManager::BackEnd>{
      std::make_shared<kit::GaAnalytics>(), std::make_shared<kit::CloudAnalytics>(true)});
  Config().Init(StartList(true), settings->remoteConfigMode);
  ASSERT_TRUE(RunUntilReady(3));
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(Config().provider()->GetMode(), kit::RemoteMode::Engine);
  app::MyGameAnalytics::LogEvent("RateUs", "5");
  services::FlushAnalyticsFiles();

  const auto ga = Lines(kittest::GA);
  ASSERT_EQ(ga.size(), 3u);
  EXPECT_EQ(ga[1]["name"], "First_Game_Start");
  EXPECT_EQ(ga[2]["name"], "RateUs:5");
  const auto cloud = Lines(kittest::CLOUD);
  ASSERT_EQ(cloud.size(), 2u);
  EXPECT_EQ(cloud[1]["params"]["RateUs"], "5");
}

}  // namespace
