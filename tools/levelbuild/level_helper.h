#pragma once
// The level building tool: reads the level sources (JSON arrays of solved deals, one file per
// suit count), sorts each easiest first and writes the level tables the game's level store
// reads, then counts them back and moves the finished database into place.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/levels/level.h"

namespace core {
class SqliteDb;
}

namespace levelbuild {

// One recorded move of a source level: "M:n" (a stock deal) or "T:a-b-c" (the cards from
// index b of stack a onto stack c).
struct MoveRecord {
  static constexpr int MoveCard = 1;
  static constexpr int DealCard = 2;

  int type = -1;
  int fromStackId = 0;  // for a deal: the n of M:n
  int fromStackIndex = 0;
  int toStackId = 0;

  // Nothing for an empty text, one without exactly one ":", or a number that does not read.
  static std::optional<MoveRecord> Parse(std::string_view text);
  std::string ToString() const;
};

// One deal as the source files hold it.
struct LevelOriginal {
  int id = 0;  // the level code
  int difficulty = 0;
  std::vector<int> cards;
  int steps = 0;
  std::vector<std::string> moves;
  int difficultyRate = 0;

  // Easiest first: by difficultyRate, then steps; a null other sorts first.
  int CompareTo(const LevelOriginal* other) const;
  core::Level GetLevelTable() const;
  std::string ToString() const;
  std::vector<MoveRecord> GetMoveRecords() const;
};

class LevelHelper {
 public:
  // The 4-suit table takes at most this many of its easiest levels.
  static constexpr size_t MAX_LEVELS_4 = 5000;
  static constexpr int CARDS_MAX_LENGTH = 305;

  LevelHelper(std::filesystem::path sourceDir, std::filesystem::path dbPath, std::filesystem::path target);
  ~LevelHelper();

  // sources
  bool LoadLevelJsonFiles();
  // Levels of one file, easiest first; rows that are not a full deal are dropped with a log
  // line. Nothing when the file cannot be read or is not a JSON array.
  static std::optional<std::vector<core::Level>> ReadLevelJson(const std::filesystem::path& path);
  static void SortLevels(std::vector<LevelOriginal>& levels);

  // commands
  bool BulidLevelTable();
  bool QueryAll();

  // tables
  static std::string CreateTableStatement(const std::string& name);
  bool CreateTable_Query(const std::string& name);
  bool InsertLevel();
  bool InsertInfo(const std::string& name, const std::vector<core::Level>& levels);
  std::optional<std::vector<core::Level>> Query(const std::string& name);

  const std::vector<core::Level>& Levels(int suits) const;

 private:
  bool OpenDb(bool fresh);
  bool MoveIntoPlace();

  std::filesystem::path sourceDir_;
  std::filesystem::path dbPath_;
  std::filesystem::path target_;
  std::unique_ptr<core::SqliteDb> dbManager_;
  std::vector<core::Level> levels1_, levels2_, levels4_;
};

}  // namespace levelbuild
