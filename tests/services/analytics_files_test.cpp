#include <fstream>
#include <thread>

#include "services/analytics/analytics_outputs.h"
#include "services/analytics/analytics_recorder.h"
#include "services/analytics/cloud_analytics_service.h"
#include "services/analytics/play_events_service.h"
#include "services/analytics/json_lines_writer.h"
#include "standin_fixture.h"

namespace {

namespace fs = std::filesystem;

using services::AnalyticsRecord;

class AnalyticsFilesTest : public standin::StandInTest {
 protected:
  std::vector<nlohmann::json> Lines(const char* service) const {
    std::vector<nlohmann::json> out;
    std::ifstream in(dir_ / services::JsonLinesWriter::FOLDER / (std::string(service) + services::JsonLinesWriter::EXTENSION));
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line, nullptr, false));
    return out;
  }
};

TEST_F(AnalyticsFilesTest, EachServiceWritesOneJsonLinePerEventInOrder) {
  auto& ga = services::PlayEventsService::Instance();
  auto& cloud = services::CloudAnalyticsService::Instance();
  ga.Initialize();
  cloud.Initialize();
  ga.NewDesignEvent("ADBanner:Request:maxm");
  ga.NewDesignEvent("day7_login", 7);
  cloud.LogEvent("Level", {{"b", std::string("2")}, {"a", int64_t(1)}});
  cloud.LogEvent("bad\xff name");
  services::FlushAnalyticsFiles();

  const auto gaLines = Lines(services::PlayEventsService::SERVICE);
  ASSERT_EQ(gaLines.size(), 3u);  // the start, then the two events
  EXPECT_EQ(gaLines[1]["name"], "ADBanner:Request:maxm");
  EXPECT_EQ(gaLines[2]["params"]["value"], 7.0);
  const auto cloudLines = Lines(services::CloudAnalyticsService::SERVICE);
  ASSERT_EQ(cloudLines.size(), 2u);
  EXPECT_EQ(services::ToJsonLine(AnalyticsRecord{"cloud_analytics", "event", "Level", {{"b", std::string("2")}, {"a", int64_t(1)}}}),
            R"({"service":"cloud_analytics","kind":"event","name":"Level","params":{"b":"2","a":1}})");
  EXPECT_FALSE(cloudLines[1].is_discarded());  // a name that is not UTF-8 still gives a readable line
}

TEST_F(AnalyticsFilesTest, WritingNeverWaitsOnTheDiskAndEverythingIsWrittenAtTheEnd) {
  constexpr int EVENTS = 2000;
  {
    services::JsonLinesWriter writer(dir_);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < EVENTS; ++i)
      writer.Write(AnalyticsRecord{"burst", "design", "e" + std::to_string(i), {}});
    const auto queued = std::chrono::steady_clock::now() - start;
    EXPECT_LT(std::chrono::duration<double>(queued).count(), 0.5);
  }  // the writer ends: what was queued is on disk
  const auto lines = Lines("burst");
  ASSERT_EQ(lines.size(), size_t(EVENTS));
  EXPECT_EQ(lines.back()["name"], "e" + std::to_string(EVENTS - 1));
}

TEST_F(AnalyticsFilesTest, AMemoryOnlyRunKeepsNoFilesAndTheRecorderSeesEverything) {
  engine::Prefs::ResetInstance();  // no data folder
  auto recorder = std::make_shared<services::AnalyticsRecorder>();
  services::AnalyticsOutputs::Instance().Add(recorder);
  services::PlayEventsService::Instance().Initialize();
  services::PlayEventsService::Instance().SetCustomDimension(2, "v");
  services::FlushAnalyticsFiles();
  EXPECT_FALSE(fs::exists(dir_ / services::JsonLinesWriter::FOLDER));
  EXPECT_EQ(recorder->Names(services::PlayEventsService::SERVICE),
            (std::vector<std::string>{"start:", "dimension:custom_dimension_02"}));
}

}  // namespace
