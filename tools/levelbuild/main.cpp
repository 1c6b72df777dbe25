// levelbuild: builds the level database from the level sources.
//   levelbuild [--sources DIR] [--db FILE] [--target FILE] COMMAND...
// Commands run in the order given and stop at the first failure:
//   BulidLevelTable  reads spider_1.txt, spider_2.txt, spider_4.txt and writes the tables into a fresh FILE
//   QueryAll         counts the tables back and moves the database onto the target
#include <cstdio>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "tools/levelbuild/level_helper.h"

namespace {

constexpr const char* DEFAULT_SOURCES = "Level_Json";
constexpr const char* DEFAULT_DB = "myLevel.sqlite";
constexpr const char* DEFAULT_TARGET = "LevelBase/level.bytes";

int Usage() {
  std::fprintf(stderr,
               "usage: levelbuild [--sources DIR] [--db FILE] [--target FILE] BulidLevelTable|QueryAll...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string sources = DEFAULT_SOURCES, db = DEFAULT_DB, target = DEFAULT_TARGET;
  std::vector<std::string> commands;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--sources" || arg == "--db" || arg == "--target") && i + 1 < argc) {
      (arg == "--sources" ? sources : arg == "--db" ? db : target) = argv[++i];
    } else if (arg == "BulidLevelTable" || arg == "QueryAll") {
      commands.push_back(arg);
    } else {
      return Usage();
    }
  }
  if (commands.empty()) return Usage();

  levelbuild::LevelHelper helper(sources, db, target);
  engine::Log::Info("persistent data folder: " + std::filesystem::absolute(db).parent_path().string());
  for (const std::string& command : commands) {
    bool ok;
    if (command == "BulidLevelTable") {
      ok = helper.LoadLevelJsonFiles() && helper.BulidLevelTable();
    } else {
      ok = helper.QueryAll();
    }
    if (!ok) {
      engine::Log::Error("levelbuild: " + command + " failed");
      return 1;
    }
  }
  return 0;
}
