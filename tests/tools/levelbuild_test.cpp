/*
 * Tests the tool that turns JSON level sources into the SQLite level database, from parsing single
 * moves up to reading the result through the game's level store. The helper works in a fixed
 * order: load the three source files, build the tables in a work database, then query them, which
 * on success moves the work file over the target. Each step reports failure by its return value,
 * and the target must keep its old content until the last one succeeds. The helper tests share one
 * temporary folder layout and generate their deals.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/temp_folder.h"
#include "core/levels/level_manager.h"
#include "core/levels/sqlite_db.h"
#include "engine/log/log.h"
#include "tools/levelbuild/level_helper.h"

namespace {

namespace fs = std::filesystem;
using levelbuild::LevelHelper;
using levelbuild::LevelOriginal;
using levelbuild::MoveRecord;

TEST(MoveRecordTest, ParsesDealsMovesAndRejectsTheRest) {
  struct Case {
    const char* text;
    bool parses;
    int type, from, index, to;
  };
  // An unknown letter still parses, with type -1, while a missing or second colon, or an argument
  // that is absent or not a number, gives no record at all.
  const Case cases[] = {
      {"T:3-4-7", true, MoveRecord::MoveCard, 3, 4, 7},
      {"T:3-4", true, MoveRecord::MoveCard, 0, 0, 0},  // a move without three numbers keeps zeros
      {"M:22", true, MoveRecord::DealCard, 22, 0, 0},
      {"X:5", true, -1, 0, 0, 0},
      {"M:5:6", false, 0, 0, 0, 0},
      {"T3-4-7", false, 0, 0, 0, 0},
      {"", false, 0, 0, 0, 0},
      {"M:", false, 0, 0, 0, 0},
      {"M:x", false, 0, 0, 0, 0},
      {"T:3-a-7", false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    std::optional<MoveRecord> r = MoveRecord::Parse(c.text);
    ASSERT_EQ(r.has_value(), c.parses) << c.text;
    if (!r) continue;
    EXPECT_EQ(r->type, c.type) << c.text;
    EXPECT_EQ(r->fromStackId, c.from) << c.text;
    EXPECT_EQ(r->fromStackIndex, c.index) << c.text;
    EXPECT_EQ(r->toStackId, c.to) << c.text;
  }
  EXPECT_EQ(MoveRecord::Parse("T:3-4-7")->ToString(), "type : 1 3-4-7");
}

TEST(MoveRecordTest, GetMoveRecordsKeepsOnlyKnownMoves) {
  LevelOriginal level;
  // Two of the five survive: "X:5" parses but is logged and dropped for its unknown type, and
  // "M:5:6" and the empty text do not parse.
  level.moves = {"T:1-2-3", "X:5", "M:5:6", "M:21", ""};
  engine::Log::Capture log;
  const std::vector<MoveRecord> records = level.GetMoveRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].type, MoveRecord::MoveCard);
  // A deal has a single number, and it is kept in fromStackId.
  EXPECT_EQ(records[1].fromStackId, 21);
  EXPECT_TRUE(log.Contains("m:X:5"));
}

TEST(LevelOriginalTest, SortsByRateThenStepsThenCode) {
  auto make = [](int id, int rate, int steps) {
    LevelOriginal l;
    l.id = id;
    l.difficultyRate = rate;
    l.steps = steps;
    return l;
  };
  // Rate decides first: 10 puts 3 (120 steps) before 2 (300 steps), then come the two with rate
  // 30, and 1 with rate 50 is last. Codes 4 and 9 tie on rate and steps, so the lower code leads
  // although it was listed later.
  std::vector<LevelOriginal> levels = {make(1, 50, 200), make(2, 10, 300), make(3, 10, 120), make(9, 30, 99),
                                       make(4, 30, 99)};
  LevelHelper::SortLevels(levels);
  std::vector<int> ids;
  for (const LevelOriginal& l : levels) ids.push_back(l.id);
  EXPECT_EQ(ids, (std::vector<int>{3, 2, 4, 9, 1}));
  EXPECT_EQ(levels[0].CompareTo(nullptr), 1);
  // Codes 4 and 9 compare as equal here, so the tie-break by code belongs to SortLevels and not to
  // CompareTo.
  EXPECT_EQ(levels[2].CompareTo(&levels[3]), 0);
  EXPECT_EQ(make(7, 1, 2).ToString(), "Id:7, Setp:2");
  const core::Level row = make(7, 1, 2).GetLevelTable();
  EXPECT_EQ(row.Code, 7);
  EXPECT_EQ(row.Step, 2);
  EXPECT_EQ(row.Active, 1);
}

// Makes a full deal with every card id exactly once by rotating 0, 1, 2 and so on: Deal(2) starts
// at 2 and ends with 0, 1. Shifts of CARD_COUNT or more wrap round; a negative shift would rotate
// from before the start of the vector.
std::vector<int> Deal(int shift) {
  std::vector<int> ids(core::Level::CARD_COUNT);
  std::iota(ids.begin(), ids.end(), 0);
  std::rotate(ids.begin(), ids.begin() + shift % core::Level::CARD_COUNT, ids.end());
  return ids;
}

// Builds one source row with all the fields the reader needs; tests spoil a single field to get a
// row that must be dropped.
nlohmann::json Row(int id, int rate, int steps, std::vector<int> cards) {
  return {{"id", id}, {"difficulty", 1}, {"cards", cards}, {"steps", steps},
          {"moves", {"T:1-2-3", "M:22"}}, {"difficultyRate", rate}};
}

class LevelHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_ / "src");
  }
  void TearDown() override {
    // The store may still have the target open, so it is reset here, before the fixture's members
    // are destroyed and the temporary folder with them.
    core::LevelManager::ResetForTests();
  }
  void WriteSource(int suits, const nlohmann::json& rows) {
    std::ofstream(dir_ / "src" / fmt::format("spider_{}.txt", suits)) << rows.dump();
  }
  void WriteAll(const nlohmann::json& rows) {
    for (int suits : {1, 2, 4}) WriteSource(suits, rows);
  }
  LevelHelper Helper() { return LevelHelper(dir_ / "src", dir_ / "work.sqlite", Target()); }
  // SetUp does not create the LevelBase folder, so a build into a fresh folder also shows that the
  // helper makes it.
  fs::path Target() const { return dir_ / "LevelBase" / "level.bytes"; }
  std::string TargetText() const {
    std::ifstream in(Target());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  testcommon::QuietLog quiet_;
  testcommon::TempFolder dir_{"levelbuild_test"};
};

TEST_F(LevelHelperTest, ReadDropsRowsThatAreNotAFullDealAndSortsTheRest) {
  std::vector<int> duplicate = Deal(0);
  // The deal keeps its full length but now has one id twice and id 3 missing, so a check of the
  // length alone would let it through.
  duplicate[3] = duplicate[4];
  std::vector<int> shortDeal = Deal(0);
  shortDeal.pop_back();
  nlohmann::json noRate = Row(8, 1, 1, Deal(8));
  noRate.erase("difficultyRate");
  nlohmann::json badType = Row(9, 1, 1, Deal(9));
  badType["steps"] = "many";
  WriteSource(1, nlohmann::json::array({Row(1, 20, 5, Deal(1)), Row(2, 5, 9, duplicate), Row(3, 5, 9, shortDeal),
                                        noRate, badType, Row(4, 10, 7, Deal(4))}));
  engine::Log::Capture log;
  auto levels = LevelHelper::ReadLevelJson(dir_ / "src" / "spider_1.txt");
  ASSERT_TRUE(levels);
  ASSERT_EQ(levels->size(), 2u);
  // Code 4 was the last row but has rate 10 against 20 for code 1, so it comes first.
  EXPECT_EQ((*levels)[0].Code, 4);
  EXPECT_EQ((*levels)[0].Cards, fmt::format("{}", fmt::join(Deal(4), ",")));
  EXPECT_EQ((*levels)[1].Code, 1);
  // The number is the row's position counted from 0, not its id: row 1 is the deal with the
  // duplicate and row 4 the one with text for its steps, while ids 1 and 4 are the two levels
  // kept.
  EXPECT_TRUE(log.Contains("row 1 dropped"));
  EXPECT_TRUE(log.Contains("row 4 dropped"));
  EXPECT_TRUE(log.Contains("path :"));

  // Valid JSON that is not an array refuses the whole file, just as a missing file does, whereas a
  // bad row costs only itself.
  std::ofstream(dir_ / "src" / "spider_2.txt") << "{\"id\": 1}";
  EXPECT_FALSE(LevelHelper::ReadLevelJson(dir_ / "src" / "spider_2.txt"));
  EXPECT_FALSE(LevelHelper::ReadLevelJson(dir_ / "src" / "missing.txt"));
}

TEST_F(LevelHelperTest, FourSuitTableTakesTheEasiestFiveThousand) {
  nlohmann::json rows = nlohmann::json::array();
  const int count = static_cast<int>(LevelHelper::MAX_LEVELS_4) + 3;
  // Rates fall as codes rise: code 0 gets `count`, the last code gets 1. With three rows over the
  // limit, the cut must come after sorting to lose codes 0, 1 and 2.
  for (int i = 0; i < count; ++i) rows.push_back(Row(i, count - i, 1, Deal(i)));  // code 0 is the hardest
  WriteSource(1, rows);
  WriteSource(2, rows);
  WriteSource(4, rows);
  LevelHelper helper = Helper();
  ASSERT_TRUE(helper.LoadLevelJsonFiles());
  // The limit holds for the four-suit table only; the same rows stay complete for one suit.
  EXPECT_EQ(helper.Levels(1).size(), static_cast<size_t>(count));
  ASSERT_EQ(helper.Levels(4).size(), LevelHelper::MAX_LEVELS_4);
  EXPECT_EQ(helper.Levels(4).front().Code, count - 1);
  EXPECT_EQ(helper.Levels(4).back().Code, 3);  // codes 0, 1, 2 were the hardest
}

TEST_F(LevelHelperTest, BuildsTablesTheStoreReads) {
  WriteSource(1, nlohmann::json::array({Row(11, 30, 5, Deal(11)), Row(12, 10, 8, Deal(12)), Row(13, 10, 6, Deal(13))}));
  WriteSource(2, nlohmann::json::array({Row(21, 1, 1, Deal(21))}));
  WriteSource(4, nlohmann::json::array());
  engine::Log::Capture log;
  LevelHelper helper = Helper();
  ASSERT_TRUE(helper.LoadLevelJsonFiles());
  ASSERT_TRUE(helper.BulidLevelTable());
  ASSERT_TRUE(helper.QueryAll());
  EXPECT_TRUE(log.Contains("LoadLevelOriginData! 3 1 0"));
  EXPECT_TRUE(log.Contains("list_1 : 3"));
  EXPECT_TRUE(log.Contains("list_4 : 0"));
  // Codes 12 and 13 share rate 10, so 13 leads with 6 steps against 8 and is the first row logged.
  EXPECT_TRUE(log.Contains("Code:13 Step:6, Active:1, Card:"));
  EXPECT_TRUE(log.Contains("move success : " + Target().string()));
  EXPECT_FALSE(fs::exists(dir_ / "work.sqlite"));

  auto db = core::SqliteDb::Open(Target().string(), core::SqliteDb::Mode::ReadOnly);
  ASSERT_TRUE(db);
  auto schema = db->Prepare("SELECT sql FROM sqlite_master WHERE name = 'Level_2'");
  ASSERT_TRUE(schema);
  ASSERT_EQ(schema->Step(), core::Statement::StepResult::Row);
  // SQLite keeps the text of the CREATE statement, so a change to a column's name, order, type or
  // quoting shows up here.
  EXPECT_EQ(schema->GetText(0),
            "CREATE TABLE \"Level_2\" (\"Id\" INTEGER PRIMARY KEY, \"Code\" INTEGER NOT NULL, \"Step\" INTEGER NOT "
            "NULL, \"Cards\" varchar(305) NOT NULL, \"Active\" INTEGER NOT NULL DEFAULT 1)");
  auto rows = helper.Query("Level_1");
  EXPECT_FALSE(rows);  // the helper's connection went with the moved file

  core::LevelManager& store = core::LevelManager::Instance();
  store.Open(Target().string());
  EXPECT_EQ(store.LevelCodes(1), (std::vector<int>{13, 12, 11}));  // easiest first
  EXPECT_EQ(store.LevelCodes(2), (std::vector<int>{21}));
  EXPECT_TRUE(store.LevelCodes(4).empty());
  ASSERT_TRUE(store.GetLevel(1, 12));
  // The cards went into the table as comma-separated text and must come back as the same ids in
  // the same order.
  EXPECT_EQ(store.GetLevel(1, 12)->GetCardIds(), Deal(12));
}

TEST_F(LevelHelperTest, EmptyTablesLogNoFirstRow) {
  WriteAll(nlohmann::json::array());
  engine::Log::Capture log;
  LevelHelper helper = Helper();
  ASSERT_TRUE(helper.LoadLevelJsonFiles());
  ASSERT_TRUE(helper.BulidLevelTable());
  ASSERT_TRUE(helper.QueryAll());
  EXPECT_TRUE(log.Contains("list_1 : 0"));
  // With no rows there is no first level to print, yet the query still succeeds and logs its zero
  // counts.
  EXPECT_FALSE(log.Contains("Code:"));
}

TEST_F(LevelHelperTest, OldDatabaseStaysUntilTheNewOneIsWhole) {
  fs::create_directories(Target().parent_path());
  // Plain text stands in for the old database, so any replacement of the target is seen by
  // comparing its content.
  std::ofstream(Target()) << "old database";
  {
    // A source file is missing: nothing is built and the target stays.
    WriteSource(1, nlohmann::json::array({Row(1, 1, 1, Deal(1))}));
    LevelHelper helper = Helper();
    // Only the one-suit file exists at this point; the sources for two and four suits are missing.
    EXPECT_FALSE(helper.LoadLevelJsonFiles());
    EXPECT_EQ(TargetText(), "old database");
  }
  {
    // No work database at all.
    engine::Log::Capture log;
    LevelHelper helper = Helper();
    EXPECT_FALSE(helper.QueryAll());
    EXPECT_TRUE(log.Contains("file not exists srcFilename : " + (dir_ / "work.sqlite").string()));
    EXPECT_EQ(TargetText(), "old database");
  }
  {
    // A work database without the level tables is not moved.
    core::SqliteDb::Open((dir_ / "work.sqlite").string(), core::SqliteDb::Mode::Create)->Exec("CREATE TABLE x (a)");
    LevelHelper helper = Helper();
    EXPECT_FALSE(helper.QueryAll());
    EXPECT_EQ(TargetText(), "old database");
  }
  WriteAll(nlohmann::json::array({Row(1, 1, 1, Deal(1))}));
  LevelHelper helper = Helper();
  // The && stops at the first step that fails, so no step runs on the leftovers of a failed one.
  ASSERT_TRUE(helper.LoadLevelJsonFiles() && helper.BulidLevelTable() && helper.QueryAll());
  EXPECT_NE(TargetText(), "old database");
}

}  // namespace
