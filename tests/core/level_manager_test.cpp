/*
 * Writes small SQLite level databases into a temporary folder and checks which levels LevelManager
 * reads from them and picks. A test first fills the file through AddTable or AddCodes, then calls
 * Open, which gives the shared LevelManager instance a scripted random source and play count
 * before it loads the file. Because that instance outlives a single test, it is reset before and
 * after each one. AddCodes numbers its codes 1000 plus the list position, so a returned code shows
 * which position was picked.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/temp_folder.h"
#include "core/levels/level_manager.h"
#include "core/levels/sqlite_db.h"
#include "engine/log/log.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using core::LevelManager;

// Rotates 0..103 by the shift, so each code below 104 gets its own full deal: 9 gives
// 9,10,...,103,0,...,8. A row can thus be recognised by its cards.
std::string DealText(int shift) {
  std::vector<int> ids(core::Level::CARD_COUNT);
  std::iota(ids.begin(), ids.end(), 0);
  std::rotate(ids.begin(), ids.begin() + shift % core::Level::CARD_COUNT, ids.end());
  return fmt::format("{}", fmt::join(ids, ","));
}

struct Row {
  int code;
  int active;
};

// A scripted random source: hands out the listed values in turn (then repeats the last)
// and remembers each range it was asked for.
struct ScriptedRandom {
  std::vector<int> values;
  std::vector<int> ranges;
  size_t next = 0;
  // Both lambdas hold a pointer to this struct, which must outlive their use. The script position
  // lives here too, so a second source made by the factory carries on where the first stopped.
  LevelManager::RandomFactory Factory() {
    return [this] {
      return [this](int count) {
        ranges.push_back(count);
        int v = values.empty() ? 0 : values[std::min(next, values.size() - 1)];
        ++next;
        // The remainder keeps any scripted value in range: 77 asked for 40 gives 37.
        return v % count;
      };
    };
  }
};

class LevelManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = (dir_ / "level.bytes").string();
    LevelManager::ResetForTests();
  }
  void TearDown() override {
    LevelManager::ResetForTests();
  }

  // Adds one table to the file and may be called again for another suit count. The Ids are left to
  // SQLite, which numbers the rows 1, 2, 3 in the order given. A failed ASSERT only leaves this
  // helper, not the calling test.
  void AddTable(int d, const std::vector<Row>& rows) {
    auto db = core::SqliteDb::Open(path_, core::SqliteDb::Mode::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec(fmt::format(
        "CREATE TABLE \"Level_{0}\" (\"Id\" INTEGER PRIMARY KEY, \"Code\" INTEGER NOT NULL, "
        "\"Step\" INTEGER NOT NULL, \"Cards\" varchar(305) NOT NULL, \"Active\" INTEGER NOT NULL DEFAULT 1)",
        d)));
    // Parameters are bound by their place in this list, which differs from the column order of the
    // table.
    auto insert = db->Prepare(fmt::format("INSERT INTO Level_{0} (Code, Cards, Active, Step) VALUES (?, ?, ?, ?)", d));
    ASSERT_TRUE(insert);
    core::Transaction transaction(*db);
    for (const Row& r : rows) {
      insert->Bind(1, r.code);
      insert->Bind(2, DealText(r.code));
      insert->Bind(3, r.active);
      insert->Bind(4, 100 + r.code);
      ASSERT_EQ(insert->Step(), core::Statement::StepResult::Done);
      // A finished statement has to be reset before SQLite accepts new values for the next row.
      insert->Reset();
    }
    ASSERT_TRUE(transaction.Commit());
  }

  // Codes 1000, 1001, ... all active.
  void AddCodes(int d, int count) {
    std::vector<Row> rows;
    for (int i = 0; i < count; ++i) rows.push_back({1000 + i, 1});
    AddTable(d, rows);
  }

  LevelManager& Open() {
    LevelManager& store = LevelManager::Instance();
    store.SetRandomFactory(random_.Factory());
    // Reads playTime_ at each call, so a test can change the play count after opening.
    store.SetPlayTimeHook([this] { return playTime_; });
    store.Open(path_);
    return store;
  }

  testcommon::QuietLog quiet_;
  testcommon::TempFolder dir_{"level_manager_test"};
  std::string path_;
  ScriptedRandom random_;
  int playTime_ = 0;
};

TEST_F(LevelManagerTest, LoadsOnlyActiveCodesInIdOrder) {
  // The Ids follow this order, so the expected list is neither sorted by code nor holds 40, whose
  // Active is 2 and not 1.
  AddTable(1, {{30, 1}, {10, 0}, {20, 1}, {40, 2}, {5, 1}});
  AddCodes(2, 4);
  AddCodes(4, 2);
  engine::Log::Capture log;
  LevelManager& store = Open();
  EXPECT_EQ(store.LevelCodes(1), (std::vector<int>{30, 20, 5}));
  EXPECT_EQ(store.LevelCodes(2).size(), 4u);
  EXPECT_EQ(store.LevelCodes(4).size(), 2u);
  EXPECT_TRUE(log.Contains("sql: SELECT W.Id, W.Code FROM Level_1 W WHERE Active = 1 ORDER BY W.Id"));
  EXPECT_TRUE(log.Contains("1 : 3"));
  EXPECT_TRUE(log.Contains("4 : 2"));
}

TEST_F(LevelManagerTest, GetLevelReadsOneRowByCode) {
  AddTable(2, {{7, 1}, {9, 0}});
  LevelManager& store = Open();
  engine::Log::Capture log;
  std::optional<core::Level> level = store.GetLevel(2, 9);  // inactive rows are still readable
  ASSERT_TRUE(level);
  EXPECT_EQ(level->Code, 9);
  EXPECT_EQ(level->Id, 2);
  EXPECT_EQ(level->Cards, DealText(9));
  // The row holds 109; the 0 is the default of a field the query leaves out.
  EXPECT_EQ(level->Step, 0);  // not selected
  EXPECT_EQ(level->Active, 0);
  EXPECT_TRUE(log.Contains("sql: SELECT W.Id, W.Code, W.Cards FROM Level_2 W WHERE W.Code = 9"));
  EXPECT_FALSE(store.GetLevel(2, 8));
  EXPECT_FALSE(store.GetLevel(4, 7));  // no such table
}

TEST_F(LevelManagerTest, DailyIndexIsDayOfYearPlusThirty) {
  struct Case {
    int codes;
    year_month_day date;
    int index;
  };
  const Case cases[] = {
      {3, 2023y / January / 1, 1},      // (1 + 30) mod 3
      {400, 2023y / January / 1, 31},
      {400, 2024y / December / 31, 396},  // leap year: day 366
      {397, 2024y / December / 31, 396},  // the last position a year can reach
      {396, 2024y / December / 31, 0},
      {31, 2023y / January / 1, 0},       // index equal to the count wraps
  };
  for (const Case& c : cases) {
    // Each case needs a table of another size, and CREATE TABLE would fail if the old one were
    // still there.
    fs::remove(path_);
    LevelManager::ResetForTests();
    AddCodes(1, c.codes);
    LevelManager& store = Open();
    std::optional<core::Level> level = store.Daily(1, c.date);
    ASSERT_TRUE(level) << c.codes;
    EXPECT_EQ(level->Code, 1000 + c.index) << c.codes << " codes, day " << static_cast<unsigned>(c.date.day());
  }
}

TEST_F(LevelManagerTest, SameDayGivesSameLevelInEveryYear) {
  AddCodes(4, 500);
  LevelManager& store = Open();
  // March 5 is day 64 in both of these common years, giving index 64 + 30 = 94. A leap year counts
  // one day more from March on.
  EXPECT_EQ(store.Daily(4, 2023y / March / 5)->Code, store.Daily(4, 2027y / March / 5)->Code);
}

TEST_F(LevelManagerTest, ADayTheCalendarLacksGivesNoLevel) {
  AddCodes(1, 400);
  LevelManager& store = Open();
  // year_month_day can hold such dates without complaint, so the store has to refuse them itself.
  for (const year_month_day day : {2024y / February / 30, 2024y / month{0} / 1, 2024y / month{13} / 1})
    EXPECT_FALSE(store.Daily(1, day)) << static_cast<unsigned>(day.month()) << "/" << static_cast<unsigned>(day.day());
}

TEST_F(LevelManagerTest, PlayCountChoosesBetweenEasyPickAndWholeList) {
  AddCodes(1, 100);
  AddCodes(2, 100);
  AddCodes(4, 100);
  struct Case {
    int d;
    int playTime;
    int range;  // the range the random source is asked for
  };
  // One and two suits draw from the first 40 positions up to a play count of 2 and from the whole
  // list at 3. Four suits use the whole list even at 0.
  const Case cases[] = {{2, 2, 40}, {2, 3, 100}, {1, 0, 40}, {1, 3, 100}, {4, 0, 100}};
  LevelManager& store = Open();
  for (const Case& c : cases) {
    playTime_ = c.playTime;
    random_.ranges.clear();
    random_.values = {77};
    ASSERT_TRUE(store.Next(c.d));
    ASSERT_FALSE(random_.ranges.empty());
    // Only the first request counts, since a pick may ask again when it hits a used position.
    EXPECT_EQ(random_.ranges.front(), c.range) << c.d << " suits, play count " << c.playTime;
  }
}

TEST_F(LevelManagerTest, EasyPicksAreDistinctUntilTheListIsFull) {
  AddCodes(2, 50);
  LevelManager& store = Open();
  std::vector<int> values(40);
  std::iota(values.begin(), values.end(), 0);
  values.push_back(5);  // the 41st pick comes after the clear, so 5 is free again
  random_.values = values;
  std::set<int> codes;
  for (int i = 0; i < 40; ++i) codes.insert(store.Next(2)->Code);
  EXPECT_EQ(codes.size(), 40u);
  // The table has 50 codes, so a highest code of 1039 shows that the picks stayed within the first
  // 40 positions.
  EXPECT_EQ(*codes.rbegin(), 1039);
  engine::Log::Capture log;
  EXPECT_EQ(store.Next(2)->Code, 1005);
  EXPECT_TRUE(log.Contains("clear easy index--------------------->2"));
  EXPECT_TRUE(log.Contains("[Level] Next: index: 5 , code : 1005 , difficult : 2"));
}

TEST_F(LevelManagerTest, EasyPickRetriesUsedPositionsThenGivesUp) {
  AddCodes(1, 10);
  LevelManager& store = Open();
  // Passed straight to PickEasyIndex, past the factory, and answers 3 every time to force a
  // collision.
  LevelManager::RandomSource random = [&](int count) {
    random_.ranges.push_back(count);
    return 3;
  };
  EXPECT_EQ(store.PickEasyIndex(1, store.LevelCodes(1), random), 3);
  random_.ranges.clear();
  // Every try hits the used position: all ten are spent and the used 3 comes back anyway.
  EXPECT_EQ(store.PickEasyIndex(1, store.LevelCodes(1), random), 3);
  // Ten tries, each over a range of ten: a list shorter than 40 limits the range to its own
  // length.
  EXPECT_EQ(random_.ranges, std::vector<int>(10, 10));
  // Nothing was appended, so no clear happens before the used list reaches ten entries.
  engine::Log::Capture log;
  store.PickEasyIndex(1, store.LevelCodes(1), random);
  EXPECT_FALSE(log.Contains("clear easy index"));
}

TEST_F(LevelManagerTest, MissingDatabaseLeavesListsEmptyAndCreatesNothing) {
  engine::Log::Capture log;
  LevelManager& store = Open();
  EXPECT_FALSE(store.IsOpen());
  for (int d : {1, 2, 4}) {
    EXPECT_TRUE(store.LevelCodes(d).empty());
    EXPECT_FALSE(store.Next(d));
    EXPECT_FALSE(store.Daily(d, 2024y / May / 1));
  }
  // SQLite by default creates a missing file when opening it, so this has to be checked.
  EXPECT_FALSE(fs::exists(path_));
  EXPECT_TRUE(log.Contains("no level database"));
}

TEST_F(LevelManagerTest, DamagedFileOrMissingTableLeavesThatListEmpty) {
  AddCodes(1, 5);
  {
    engine::Log::Capture log;
    LevelManager& store = Open();
    EXPECT_EQ(store.LevelCodes(1).size(), 5u);
    EXPECT_TRUE(store.LevelCodes(2).empty());
    EXPECT_FALSE(store.Next(2));
    EXPECT_TRUE(log.Contains("cannot read Level_4"));
  }
  LevelManager::ResetForTests();
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // store opens it. SQLite may notice a bad file only at the first read, which is why the lists
  // are checked here.
  std::ofstream(path_, std::ios::trunc) << "this is not a database, just some text to read";
  LevelManager& store = Open();
  for (int d : {1, 2, 4}) EXPECT_TRUE(store.LevelCodes(d).empty());
  EXPECT_FALSE(store.Next(1));
}

}  // namespace
