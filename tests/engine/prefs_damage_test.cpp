// The settings file against damage: a bad value costs that value, what a damaged file still
// holds is kept and the previous good copy fills in the rest, anything but a regular file in its
// place is set aside unopened, and one step's changes land in one write.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "common/temp_folder.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_reader.h"
#include "engine/prefs/stored_file.h"

namespace fs = std::filesystem;
using engine::Prefs;

namespace {

constexpr int KEYS = 20;

// Works with two stores: a small made-up one of KEYS values, and a real saved game copied from the
// test data together with its previous copy. A test damages the text on disk, opens a fresh Prefs
// on the folder and compares each key through Holds.
class PrefsDamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::ResetInstance();
  }
  void TearDown() override {
    Prefs::ResetInstance();
  }
  fs::path File() const { return dir_ / Prefs::FILE_NAME; }
  // Starting at 100 gives every number three digits, so sorting the keys as text keeps them in
  // numeric order: key100 to key119.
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
  // The defaults passed here are values SaveStore does not write for these keys, so a missing
  // value cannot pass for a kept one.
  static bool Holds(const Prefs& p, int i, int generation) {
    if (i % 3 == 0) return p.GetInt(Key(i), -1) == generation * 1000 + i;
    if (i % 3 == 1) return p.GetString(Key(i)) == "text " + std::to_string(generation * 1000 + i);
    return p.GetFloat(Key(i), -1.f) == float(generation) + 0.5f;
  }
  // A game 23 moves in (prefs.json) with its previous copy from 10 moves in, as the game wrote them.
  static fs::path Game(const char* name) {
    return fs::path(SPIDER_SOURCE_DIR) / "tests/engine/data/game_in_progress" / name;
  }
  static Prefs::Values GameValues(const char* name) { return engine::prefs_file::Parse(Read(Game(name))).values; }
  void PlaceGame() const {
    fs::copy_file(Game("prefs.json"), File(), fs::copy_options::overwrite_existing);
    fs::copy_file(Game("prefs.json.prev"), File().string() + Prefs::PREVIOUS_SUFFIX, fs::copy_options::overwrite_existing);
  }
  // Asks with a default that differs from the expected value, so a value that cannot be read shows
  // up as a mismatch: for an expected 7 the default is 8.
  static bool Holds(const Prefs& p, const std::string& key, const Prefs::Value& v) {
    if (!p.HasKey(key)) return false;
    if (const int* i = std::get_if<int>(&v)) return p.GetInt(key, *i + 1) == *i;
    if (const float* f = std::get_if<float>(&v)) return p.GetFloat(key, *f + 1) == *f;
    return p.GetString(key, "\x01") == std::get<std::string>(v);
  }
  // Where the brace opening (or closing) the entry of `key` is.
  static size_t Brace(const std::string& text, const std::string& key, bool closing) {
    const size_t open = text.find('{', text.find("\"" + key + "\""));
    // The search for the closing brace starts after the line that holds the value, so a brace
    // inside a text value is not taken for the end of the entry. This relies on the file having
    // one field per line.
    return closing ? text.find('}', text.find('\n', text.find("\"value\"", open))) : open;
  }
  void ClearDamaged() const {
    // Copies set aside are named with the bare suffix first, then with .1 and .2 after it.
    // Removing one that is not there is no error.
    for (int n = 0; n < 3; ++n)
      fs::remove(File().string() + Prefs::DAMAGED_SUFFIX + (n ? "." + std::to_string(n) : std::string()));
  }

  // The position of the value of key i in the file's text.
  static size_t ValueAt(const std::string& text, int i) {
    const size_t k = text.find("\"" + Key(i) + "\"");
    // 9 skips the 7 characters of "value" with its quotes, the colon and one space, which lands on
    // the first character of the value: the opening quote for a text, the first digit for a
    // number.
    return text.find("\"value\"", k) + 9;
  }

  testcommon::QuietLog quiet_;
  testcommon::TempFolder dir_{"prefs_damage"};
};

// Each case harms one entry and leaves the others readable. Open must answer false, yet every
// other key keeps its value.
TEST_F(PrefsDamageTest, ABadByteInOneValueCostsThatValueOnly) {
  struct Case {
    const char* name;
    int damaged;  // the key that loses its value
    std::function<void(std::string&)> damage;
  };
  // The kind of value follows from the key's number: 4 and 7 are texts, 6 and 9 are ints. For key
  // 6 the two leading digits of 1006 are replaced, giving NaN06. For key 7 the opening quote 0x22
  // becomes 0x23, a '#'. For key 9 the high bit is set in the second letter of the name, so the
  // value is lost along with its key.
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
    // Leaves the plain suffix free, as the next case looks for its damaged file under that same
    // name.
    fs::remove(File().string() + Prefs::DAMAGED_SUFFIX);
  }
}

TEST_F(PrefsDamageTest, ADamagedFileKeepsWhatItHoldsAndThePreviousCopyGivesOnlyTheRest) {
  const Prefs::Values now = GameValues("prefs.json"), older = GameValues("prefs.json.prev");
  // If both copies held the same step, the test could not tell which of them a value came from.
  ASSERT_NE(now.at("GameData_Step"), older.at("GameData_Step"));
  const auto none = [](const std::string&) { return false; };
  const auto all = [](const std::string&) { return true; };
  struct Case {
    const char* name;
    std::function<void(std::string&)> damage;  // null: the file is gone
    // Tells for a key whether its value must come from the previous copy; the other keys must keep
    // the newer value.
    std::function<bool(const std::string&)> fromOlder;
  };
  // Entries are stored in key order, so a cut loses every key from that point on. A cut inside an
  // entry loses that one too (>=), a cut just after an entry keeps it (>). A flipped closing brace
  // costs only its own entry, and a flipped brace around all the values costs none. The noise is
  // given with its length of 9 because it starts with a zero byte, which would otherwise end the
  // string at once.
  const std::vector<Case> cases = {
      {"short of its last byte", [](std::string& t) { t.pop_back(); }, none},
      {"cut inside the move history", [](std::string& t) { t.resize(t.find("\"GameData_Records\"") + 60); },
       [](const std::string& k) { return k >= "GameData_Records"; }},
      {"cut after an entry", [](std::string& t) { t.resize(Brace(t, "GameData_Step", true) + 1); },
       [](const std::string& k) { return k > "GameData_Step"; }},
      {"a bit flipped in the move history's closing brace",
       [](std::string& t) { t[Brace(t, "GameData_Records", true)] ^= 0x10; },
       [](const std::string& k) { return k == "GameData_Records"; }},
      {"a bit flipped in the brace opening the values", [](std::string& t) { t[t.find('{', 2)] ^= 0x01; }, none},
      {"nothing but noise", [](std::string& t) { t.assign("\x00\x13garbage", 9); }, all},
      {"emptied", [](std::string& t) { t.clear(); }, all},
      // an earlier run set the damaged file aside and was killed before it saved
      {"gone", nullptr, all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from the same two good files, with no copies set aside by the case before.
    ClearDamaged();
    PlaceGame();
    std::string text = Read(File());
    if (c.damage) {
      c.damage(text);
      Write(File(), text);
    } else {
      fs::remove(File());
    }
    engine::Log::Capture log;
    Prefs p;
    EXPECT_FALSE(p.Open(dir_));
    for (const auto& [key, value] : now) {
      EXPECT_TRUE(Holds(p, key, c.fromOlder(key) ? older.at(key) : value)) << key;
    }
    // Matching values alone would not show an extra key, such as one made up from damaged text.
    EXPECT_EQ(p.Count(), now.size());
    EXPECT_TRUE(log.Contains("previous good copy"));
    if (c.damage) EXPECT_EQ(Read(File().string() + Prefs::DAMAGED_SUFFIX), text) << "the damaged file is kept aside";
  }

  // A value unreadable in a file that still parses whole: that key alone comes from the older copy.
  ClearDamaged();
  PlaceGame();
  std::string text = Read(File());
  text[text.find("\"int\"", text.find("\"GameData_Step\"")) + 3] ^= 0x01;  // "inu"
  Write(File(), text);
  Prefs p;
  // Open answers true here, unlike in the cases above: the JSON is whole and only the type name of
  // one entry is unknown.
  EXPECT_TRUE(p.Open(dir_));
  for (const auto& [key, value] : now) {
    EXPECT_TRUE(Holds(p, key, key == "GameData_Step" ? older.at(key) : value)) << key;
  }
}

// Runs 3 keys by 2 braces by 8 bits, 48 files in all. With the previous copy cut to 20 bytes,
// whatever is read must come from the damaged file itself.
TEST_F(PrefsDamageTest, WithBothCopiesDamagedAFlippedBraceCostsOnlyItsOwnValue) {
  const Prefs::Values now = GameValues("prefs.json"), older = GameValues("prefs.json.prev");
  const fs::path previous = File().string() + Prefs::PREVIOUS_SUFFIX;
  // the first, a middle and the last entry; either brace; every bit
  for (const std::string key : {"FirstGameLogin", "GameData_Records", "Setting_Language"}) {
    for (const bool closing : {false, true}) {
      for (int bit = 0; bit < 8; ++bit) {
        SCOPED_TRACE(key + (closing ? " closing" : " opening") + " bit " + std::to_string(bit));
        ClearDamaged();
        PlaceGame();
        std::string text = Read(File());
        text[Brace(text, key, closing)] ^= char(1 << bit);
        Write(File(), text);
        Write(previous, Read(previous).substr(0, 20));  // nothing left to fill in from
        Prefs p;
        EXPECT_FALSE(p.Open(dir_));
        // The key has to be missing altogether; a wrong value read from the broken entry would be
        // worse than none.
        EXPECT_FALSE(p.HasKey(key));
        for (const auto& [k, value] : now) {
          if (k != key) EXPECT_TRUE(Holds(p, k, value)) << k;
        }
        EXPECT_EQ(p.Count(), now.size() - 1);
      }
    }
  }
  // A value lost in both copies is taken from the copy that still holds it.
  ClearDamaged();
  PlaceGame();
  std::string text = Read(File()), old = Read(previous);
  // Each copy loses a different key: the current one its move history, the previous one its step.
  // Together they still hold everything, so the count comes out whole.
  text[Brace(text, "GameData_Records", true)] ^= 0x01;
  old[Brace(old, "GameData_Step", true)] ^= 0x01;
  Write(File(), text);
  Write(previous, old);
  engine::Log::Capture log;
  Prefs p;
  EXPECT_FALSE(p.Open(dir_));
  EXPECT_TRUE(Holds(p, "GameData_Records", older.at("GameData_Records")));
  EXPECT_TRUE(Holds(p, "GameData_Step", now.at("GameData_Step")));
  EXPECT_EQ(p.Count(), now.size());
  EXPECT_TRUE(log.Contains("(itself damaged)"));
}

TEST_F(PrefsDamageTest, WithoutAPreviousCopyTheReadableValuesOfACutFileStay) {
  SaveStore(1);
  std::string text = Read(File());
  // Cuts right before the value of key 10. Its name is still in the file but has nothing to go
  // with it, so keys 0 to 9 are left.
  text.resize(ValueAt(text, 10));
  Write(File(), text);
  Prefs p;
  EXPECT_FALSE(p.Open(dir_));
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(Holds(p, i, 1)) << Key(i);
  EXPECT_EQ(p.Count(), 10u);
}

TEST_F(PrefsDamageTest, AnythingButAFileInItsPlaceIsSetAsideUnopenedAndThePreviousCopyRestored) {
  const Prefs::Values older = GameValues("prefs.json.prev");
  const fs::path elsewhere = dir_ / "elsewhere.json";
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    // Looks at what was set aside. The checks on links, pipes and folders do not follow a link, so
    // a link that was replaced by a copy of its target would fail.
    std::function<bool(const fs::path&)> isIt;
  };
  const std::vector<Case> cases = {
      // a pipe with no writer would hang an ordinary open
      {"a pipe", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0644), 0); },
       [](const fs::path& f) { return fs::is_fifo(fs::symlink_status(f)); }},
      {"a folder",
       [](const fs::path& f) {
         fs::create_directory(f);
         Write(f / "inside", "mine");
       },
       [](const fs::path& f) { return fs::is_directory(fs::symlink_status(f)) && Read(f / "inside") == "mine"; }},
      {"a link to another file", [&](const fs::path& f) { fs::create_symlink(elsewhere, f); },
       [](const fs::path& f) { return fs::is_symlink(f); }},
      {"a dangling link", [&](const fs::path& f) { fs::create_symlink(dir_ / "nowhere", f); },
       [](const fs::path& f) { return fs::is_symlink(f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearDamaged();
    PlaceGame();
    Write(elsewhere, "keep");
    // The path must be free, since neither a pipe nor a link nor a folder can be made over an
    // existing file.
    fs::remove(File());
    c.make(File());
    engine::Log::Capture log;
    const auto start = std::chrono::steady_clock::now();
    {
      Prefs p;
      EXPECT_FALSE(p.Open(dir_));
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
      EXPECT_TRUE(log.Contains("is not a regular file"));
      for (const auto& [key, value] : older) EXPECT_TRUE(Holds(p, key, value)) << key;
      EXPECT_TRUE(c.isIt(File().string() + Prefs::DAMAGED_SUFFIX)) << "kept aside as it was";
      EXPECT_EQ(Read(elsewhere), "keep") << "a link's target is never touched";
      // Saving has to work right after the recovery and must put a regular file back in place.
      p.SetInt("GameData_Step", 11);
      EXPECT_TRUE(p.Save());
    }
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
    // A second Prefs reads from disk, which proves the restored values were written and not just
    // held in memory. The count stays the same because the changed key was already among them.
    Prefs next;
    EXPECT_TRUE(next.Open(dir_));
    EXPECT_EQ(next.GetInt("GameData_Step"), 11);
    EXPECT_EQ(next.Count(), older.size());
    // remove_all is needed for the folder case: the folder set aside still has a file in it, and a
    // plain remove fails on that.
    fs::remove_all(File().string() + Prefs::DAMAGED_SUFFIX);
  }

  std::string error;
  // A device that exists and can be written to is refused all the same, as it is not a regular
  // file.
  EXPECT_FALSE(engine::WriteFileAtomically("/dev/null", "x", error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos);
}

// Reading a text as an int, or an int as a text, gives the caller's default and logs a line. Three
// such reads make two lines, because the repeated one stays silent. The key of 100,000 characters
// must be shortened in its line.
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
    // Counts only the lines about wrong types, so other messages do not disturb the numbers.
    if (line.text.find("reads as the default") == std::string::npos) continue;
    ++lines;
    longest = std::max(longest, line.text.size());
  }
  EXPECT_EQ(lines, 2);
  EXPECT_LT(longest, 2 * engine::LOG_VALUE_LIMIT);
  // Each of these characters takes 3 bytes. A limit of 4 would cut into the second one, so the
  // excerpt steps back to 3 bytes and reports the full 12.
  EXPECT_EQ(engine::LogExcerpt("游戏游戏", 4), "游... (12 bytes)") << "never splits a character";
}

// The three saves, one of them in an inner batch, only mark the store as due. The write comes when
// the outermost batch ends, so the end of the inner one must not trigger it.
TEST_F(PrefsDamageTest, SavesInsideABatchLandInOneWriteAtItsEnd) {
  Prefs& p = Prefs::Instance();
  p.Open(dir_);
  {
    Prefs::Batch outer;
    p.SetInt("a", 1);
    // Answers true although the write is still to come.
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
  // A separate Prefs sees only what reached the disk; 1 + 2 + 3 gives 6 when all three values
  // landed in the one write.
  Prefs disk;
  disk.Open(dir_);
  EXPECT_EQ(disk.GetInt("a") + disk.GetInt("b") + disk.GetInt("c"), 6);
  { Prefs::Batch nothingDue; }
  EXPECT_EQ(p.SaveCount(), 1) << "a batch without a save writes nothing";
}

}  // namespace
