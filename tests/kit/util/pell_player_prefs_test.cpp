/*
 * Checks the preference wrapper, its JSON record storage and the two serialization wrappers by
 * writing through the public calls and comparing what reads back with what reached the folder. The
 * fixture tests share one Prefs instance, opened on a temporary folder of the test's own, while a
 * second Prefs object opened on the same folder shows just the flushed values. Comparing the two
 * views is how a Set call is told from a Save call. The serialization test at the end uses no
 * store and goes through nlohmann::json alone.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "common/temp_folder.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "kit/util/pell_log.h"
#include "kit/util/pell_player_prefs.h"
#include "kit/util/pell_serialization.h"

namespace fs = std::filesystem;
using kit::PellPlayerPrefs;
using kit::PellSerialization;

namespace {

struct RateRecord {
  int count = 0;
  std::string date;
};
// Reading with defaults lets a missing field keep its member initializer, while a field of the
// wrong type still throws. That is why the malformed texts below use a wrong type and not a
// missing field.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RateRecord, count, date)

struct NullRecord {};
// The result is JSON null whatever the record holds, which gives SaveJsonData a conversion that
// succeeds without producing content.
void to_json(nlohmann::json& j, const NullRecord&) { j = nullptr; }

class PellPlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The instance outlives a single test, so it is dropped before the new one is opened on this
    // test's folder; otherwise keys from the previous test could be found.
    engine::Prefs::ResetInstance();
    engine::Prefs::Instance().Open(dir_);
    kit::PellLog::Reset();
  }
  void TearDown() override {
    // Runs before dir_ is destroyed, so the shared instance lets go of the folder while it still
    // exists.
    engine::Prefs::ResetInstance();
  }
  // What the next run would read from disk.
  engine::Prefs OnDisk() {
    // A separate object loads from the folder on its own, so values held just in the shared
    // instance's memory are absent from it.
    engine::Prefs p;
    p.Open(dir_);
    return p;
  }
  testcommon::QuietLog quiet_;
  testcommon::TempFolder dir_{"pellprefs"};
};

// Booleans are stored as ints. A stored 2 reads as false even with a default of true, because the
// value must be exactly 1; the default applies when the key is absent or holds text.
TEST_F(PellPlayerPrefsTest, BooleansAreOneAndZeroAndOnlyOneReadsTrue) {
  PellPlayerPrefs::SaveBool("on", true);
  PellPlayerPrefs::SaveBool("off", false);
  PellPlayerPrefs::SetInt("two", 2);
  PellPlayerPrefs::SetString("text", "1");
  EXPECT_TRUE(PellPlayerPrefs::GetBool("on", false));
  EXPECT_EQ(PellPlayerPrefs::GetInt("on"), 1);
  // The default of 9 shows that the 0 was really stored: an unwritten key would give 9.
  EXPECT_EQ(PellPlayerPrefs::GetInt("off", 9), 0);
  EXPECT_FALSE(PellPlayerPrefs::GetBool("two", true));
  EXPECT_TRUE(PellPlayerPrefs::GetBool("absent", true));
  EXPECT_FALSE(PellPlayerPrefs::GetBool("absent", false));
  EXPECT_TRUE(PellPlayerPrefs::GetBool("text", true));  // not an int: the default
}

TEST_F(PellPlayerPrefsTest, SaveVariantsFlushAndSetVariantsDoNot) {
  PellPlayerPrefs::SetInt("set_i", 1);
  PellPlayerPrefs::SetBool("set_b", true);
  PellPlayerPrefs::SetString("set_s", "x");
  // These checks must come before the first Save call, since one flush also writes the values
  // still waiting in memory.
  EXPECT_FALSE(OnDisk().HasKey("set_i"));
  EXPECT_FALSE(OnDisk().HasKey("set_s"));
  PellPlayerPrefs::SaveInt("save_i", 5);
  {
    const auto disk = OnDisk();
    EXPECT_EQ(disk.GetInt("save_i"), 5);
    EXPECT_EQ(disk.GetInt("set_i"), 1);  // a flush writes the whole store
  }
  PellPlayerPrefs::SaveString("save_s", "y");
  PellPlayerPrefs::SaveBool("save_b", true);
  EXPECT_EQ(OnDisk().GetString("save_s"), "y");
  EXPECT_EQ(OnDisk().GetInt("save_b"), 1);
  // The deletion is checked in memory first and on disk after an explicit Save, so the test leaves
  // open whether DeleteKey flushes by itself.
  PellPlayerPrefs::DeleteKey("save_s");
  EXPECT_FALSE(PellPlayerPrefs::HasKey("save_s"));
  PellPlayerPrefs::Save();
  EXPECT_FALSE(OnDisk().HasKey("save_s"));
}

TEST_F(PellPlayerPrefsTest, RecordsRoundTripAsJsonTextAndAreFlushed) {
  EXPECT_FALSE(PellPlayerPrefs::LoadFromJson<RateRecord>("RateCtrlSaveDate"));
  engine::Log::Capture log;
  PellPlayerPrefs::SaveJsonData("RateCtrlSaveDate", RateRecord{3, "2024-03-01"});
  // The exact text is stable because nlohmann::json keeps object keys sorted, and count sorts
  // before date.
  EXPECT_TRUE(log.Contains("[Pell] Save name: RateCtrlSaveDate , value : {\"count\":3,\"date\":\"2024-03-01\"}"));
  EXPECT_EQ(OnDisk().GetString("RateCtrlSaveDate"), R"({"count":3,"date":"2024-03-01"})");
  const auto back = PellPlayerPrefs::LoadFromJson<RateRecord>("RateCtrlSaveDate");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->count, 3);
  EXPECT_EQ(back->date, "2024-03-01");
}

// The first two texts fail while parsing, one cut off and one not JSON. The last two parse but
// fail in the conversion: a count that is text, and an array where an object is needed.
TEST_F(PellPlayerPrefsTest, MalformedStoredJsonGivesNoneWithAWarning) {
  const char* texts[] = {"{\"count\":", "not json", R"({"count":"three"})", "[1,2]"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    PellPlayerPrefs::SetString("rec", text);
    // Opened after SetString and anew in each round, so the single line counted below belongs to
    // this load alone.
    engine::Log::Capture log;
    EXPECT_FALSE(PellPlayerPrefs::LoadFromJson<RateRecord>("rec"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_TRUE(log.Contains("LoadFromJson name: rec"));
  }
}

TEST_F(PellPlayerPrefsTest, RecordThatWritesToNothingIsRefusedAndOldValueStays) {
  // SaveString flushes, so the old value is in memory and on disk before the refused saves, and
  // both copies are compared at the end.
  PellPlayerPrefs::SaveString("rec", "old");
  engine::Log::Capture log;
  PellPlayerPrefs::SaveJsonData("rec", NullRecord{});
  // The bytes ff and fe cannot occur in UTF-8, and nlohmann's dump throws on them by default. This
  // covers a conversion that fails, where the line above covers one that gives null.
  PellPlayerPrefs::SaveJsonData("rec", RateRecord{1, "\xff\xfe bad utf-8"});
  EXPECT_TRUE(log.Contains("Save name: rec , ToJson error!"));
  EXPECT_EQ(PellPlayerPrefs::GetString("rec"), "old");
  EXPECT_EQ(OnDisk().GetString("rec"), "old");
}

TEST(PellSerializationTest, WrappersHaveTheirNamedArrayForms) {
  const nlohmann::json list = PellSerialization<int>({3, 1, 2});
  EXPECT_EQ(list.dump(), R"({"target":[3,1,2]})");
  EXPECT_EQ(list.get<PellSerialization<int>>().ToList(), (std::vector<int>{3, 1, 2}));

  const nlohmann::json map = PellSerialization<std::string, int>({{"a", 1}, {"b", 2}});
  EXPECT_EQ(map.dump(), R"({"keys":["a","b"],"values":[1,2]})");

  const nlohmann::json empty = PellSerialization<std::string, int>(std::map<std::string, int>{});
  EXPECT_EQ(empty.dump(), R"({"keys":[],"values":[]})");
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_TRUE((empty.get<PellSerialization<std::string, int>>().ToDictionary().empty()));

  // Extra keys past the values are dropped; a repeated key keeps its first value.
  const auto longer = nlohmann::json::parse(R"({"keys":["a","b","a","c"],"values":[1,2,3]})")
                          .get<PellSerialization<std::string, int>>();
  // Pairing by position gives a=1, b=2 and a=3, and leaves c without a value. The second a is
  // ignored because the key is already present.
  EXPECT_EQ(longer.ToDictionary(), (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
}

}  // namespace
