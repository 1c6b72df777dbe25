/*
 * Checks how picture files are accepted or refused, and how the checker hands back its answers.
 * Verdicts are tested by calling Check directly, while order and threading are tested through
 * Request on the shared instance. That path has two stages: the work finishes in the background,
 * which WaitIdle waits for, and the answers are then posted to the main thread, where RunPending
 * runs them. The fixture makes the test's own thread the main one and gives each test a folder for
 * its files.
 */
#include "engine/render/picture_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/thread/main_thread.h"
#include "kit/selfad/selfad_png.h"

namespace {

namespace fs = std::filesystem;
using engine::MainThread;
using engine::PictureCheck;
// The longest side accepted: 4096 passes and 4097 is refused, in either direction.
constexpr int BOUND = 4096;

class PictureCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder.
    dir = fs::temp_directory_path() / ("picture_check_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    MainThread::Clear();
    MainThread::BindToThisThread();
  }
  void TearDown() override {
    // The order matters: the checker ends first, as it may still be reading a file or posting an
    // answer. Clearing the queue then drops answers that refer to locals of a finished test, and
    // only after that do the files go.
    PictureCheck::ResetInstance();
    MainThread::Clear();
    fs::remove_all(dir);
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the path is returned.
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return (dir / name).string();
  }
  fs::path dir;
};

// The size cases fail on the header alone. The file cut in half still has a good header and fails
// only when it is decoded, so passing the bound is not enough.
TEST_F(PictureCheckTest, TheHeaderIsJudgedBeforeAnythingIsDecoded) {
  const std::string small = selfad_test::SolidPng(6, 4);
  const struct {
    const char* name;
    std::string bytes;
    bool ok;
    const char* error;
  } cases[] = {
      {"small", small, true, ""},
      {"at the bound", selfad_test::SolidPng(BOUND, 1), true, ""},
      {"one past the bound", selfad_test::SolidPng(BOUND + 1, 1), false, "4097x1 is larger than 4096x4096"},
      {"tall", selfad_test::SolidPng(1, BOUND + 1), false, "1x4097 is larger than 4096x4096"},
      {"huge", selfad_test::HugePng(), false, "16000x16000 is larger than 4096x4096"},
      {"not a picture", "these bytes are no picture", false, "not a PNG picture"},
      {"cut short", small.substr(0, small.size() / 2), false, "does not decode"},
      {"empty", "", false, "not a PNG picture"},
  };
  for (const auto& c : cases) {
    const auto t0 = std::chrono::steady_clock::now();
    const auto r = PictureCheck::Check(Write("f", c.bytes), BOUND);
    EXPECT_EQ(r.ok, c.ok) << c.name;
    // An empty expected error is found in any text, so the accepted cases check only `ok` here.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.name << ": " << r.error;
    // 16000 x 16000 would take seconds and a gigabyte to decode; the header takes nothing.
    if (std::string(c.name) == "huge") EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(200));
  }
  EXPECT_FALSE(PictureCheck::Check((dir / "missing").string(), BOUND).ok);
}

TEST_F(PictureCheckTest, AnswersComeOnTheMainThreadInTheOrderAsked) {
  const std::string good = Write("good", selfad_test::SolidPng(64, 64));
  const std::string huge = Write("huge", selfad_test::HugePng());
  std::vector<std::string> answers;
  PictureCheck& check = PictureCheck::Instance();
  for (const std::string& file : {huge, good, huge, good}) {
    // The file name is copied, since the answer runs after the loop and its list are gone;
    // `answers` outlives both.
    check.Request(file, BOUND, [&answers, file](const engine::PictureCheckResult& r) {
      EXPECT_TRUE(MainThread::IsMainThread());
      answers.push_back(fs::path(file).filename().string() + (r.ok ? " ok" : " refused"));
    });
  }
  EXPECT_TRUE(answers.empty());  // never inside the call that asked
  ASSERT_TRUE(check.WaitIdle(std::chrono::seconds(10)));
  EXPECT_EQ(check.pending(), 0u);
  EXPECT_TRUE(answers.empty());  // posted, not run
  MainThread::RunPending();
  EXPECT_EQ(answers, (std::vector<std::string>{"huge refused", "good ok", "huge refused", "good ok"}));
}

TEST_F(PictureCheckTest, EndingTheCheckerWithWorkQueuedIsSafe) {
  // A picture at the full bound takes time to decode, so requests are still queued when the
  // checker ends.
  const std::string big = Write("big", selfad_test::SolidPng(BOUND, BOUND));
  int answered = 0;
  for (int i = 0; i < 20; ++i) PictureCheck::Instance().Request(big, BOUND, [&](const auto&) { ++answered; });
  PictureCheck::ResetInstance();  // waits for the one in flight, drops the rest
  MainThread::RunPending();
  EXPECT_LE(answered, 1);
}

}  // namespace
