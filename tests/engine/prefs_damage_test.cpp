// The settings file against damage: a bad value costs that value, a file that cannot be read
// gives way to the previous good copy, files that are not regular are left alone, and one
// step's changes land in one write.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/stored_file.h"

namespace fs = std::filesystem;
using engine::Prefs;

namespace {

constexpr int KEYS = 20;

class PrefsDamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "prefs_damage_XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    engine::Log::SetStderr(false);
    Prefs::ResetInstance();
  }
  void TearDown() override {
    Prefs::ResetInstance();
    engine::Log::SetStderr(true);
    fs::remove_all(dir_);
  }
  fs::path File() const { return dir_ / Prefs::FILE_NAME; }
  static std::string Key(int i) { return "key" + std::to_string(100 + i); }
  static void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // A saved store of KEYS values (int, text and float in turn), `generation` in each.
  void SaveStore(int generation) {
    Prefs p;
    p.Open(dir_);
    for (int i = 0; i < KEYS; ++i) {
      if (i % 3 == 0) p.SetInt(Key(i), generation * 1000 + i);
      if (i % 3 == 1) p.SetString(Key(i), "text " + std::to_string(generation * 1000 + i));
      if (i % 3 == 2) p.SetFloat(Key(i), float(generation) + 0.5f);
    }
    ASSERT_TRUE(p.Save());
  }
  static bool Holds(const Prefs& p, int i, int generation) {
    if (i % 3 == 0) return p.GetInt(Key(i), -1) == generation * 1000 + i;
    if (i % 3 == 1) return p.GetString(Key(i)) == "text " + std::to_string(generation * 1000 + i);
    return p.GetFloat(Key(i), -1.f) == float(generation) + 0.5f;
  }
  // The position of the value of key i in the file's text.
  static size_t ValueAt(const std::string& text, int i) {
    const size_t k = text.find("\"" + Key(i) + "\"");
    return text.find("\"value\"", k) + 9;
  }

  fs::path dir_;
};

TEST_F(PrefsDamageTest, ABadByteInOneValueCostsThatValueOnly) {
  struct Case {
    const char* name;
    int damaged;  // the key that loses its value
    std::function<void(std::string&)> damage;
  };
  const std::vector<Case> cases = {
      {"invalid UTF-8 in a text", 4, [](std::string& t) { t.insert(ValueAt(t, 4) + 2, "\xff\xfe"); }},
      {"NaN as a number", 6, [](std::string& t) { t.replace(ValueAt(t, 6), 2, "NaN"); }},
      {"a bit flipped in a value's quote", 7,
       [](std::string& t) { t[ValueAt(t, 7)] = char(t[ValueAt(t, 7)] ^ 0x01); }},
      {"a bit flipped in a key", 9, [](std::string& t) { t[t.find(Key(9)) + 1] ^= 0x80; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveStore(1);
    std::string text = Read(File());
    c.damage(text);
    Write(File(), text);
    engine::Log::Capture log;
    Prefs p;
    EXPECT_FALSE(p.Open(dir_));
    for (int i = 0; i < KEYS; ++i) {
      if (i != c.damaged) {
        EXPECT_TRUE(Holds(p, i, 1)) << Key(i);
      }
    }
    EXPECT_FALSE(Holds(p, c.damaged, 1));
    EXPECT_TRUE(log.Contains("damaged settings file"));
    EXPECT_EQ(Read(File().string() + Prefs::DAMAGED_SUFFIX), text) << "the damaged file is kept aside";
    fs::remove(File().string() + Prefs::DAMAGED_SUFFIX);
  }
}

TEST_F(PrefsDamageTest, AFileThatCannotBeReadGivesWayToThePreviousGoodCopy) {
  const std::vector<std::pair<const char*, std::function<void(std::string&)>>> cases = {
      {"cut off in the middle", [](std::string& t) { t.resize(t.size() / 2); }},
      {"cut off after an entry", [](std::string& t) { t.resize(t.rfind('}', t.size() - 3) + 1); }},
      {"nothing but noise", [](std::string& t) { t.assign("\x00\x13garbage", 9); }},
      {"emptied", [](std::string& t) { t.clear(); }},
  };
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    fs::remove(File().string() + Prefs::PREVIOUS_SUFFIX);
    SaveStore(1);
    SaveStore(2);  // keeps generation 1 as the previous good copy
    std::string text = Read(File());
    damage(text);
    Write(File(), text);
    engine::Log::Capture log;
    Prefs p;
    EXPECT_FALSE(p.Open(dir_));
    for (int i = 0; i < KEYS; ++i) EXPECT_TRUE(Holds(p, i, 1)) << Key(i);
    EXPECT_TRUE(log.Contains("using the previous good copy"));
    EXPECT_EQ(Read(File().string() + Prefs::DAMAGED_SUFFIX), text);
    fs::remove(File().string() + Prefs::DAMAGED_SUFFIX);
  }
}

TEST_F(PrefsDamageTest, WithoutAPreviousCopyTheReadableValuesOfACutFileStay) {
  SaveStore(1);
  std::string text = Read(File());
  text.resize(ValueAt(text, 10));
  Write(File(), text);
  Prefs p;
  EXPECT_FALSE(p.Open(dir_));
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(Holds(p, i, 1)) << Key(i);
  EXPECT_EQ(p.Count(), 10u);
}

TEST_F(PrefsDamageTest, FilesThatAreNotRegularAreNeitherOpenedNorWrittenOver) {
  ASSERT_EQ(mkfifo(File().c_str(), 0644), 0);
  engine::Log::Capture log;
  Prefs p;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(p.Open(dir_));  // a pipe with no writer would hang an ordinary open
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_TRUE(log.Contains("is not a regular file"));
  p.SetInt("k", 1);
  EXPECT_FALSE(p.Save());
  EXPECT_TRUE(fs::is_fifo(File()));
  EXPECT_EQ(p.GetInt("k"), 1);

  // A link is not followed, and nothing the program writes replaces it.
  fs::remove(File());
  const fs::path elsewhere = dir_ / "elsewhere.json";
  Write(elsewhere, "keep");
  fs::create_symlink(elsewhere, File());
  Prefs q;
  EXPECT_FALSE(q.Open(dir_));
  EXPECT_FALSE(q.Save());
  EXPECT_TRUE(fs::is_symlink(File()));
  EXPECT_EQ(Read(elsewhere), "keep");

  std::string error;
  EXPECT_FALSE(engine::WriteFileAtomically("/dev/null", "x", error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos);
}

TEST_F(PrefsDamageTest, AValueOfTheWrongTypeSaysSoOnceWithTheKeyCutShort) {
  Prefs& p = Prefs::Instance();
  p.Open(dir_);
  const std::string hugeKey(100000, 'k');
  p.SetString("GameData_State", "playing");
  p.SetInt(hugeKey, 3);
  engine::Log::Capture log;
  EXPECT_EQ(p.GetInt("GameData_State", 0), 0);
  EXPECT_EQ(p.GetInt("GameData_State", 0), 0);
  EXPECT_EQ(p.GetString(hugeKey, "d"), "d");
  int lines = 0;
  size_t longest = 0;
  for (const auto& line : log.Lines()) {
    if (line.text.find("reads as the default") == std::string::npos) continue;
    ++lines;
    longest = std::max(longest, line.text.size());
  }
  EXPECT_EQ(lines, 2);
  EXPECT_LT(longest, 2 * engine::LOG_VALUE_LIMIT);
  EXPECT_EQ(engine::LogExcerpt("游戏游戏", 4), "游... (12 bytes)") << "never splits a character";
}

TEST_F(PrefsDamageTest, SavesInsideABatchLandInOneWriteAtItsEnd) {
  Prefs& p = Prefs::Instance();
  p.Open(dir_);
  {
    Prefs::Batch outer;
    p.SetInt("a", 1);
    EXPECT_TRUE(p.Save());
    {
      Prefs::Batch inner;
      p.SetInt("b", 2);
      p.Save();
    }
    EXPECT_FALSE(fs::exists(File())) << "nothing written before the outermost batch ends";
    p.SetInt("c", 3);
    p.Save();
  }
  EXPECT_EQ(p.SaveCount(), 1);
  Prefs disk;
  disk.Open(dir_);
  EXPECT_EQ(disk.GetInt("a") + disk.GetInt("b") + disk.GetInt("c"), 6);
  { Prefs::Batch nothingDue; }
  EXPECT_EQ(p.SaveCount(), 1) << "a batch without a save writes nothing";
}

}  // namespace
