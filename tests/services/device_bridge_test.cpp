/*
 * Tests the link filter as a plain function, link opening through a launcher that records its
 * arguments, and answers read from a JSON file in the data folder. One test starts a real process
 * to see how arguments reach it. The launcher and the file both act on the shared bridge, so they
 * are set up before the calls that depend on them.
 */
#include <chrono>
#include <thread>

#include "engine/runner/application.h"
#include "services/device/device_bridge.h"
#include "standin_fixture.h"

namespace {

namespace fs = std::filesystem;

using services::DeviceBridge;

class DeviceBridgeTest : public standin::StandInTest {
 protected:
  std::vector<std::vector<std::string>> launched;
  // The argument is what the launcher reports back, so a failed start can be played through. A
  // second call replaces the launcher but keeps the recorded list.
  void FakeLauncher(bool starts = true) {
    DeviceBridge::Instance().SetLauncher([this, starts](const std::vector<std::string>& argv) {
      launched.push_back(argv);
      return starts;
    });
  }
};

// The scheme is compared without regard to case and must be followed by something. Blanks and line
// ends are refused anywhere, and text starting with "-e" must not pass because the opener could
// read it as an option.
TEST(DeviceLinks, OnlyWebAndStoreLinksOpen) {
  const struct {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://example.com/page?id=1", true},
      {"http://example.com", true},
      {"HTTPS://example.com", true},
      {"market://details?id=com.example.app", true},
      {"itms-apps://apps.example.com/app/id1", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"-e https://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n", false},
      {"https://", false},
      {"example.com", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(DeviceBridge::IsAllowedUrl(c.url), c.allowed) << c.url;
}

TEST_F(DeviceBridgeTest, TheLauncherGetsTheOpenerAndTheLinkAsSeparateArguments) {
  FakeLauncher();
  // The semicolon and the $(x) are allowed in a link. They must arrive unchanged inside one
  // argument, as no shell is there to interpret them.
  EXPECT_TRUE(DeviceBridge::Instance().OpenUrl("https://example.com/?q=a;rm%20-rf$(x)"));
  EXPECT_FALSE(DeviceBridge::Instance().OpenUrl("file:///tmp/x"));
  ASSERT_EQ(launched.size(), 1u);  // nothing started for the refused link
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.com/?q=a;rm%20-rf$(x)"}));
  FakeLauncher(/*starts=*/false);
  EXPECT_FALSE(DeviceBridge::Instance().OpenUrl("https://example.com"));
}

TEST_F(DeviceBridgeTest, SpawningRunsAProgramWithoutAShell) {
  // under a shell the ";" would start a second command that makes "evil"
  const fs::path odd = dir_ / "x; touch evil";
  ASSERT_TRUE(DeviceBridge::SpawnDetached({"touch", odd.string()}));
  // The process runs detached, so its result is polled for up to 400 × 5 ms, about two seconds.
  for (int i = 0; i < 400 && !fs::exists(odd); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(fs::exists(odd));
  EXPECT_FALSE(fs::exists(dir_ / "evil"));
  // A shell would run the second command in the working directory, so that place is checked as
  // well as the data folder.
  EXPECT_FALSE(fs::exists("evil"));
}

TEST_F(DeviceBridgeTest, AnswersComeFromTheDataFolderOverTheShippedDefaults) {
  EXPECT_FALSE(DeviceBridge::Instance().PackageName().empty());
  EXPECT_FALSE(DeviceBridge::Instance().IsTablet());
  // The 3 in the list is not text and is passed over without spoiling the entry before it. The own
  // package is not listed, yet it counts as installed below.
  WriteFile(DeviceBridge::FILE_NAME,
            R"({"app_version": "2.1", "tablet": true, "installed_packages": ["com.example.other", 3]})");
  DeviceBridge::Instance().Reload();
  EXPECT_EQ(DeviceBridge::Instance().AppVersion(), "2.1");
  EXPECT_TRUE(DeviceBridge::Instance().IsTablet());
  EXPECT_TRUE(DeviceBridge::Instance().IsPackageInstalled("com.example.other"));
  EXPECT_TRUE(DeviceBridge::Instance().IsPackageInstalled(DeviceBridge::Instance().PackageName()));
  EXPECT_FALSE(DeviceBridge::Instance().IsPackageInstalled("com.example.none"));

  int backs = 0;
  // SendToBack goes through the application's handler, which replaces the real effect here and
  // counts the calls.
  engine::Application::SetMoveToBackHandler([&] { ++backs; });
  DeviceBridge::Instance().SendToBack();
  EXPECT_EQ(backs, 1);
}

}  // namespace
