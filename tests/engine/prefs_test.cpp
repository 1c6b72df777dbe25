/*
 * Checks the settings store through real files: one Prefs sets values and saves, and a second one
 * opened on the same folder shows what reached the disk. Other tests put damaged, partial or
 * leftover files in place first and check what Open makes of them. The last test needs no folder;
 * it changes environment variables of the whole process and restores them at its end.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/temp_folder.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"

namespace fs = std::filesystem;
using engine::Prefs;

namespace {

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
  }
  void TearDown() override {
  }
  fs::path File() const { return dir_ / Prefs::FILE_NAME; }
  // Binary mode keeps every byte as given, and the temporary stream closes at the end of the
  // statement, so the text is on file before the next Open.
  void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  testcommon::QuietLog quiet_;
  testcommon::TempFolder dir_{"prefs_test"};
};

TEST_F(PrefsTest, SavedValuesSurviveARestartAndUnsavedOnesDoNot) {
  {
    // The inner scope destroys p before q opens; "late" being absent later also shows that
    // destruction does not save.
    Prefs p;
    ASSERT_TRUE(p.Open(dir_));
    p.SetInt("count", -7);
    // 0.1f has no exact binary form, so the exact comparison after reloading demands that the
    // stored text leads back to the same float.
    p.SetFloat("volume", 0.1f);
    p.SetString("name", "游戏 \"quoted\"\n");
    p.SetString("gone", "x");
    p.DeleteKey("gone");
    ASSERT_TRUE(p.Save());
    p.SetInt("late", 1);  // set after the last save: memory only
  }
  Prefs q;
  ASSERT_TRUE(q.Open(dir_));
  EXPECT_EQ(q.GetInt("count"), -7);
  EXPECT_EQ(q.GetFloat("volume"), 0.1f);
  EXPECT_EQ(q.GetString("name"), "游戏 \"quoted\"\n");
  EXPECT_FALSE(q.HasKey("gone"));
  EXPECT_FALSE(q.HasKey("late"));
  EXPECT_EQ(q.Count(), 3u);
  q.DeleteAll();
  EXPECT_EQ(q.Count(), 0u);
  EXPECT_FALSE(fs::exists(File().string() + Prefs::TEMP_SUFFIX));
}

TEST_F(PrefsTest, TypeMismatchAndAbsentKeysReadAsTheDefault) {
  Prefs p;
  p.SetInt("i", 5);
  p.SetFloat("f", 2.5f);
  // Text that would parse as a number, so reading the default shows that strings are not
  // converted.
  p.SetString("s", "7");
  EXPECT_EQ(p.GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(p.GetString("i", "d"), "d");
  EXPECT_EQ(p.GetInt("f", -1), -1);
  EXPECT_EQ(p.GetString("f", "d"), "d");
  EXPECT_EQ(p.GetInt("s", -1), -1);
  EXPECT_EQ(p.GetFloat("s", -1.0f), -1.0f);
  EXPECT_EQ(p.GetInt("absent", 42), 42);
  // Setting another type replaces the value and its type.
  p.SetString("i", "now text");
  EXPECT_EQ(p.GetInt("i", -1), -1);
  EXPECT_EQ(p.GetString("i"), "now text");
}

TEST_F(PrefsTest, KillBetweenWriteAndRenameLeavesTheOldSettingsReadable) {
  {
    Prefs p;
    p.Open(dir_);
    p.SetInt("level", 3);
    ASSERT_TRUE(p.Save());
  }
  // What a kill during the next save leaves behind: a half-written temporary file.
  Write(File().string() + Prefs::TEMP_SUFFIX, "{\"format\":1,\"values\":{\"level\":{\"ty");
  Prefs q;
  EXPECT_TRUE(q.Open(dir_));
  EXPECT_EQ(q.GetInt("level"), 3);
  // The old file is never rewritten in place: a second name for it keeps the old content.
  fs::create_hard_link(File(), dir_ / "old-copy");
  // A hard link shares the file's data, so writing in place would change "old-copy" too; a rename
  // only points the name at new data.
  q.SetInt("level", 4);
  ASSERT_TRUE(q.Save());
  EXPECT_NE(Read(dir_ / "old-copy").find("\"value\": 3"), std::string::npos);
  Prefs r;
  r.Open(dir_);
  EXPECT_EQ(r.GetInt("level"), 4);
  EXPECT_FALSE(fs::exists(File().string() + Prefs::TEMP_SUFFIX));
}

TEST_F(PrefsTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  // The last case passes its length because it begins with a zero byte, which would otherwise end
  // the string at once.
  const std::string cases[] = {
      "not json at all",
      "{\"format\":1,\"values\":{\"a\":",  // cut short
      "[1, 2, 3]",
      "{\"format\":1}",
      std::string("\x00\xff\xfe", 3),
  };
  int n = 0;
  for (const std::string& text : cases) {
    SCOPED_TRACE(n);
    Write(File(), text);
    engine::Log::Capture log;
    Prefs p;
    EXPECT_FALSE(p.Open(dir_));
    EXPECT_EQ(p.Count(), 0u);
    EXPECT_TRUE(log.Contains("damaged settings file"));
    EXPECT_FALSE(fs::exists(File()));
    // The folder is shared by all rounds, so names must differ: round 0 gets the bare suffix,
    // round 1 the suffix plus ".1".
    const fs::path aside = n == 0 ? fs::path(File().string() + Prefs::DAMAGED_SUFFIX)
                                  : fs::path(File().string() + Prefs::DAMAGED_SUFFIX + "." + std::to_string(n));
    EXPECT_EQ(Read(aside), text);  // every damaged copy is kept, none overwritten
    // A failed Open still ties the store to its path, so saving works and the next start reads a
    // good file.
    p.SetInt("fresh", 1);
    EXPECT_TRUE(p.Save());
    Prefs q;
    EXPECT_TRUE(q.Open(dir_));
    EXPECT_EQ(q.GetInt("fresh"), 1);
    ++n;
  }
}

TEST_F(PrefsTest, UnreadableEntriesAreSkippedAndTheRestKept) {
  // Only "ok" and "f" survive. 18446744073709551615 is 2^64-1, which becomes -1 when cast to a
  // signed 64-bit number and would then pass an int range check.
  Write(File(), R"({"format":1,"values":{
      "ok": {"type":"int","value":9},
      "big": {"type":"int","value":99999999999},
      "huge": {"type":"int","value":18446744073709551615},
      "vast": {"type":"float","value":1e300},
      "wrong": {"type":"int","value":"nine"},
      "odd": {"type":"blob","value":1},
      "bare": 5,
      "f": {"type":"float","value":1.5}}})");
  engine::Log::Capture log;
  Prefs p;
  EXPECT_TRUE(p.Open(dir_));
  EXPECT_EQ(p.GetInt("ok"), 9);
  EXPECT_EQ(p.GetFloat("f"), 1.5f);
  EXPECT_EQ(p.Count(), 2u);
  EXPECT_TRUE(log.Contains("skipped unreadable value of key big"));
  EXPECT_TRUE(log.Contains("skipped unreadable value of key huge")) << "must not wrap round to -1";
  EXPECT_TRUE(log.Contains("skipped unreadable value of key vast")) << "past the float range";
  EXPECT_TRUE(fs::exists(File()));
}

TEST_F(PrefsTest, FailedSaveIsReportedAndKeepsMemory) {
  Prefs p;
  EXPECT_FALSE(p.Save());  // never opened: memory only, nothing written
  // Load takes the file's path, not its folder; with the parent folder missing, the later Save
  // cannot create anything.
  p.Load(dir_ / "missing-folder" / Prefs::FILE_NAME);
  p.SetInt("k", 1);
  engine::Log::Capture log;
  EXPECT_FALSE(p.Save());
  EXPECT_TRUE(log.Contains("cannot save"));
  EXPECT_EQ(p.GetInt("k"), 1);
}

TEST(PrefsDataDir, FollowsXdgThenHomeThenTheWorkingFolder) {
  const char* oldXdg = getenv("XDG_DATA_HOME");
  // Copied because later setenv calls may invalidate what getenv returned.
  const std::string savedXdg = oldXdg ? oldXdg : "";
  const char* oldHome = getenv("HOME");
  const std::string savedHome = oldHome ? oldHome : "";
  setenv("XDG_DATA_HOME", "/x/data", 1);
  EXPECT_EQ(engine::DefaultDataDir("spider"), fs::path("/x/data/spider"));
  // An empty value counts as unset, so HOME decides.
  setenv("XDG_DATA_HOME", "", 1);
  setenv("HOME", oldHome ? oldHome : "/h", 1);
  EXPECT_EQ(engine::DefaultDataDir("spider"), fs::path(getenv("HOME")) / ".local/share/spider");
  unsetenv("HOME");
  EXPECT_EQ(engine::DefaultDataDir("spider"), fs::path("spider-data"));
  if (oldHome) setenv("HOME", savedHome.c_str(), 1);
  if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1); else unsetenv("XDG_DATA_HOME");
}

}  // namespace
