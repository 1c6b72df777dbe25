/*
 * Follows analytics records from the service calls to files of JSON lines and reads the files
 * back. Writing is queued, so before reading, a test flushes or ends the writer's scope. The tests
 * cover the line format, the time a Write call takes, a run without a data folder, the size bound
 * with its move to a previous file, and paths already taken by links or pipes.
 */
#include <functional>
#include <fstream>
#include <thread>

#include "services/analytics/analytics_outputs.h"
#include "services/analytics/analytics_recorder.h"
#include "services/analytics/cloud_analytics_service.h"
#include "services/analytics/play_events_service.h"
#include "services/analytics/json_lines_writer.h"
#include "engine/planted_files.h"
#include "standin_fixture.h"

namespace {

namespace fs = std::filesystem;

using services::AnalyticsRecord;

class AnalyticsFilesTest : public standin::StandInTest {
 protected:
  // Parsing is told not to throw, so a damaged line comes back as a discarded value that a test
  // can check. A missing file gives an empty list.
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
  // nlohmann compares numbers by value, so this holds whether the line says 7 or 7.0.
  EXPECT_EQ(gaLines[2]["params"]["value"], 7.0);
  const auto cloudLines = Lines(services::CloudAnalyticsService::SERVICE);
  // Initialize writes no line for this service, unlike the other one, so the two events are the
  // whole file.
  ASSERT_EQ(cloudLines.size(), 2u);
  // Compared as text because parsing into nlohmann::json would sort the keys. The line keeps b
  // before a, in the order the parameters were given.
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
    // Half a second for 2000 events allows 0.25 ms per Write. The time is taken before the writer
    // ends, so the final writing to disk is not part of it.
    EXPECT_LT(std::chrono::duration<double>(queued).count(), 0.5);
  }  // the writer ends: what was queued is on disk
  const auto lines = Lines("burst");
  ASSERT_EQ(lines.size(), size_t(EVENTS));
  // With the count already checked, finding e1999 last shows that the end of the queue was written
  // too.
  EXPECT_EQ(lines.back()["name"], "e" + std::to_string(EVENTS - 1));
}

TEST_F(AnalyticsFilesTest, AMemoryOnlyRunKeepsNoFilesAndTheRecorderSeesEverything) {
  engine::Prefs::ResetInstance();  // no data folder
  auto recorder = std::make_shared<services::AnalyticsRecorder>();
  // The recorder must be added before Initialize, or it would miss the start record expected
  // below.
  services::AnalyticsOutputs::Instance().Add(recorder);
  services::PlayEventsService::Instance().Initialize();
  services::PlayEventsService::Instance().SetCustomDimension(2, "v");
  services::FlushAnalyticsFiles();
  EXPECT_FALSE(fs::exists(dir_ / services::JsonLinesWriter::FOLDER));
  // Names joins kind and name with a colon, so the nameless start record reads "start:". Dimension
  // 2 is written with two digits.
  EXPECT_EQ(recorder->Names(services::PlayEventsService::SERVICE),
            (std::vector<std::string>{"start:", "dimension:custom_dimension_02"}));
}

// A long session's events under a small bound: neither file grows past it, and the two
// together hold every event of the last bound's worth, each on a whole line.
TEST_F(AnalyticsFilesTest, ALongSessionStaysBelowTheBoundAndLosesNoEventAcrossAMove) {
  constexpr uintmax_t BOUND = 4096;
  constexpr int EVENTS = 3000;
  const fs::path file = dir_ / services::JsonLinesWriter::FOLDER / "long.jsonl";
  const fs::path previous = file.string() + services::JsonLinesWriter::PREVIOUS_SUFFIX;
  uintmax_t largest = 0;
  {
    services::JsonLinesWriter writer(dir_, BOUND);
    for (int i = 0; i < EVENTS; ++i) {
      writer.Write(AnalyticsRecord{"long", "design", "event " + std::to_string(i), {{"level", int64_t(i % 7)}}});
      if (i % 100 == 99) {
        // Without a flush the queued events would not yet count in the file sizes sampled here,
        // once per 100 events.
        writer.Flush();
        largest = std::max({largest, fs::file_size(file), fs::exists(previous) ? fs::file_size(previous) : 0});
      }
    }
  }
  EXPECT_LE(largest, BOUND);
  std::vector<int> numbers;
  uintmax_t bytes = 0;
  // The previous file holds the older lines, so reading it first gives the numbers in the order
  // they were written.
  for (const fs::path& p : {previous, file}) {
    std::ifstream in(p);
    for (std::string line; std::getline(in, line);) {
      const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
      ASSERT_FALSE(j.is_discarded()) << "a cut line: " << line;
      // Skips the six characters of "event " and leaves the number.
      numbers.push_back(std::stoi(j["name"].get<std::string>().substr(6)));
      // getline drops the line end, so one byte is added back for it.
      bytes += line.size() + 1;
    }
  }
  EXPECT_GE(bytes, BOUND);
  ASSERT_FALSE(numbers.empty());
  // The surviving events must be the newest ones without a gap, also where one file ends and the
  // other begins. If 100 lines were left, they would have to be 2900 to 2999.
  for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], EVENTS - int(numbers.size()) + int(i));
}

TEST_F(AnalyticsFilesTest, APlantedFolderOrFileIsNeverWrittenThroughNorWaitedOn) {
  planted::Folder outside;
  const fs::path folder = dir_ / services::JsonLinesWriter::FOLDER;
  const fs::path file = folder / "planted.jsonl";
  struct Case {
    const char* name;
    std::function<void()> plant;
  };
  const std::vector<Case> cases = {
      {"the folder as a link", [&] { fs::create_directory_symlink(outside.Data(), folder); }},
      {"the file as a pipe", [&] { outside.Plant(planted::Kind::Pipe, file); }},
      {"the file as a link", [&] { outside.Plant(planted::Kind::LinkToDecoy, file); }},
      {"the previous file as a link", [&] {
         outside.Plant(planted::Kind::LinkToDecoy, file.string() + services::JsonLinesWriter::PREVIOUS_SUFFIX);
         // These 201 bytes fill most of the 256 allowed, so the records written below pass the
         // bound and the writer has to deal with the planted previous path.
         std::ofstream(file) << std::string(200, 'x') << "\n";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    // remove_all deletes a link itself and not its target, so the outside folder carries over to
    // the next case. The error code keeps a missing folder from throwing in the first round.
    fs::remove_all(folder, ec);
    fs::remove(folder, ec);
    c.plant();
    engine::Log::Capture log;
    // Opening a pipe for writing normally waits for a reader, so the whole life of the writer, its
    // end included, runs under a time limit.
    planted::Within(std::chrono::seconds(30), c.name, [&] {
      services::JsonLinesWriter writer(dir_, 256);
      for (int i = 0; i < 10; ++i) writer.Write(AnalyticsRecord{"planted", "design", "e", {}});
      writer.Flush();
    });
    // Two places are checked: the decoy that the file links point to, and the folder that the
    // folder link points to.
    EXPECT_TRUE(outside.DecoyIntact());
    EXPECT_TRUE(fs::is_empty(outside.Data())) << "written outside the data folder";
  }
}

}  // namespace
