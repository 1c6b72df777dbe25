// Resource and utility helpers.
#include "core/res/res_manager.h"
#include "core/res/tr_tools.h"
#include "engine/core/wall_clock.h"
#include "engine/input/event_system.h"
#include "engine/log/log.h"
#include "engine/runner/application.h"
#include "engine/res/resources.h"
#include "engine/scene/scene.h"
#include "engine/screen/screen.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace coretest {
namespace {

using core::ResManager;
using core::TRTools;

// The hours appear from 3600 seconds on and are not cut to two digits: 360000 / 3600 = 100.
TEST(CoreResTest, TimeStringForms) {
  for (auto [t, text] : std::vector<std::pair<int64_t, const char*>>{
           {0, "00:00"}, {59, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {3661, "01:01:01"},
           {360000, "100:00:00"}})
    EXPECT_EQ(TRTools::TimeString(t), text) << t;
}

TEST(CoreResTest, UnixTimeIsSixtyFourBit) {
  // 2^33 has only zeros in its low 32 bits, so a result narrowed to 32 bits would come back as 0.
  engine::WallClock::SetFixed(int64_t(1) << 33);  // beyond 2038
  EXPECT_EQ(TRTools::UnixTimestamp(), int64_t(1) << 33);
  // The fixed time is shared by the whole process and would otherwise reach later tests.
  engine::WallClock::Reset();
}

TEST(CoreResTest, MinAndDragThreshold) {
  EXPECT_EQ(TRTools::MinAtIntList({5, 2, 9}), 2);
  EXPECT_EQ(TRTools::MinAtIntList({7}), 7);
  engine::Scene scene;
  // Not passed to the call below, so it has to exist by then to receive the threshold. The dpi
  // must be set first too, because the threshold is worked out from it during the call.
  engine::EventSystem events(scene);
  engine::Screen::ResetInstance();
  engine::Screen::Instance().SetDpi(401);
  TRTools::SetDragThresholdAndFrameRate(60);
  EXPECT_EQ(events.dragThreshold(), 41);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  engine::Screen::ResetInstance();
}

TEST(CoreResTest, AtlasSpritesAreCachedAndAMissingNameWarnsTwice) {
  engine::Log::SetStderr(false);
  EXPECT_EQ(ResManager::CardAtlasPath(3), "Card/cardstyle03");
  // Empties the shared cache so that the count of 1 below comes from this load alone.
  ResManager::ClearCache();
  auto sprite = ResManager::LoadCardSprite(3, "card_s3_2_12");
  ASSERT_TRUE(sprite) << "generated art present";
  EXPECT_EQ(sprite->name, "card_s3_2_12");
  EXPECT_EQ(ResManager::CachedAtlasCount(), 1u);
  // found in the cached atlas: the same object, nothing logged
  engine::Log::Capture capture;
  EXPECT_EQ(ResManager::LoadCardSprite(3, "card_s3_2_12"), sprite);
  EXPECT_TRUE(capture.Lines().empty());
  EXPECT_FALSE(ResManager::LoadCardSprite(3, "card_s3_9_99"));
  int warnings = 0;
  for (const auto& l : capture.Lines()) warnings += l.text == "图片名:card_s3_9_99; 在图集中找不到";
  // One failed lookup logs the message twice; callers still get just an empty result.
  EXPECT_EQ(warnings, 2);
}

TEST(CoreResTest, TextFilesAreWrittenAsideThenRenamed) {
  engine::Log::SetStderr(false);
  // The process id keeps test processes that run side by side out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("core_res_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "a.txt";
  EXPECT_FALSE(TRTools::LoadTextFile(""));
  EXPECT_FALSE(TRTools::WriteTextFile("", "x"));
  ASSERT_TRUE(TRTools::WriteTextFile(file, "中文 text"));
  EXPECT_EQ(TRTools::LoadTextFile(file), std::optional<std::string>("中文 text"));
  // The text goes to a .tmp file that is then renamed, so none may remain after a success.
  EXPECT_FALSE(std::filesystem::exists(dir / "a.txt.tmp"));
  EXPECT_TRUE(TRTools::CopyFile(file, dir / "b.txt"));
  EXPECT_FALSE(TRTools::CopyFile(dir / "missing", dir / "c.txt"));
  // a copy that fails is no success because an older destination is still there
  std::filesystem::create_directories(dir / "folder");
  // b.txt exists from the copy above, so success has to be judged by the copy itself and not by
  // whether the destination is there. The old text must also survive.
  EXPECT_FALSE(TRTools::CopyFile(dir / "folder", dir / "b.txt"));
  EXPECT_EQ(TRTools::LoadTextFile(dir / "b.txt"), std::optional<std::string>("中文 text"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace coretest
