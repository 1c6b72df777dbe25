// The program over a planted or damaged data folder: whatever lies in place of one of its
// files (a pipe, a link out of the folder or to /dev/zero, JSON nested too deep or of the
// wrong shape), every start reaches the home screen, ends, and writes nothing outside.
#include <chrono>
#include <set>
#include <thread>

#include "e2e_fixture.h"
#include "engine/planted_files.h"

namespace e2e {
namespace {

using planted::Kind;

constexpr double SECONDS = 5;  // the home screen comes at 2.5 s, the kit's services at 2 s
constexpr const char* HOME = "Load MainScene Complete!";

class PlantedE2eTest : public E2eTest {
 protected:
  // Every file the program keeps in a fresh data folder, found by one run, with the aside
  // files of those it replaces, and the files it only reads.
  std::set<std::string> DataFiles() {
    const fs::path data = Dir("reference", /*ads=*/true);  // the campaign pictures too
    EXPECT_EQ(Spider(data, Script(), SECONDS).exitCode, 0);
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
      const std::string name = fs::relative(entry.path(), data).string();
      files.insert(name);
      const bool appended = name.ends_with(".jsonl") || name == "spider.log" || name == "spider.lock";
      if (entry.is_regular_file() && !appended) files.insert(name + ".tmp");  // replaced through an aside
    }
    for (const char* read : {"device.json", "mediation.json", "games_service.json", "games_profile.json",
                             "games_profile.json.tmp", "notifications_service.json", "platform_check.json",
                             "consent.json", "cloud_config.json", "cloud_config_active.json", "spider.log.1",
                             "analytics/play_events.jsonl.1", "analytics/cloud_analytics.jsonl"})
      files.insert(read);
    return files;
  }

  // One run with `kind` planted at `file`; returns what went wrong, "" when nothing did.
  std::string RunPlanted(const planted::Folder& outside, const std::string& file, Kind kind, int n) {
    const fs::path data = Dir("run" + std::to_string(n), /*ads=*/true);
    outside.Plant(kind, data / file);
    const RunResult r = Spider(data, Script(), SECONDS);
    std::string wrong;
    if (r.exitCode != 0) wrong += " exit code " + std::to_string(r.exitCode) + ";";
    if (!r.Said(HOME)) wrong += " no home screen;";
    if (r.Said("exception in")) wrong += " an exception;";
    if (!outside.DecoyIntact()) wrong += " the file outside was written;";
    if (!fs::is_empty(outside.Data())) wrong += " the folder outside was written;";
    std::error_code ec;
    fs::remove_all(data, ec);
    if (!wrong.empty()) wrong = file + " as " + planted::Name(kind) + ":" + wrong + "\n" + r.output.substr(0, 4000);
    return wrong;
  }
};

TEST_F(PlantedE2eTest, EveryStartReachesTheHomeScreenWhateverIsPlantedInTheDataFolder) {
  planted::Folder outside;
  int runs = 0, failed = 0;
  for (const std::string& file : DataFiles()) {
    std::vector<Kind> kinds = {Kind::Pipe, Kind::LinkToDecoy, Kind::LinkToZero};
    const bool json = file.size() > 5 && file.compare(file.size() - 5, 5, ".json") == 0;
    if (json) kinds.insert(kinds.end(), {Kind::Deep, Kind::NotObject, Kind::Huge});
    for (Kind kind : kinds) {
      const std::string wrong = RunPlanted(outside, file, kind, ++runs);
      if (!wrong.empty()) {
        ++failed;
        ADD_FAILURE() << wrong;
      }
    }
  }
  // The analytics folder itself as a link out of the data folder.
  const fs::path data = Dir("linked_analytics", /*ads=*/true);
  fs::create_directory_symlink(outside.Data(), data / "analytics");
  const RunResult r = Spider(data, Script(), SECONDS);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.Said(HOME));
  EXPECT_TRUE(fs::is_empty(outside.Data())) << "events written outside the data folder";
  std::cout << runs + 1 << " planted runs, " << failed << " went wrong\n";
  EXPECT_GE(runs, 100);
}

// Two programs on one data folder: the second one says the folder is in use and stops,
// leaving the first one's files to it.
TEST_F(PlantedE2eTest, ASecondProgramOnTheSameFolderSaysItIsInUseAndLeavesItAlone) {
  const fs::path data = Dir("shared");
  RunResult first;
  std::thread running([&] { first = Spider(data, Script(), 4, SEED, /*headless=*/false); });  // real time
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!fs::exists(data / "spider.log") && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const RunResult second = Spider(data, Script(), SECONDS);
  running.join();
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_TRUE(second.Said("is in use by another Spider")) << second.output;
  EXPECT_FALSE(second.Said(HOME));
  EXPECT_EQ(first.exitCode, 0) << first.output;
  EXPECT_TRUE(first.Said(HOME));
  EXPECT_EQ(Spider(data, Script(), SECONDS).exitCode, 0) << "free once the first one ended";
}

}  // namespace
}  // namespace e2e
