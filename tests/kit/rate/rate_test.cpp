// The rate prompt over the kit's stored settings and configuration, on the manual clock.
#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "kit/config/ad_config.h"
#include "kit/config/remote_config_provider.h"
#include "kit/rate/rate_controller.h"
#include "kit/util/pell_player_prefs.h"
#include "services/device/device_bridge.h"
#include "services/standin_fixture.h"

namespace {

using kit::RateController;

// The remote side: a source that serves one option group, "app_opts", and is ready at once.
class AppOptsSource : public kit::RemoteConfigProvider {
 public:
  // The whole group as one text of name=value pairs joined by semicolons, such as
  // "full_on=1;rate_pop=3".
  std::string appOpts;
  kit::RemoteMode GetMode() const override { return kit::RemoteMode::Engine; }
  bool Ready() override { return true; }
  // Other keys give an empty text, in step with HasKey, which denies them.
  std::string GetValue(std::string_view key) override { return key == GROUP ? appOpts : std::string(); }
  std::string StringValue(std::string_view key) override { return GetValue(key); }
  bool HasKey(std::string_view key) override { return key == GROUP; }

  // Starts the configuration over a source serving appOpts; step(seconds) runs the clock until
  // it is ready. False when it never got ready.
  template <class Step>
  static bool Configure(std::string appOpts, Step step) {
    auto source = std::make_shared<AppOptsSource>();
    source->appOpts = std::move(appOpts);
    kit::AdConfig::Instance().Init({source}, kit::RemoteMode::Engine);
    // The source is ready at once, but the configuration needs the clock to run before it says so.
    // The loop gives it at most 30 steps of 0.5, which is 15 seconds of test time.
    for (int i = 0; i < MAX_POLLS && !kit::AdConfig::Instance().ready(); ++i) step(POLL_STEP);
    return kit::AdConfig::Instance().ready();
  }

 private:
  static constexpr std::string_view GROUP = kit::AdConfig::GROUP_APP_OPTS;
  static constexpr int MAX_POLLS = 30;
  static constexpr double POLL_STEP = 0.5;
};

// Replaces the device's launcher, so a store page that would be opened is recorded in `opened`
// instead.
class RateTest : public standin::StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    services::DeviceBridge::Instance().SetLauncher([this](const std::vector<std::string>& argv) {
      // Keeps the last argument, so argv must not be empty. Returning true reports the launch as
      // done.
      opened.push_back(argv.back());
      return true;
    });
  }
  void Configure(std::string appOpts) {
    // A failed ASSERT leaves this helper only; the test that called it goes on with the failure
    // noted.
    ASSERT_TRUE(AppOptsSource::Configure(std::move(appOpts), [this](double dt) { Frame(dt); }));
  }
  // Asking changes state: each call moves the stored count on until the player has rated, so a
  // second Asks continues where the first stopped.
  std::vector<bool> Asks(int n) {
    std::vector<bool> out;
    for (int i = 0; i < n; ++i) out.push_back(RateController::Instance().IsShowRate());
    return out;
  }
  static std::string Stored() { return kit::PellPlayerPrefs::GetString(RateController::SAVE_KEY); }

  std::vector<std::string> opened;
};

// A prompt is due when the count is a multiple of rate_pop: with 3, asks 3 and 6. A missing, zero,
// negative or unreadable value means never.
TEST_F(RateTest, ThePromptIsDueOnEveryNthAskCountedSinceInstall) {
  struct Case {
    const char* appOpts;
    std::vector<bool> due;
  };
  const std::vector<Case> cases = {
      {"banner_on=1", {false, false, false, false}},           // no "rate_pop"
      {"rate_pop=0", {false, false, false, false}},
      {"rate_pop=x", {false, false, false, false}},
      {"rate_pop=-2", {false, false, false, false}},
      {"rate_pop=1", {true, true, true, true}},
      {"full_on=1;rate_pop=3", {false, false, true, false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.appOpts);
    Restart();
    // The record survives Restart, so it is deleted before the first ask of each case. Left at 4
    // by the rate_pop=1 case, the count would make the second ask of the last case due (ask 6)
    // instead of the third.
    kit::PellPlayerPrefs::DeleteKey(RateController::SAVE_KEY);
    Configure(c.appOpts);
    EXPECT_EQ(Asks(int(c.due.size())), c.due);
    // Asks are counted whether or not a prompt was due.
    EXPECT_EQ(RateController::Instance().SaveData().askedRateTime, int(c.due.size()));
  }
}

TEST_F(RateTest, AsksBeforeTheConfigurationIsReadyCountButShowNothing) {
  // Without a configuration the answer is no, but both asks are stored, so the next one is number
  // 3 and due with rate_pop=3.
  EXPECT_EQ(Asks(2), (std::vector<bool>{false, false}));
  Configure("rate_pop=3");
  EXPECT_EQ(Asks(1), (std::vector<bool>{true})) << "the third ask since install";
}

TEST_F(RateTest, OnceRatedOrShownThePromptNeverComesBackAndTheCountStops) {
  // With 1 each ask would be due, so a refusal below can come only from the rated flag.
  Configure("rate_pop=1");
  RateController::Instance().SetRated(true);  // what the dialog does when it shows
  engine::Log::Capture log;
  EXPECT_EQ(Asks(3), (std::vector<bool>{false, false, false}));
  // The refusal comes before counting: three asks leave the count at 0.
  EXPECT_EQ(RateController::Instance().SaveData().askedRateTime, 0);
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_NE(log.Lines().back().text.find("RateController not allow to rate or already rated!"), std::string::npos);
  EXPECT_TRUE(RateController::Instance().rated());
}

TEST_F(RateTest, OnTheDesktopNoRatingOpensAStorePage) {
  for (int stars = 1; stars <= 5; ++stars) RateController::Instance().Rate(stars, "12345");
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(RateController::Instance().rated());
}

TEST_F(RateTest, StoreLinksByPlatform) {
  using kit::StorePlatform;
  // Android uses the package name and ignores the store id; iOS does the reverse and has no link
  // without an id.
  EXPECT_EQ(RateController::StoreLink(StorePlatform::Android, "99", "com.example.spider"),
            "market://details?id=com.example.spider");
  EXPECT_EQ(RateController::StoreLink(StorePlatform::IOS, "99", "com.example.spider"),
            "itms-apps://itunes.apple.com/cn/app/id99?mt=8&action=write-review");
  EXPECT_EQ(RateController::StoreLink(StorePlatform::IOS, "", "com.example.spider"), "");
  EXPECT_EQ(RateController::StoreLink(StorePlatform::Other, "99", "com.example.spider"), "");
}

TEST_F(RateTest, TheRecordSurvivesARestartAsJson) {
  Configure("rate_pop=5");
  Asks(2);
  // Both sides are parsed, so key order and spacing in the stored text don't matter. The two asks
  // were written without a separate save call.
  EXPECT_EQ(nlohmann::json::parse(Stored()), nlohmann::json::parse(R"({"askedRateTime":2,"isRated":false})"));
  Restart();
  EXPECT_EQ(RateController::Instance().SaveData().askedRateTime, 2);
  // Rating without a store id still sets the flag, and the flag is stored.
  RateController::Instance().Rate(3, "");
  Restart();
  EXPECT_TRUE(RateController::Instance().rated());
}

TEST_F(RateTest, ADamagedRecordIsLoggedAndReadAsDefaultsLosingNothingElse) {
  struct Case {
    const char* stored;
    int asked;
    bool rated;
  };
  // Each field is read by itself. A count given as text falls back to 0 while isRated is kept; an
  // isRated of 1 is a number, not a boolean, and reads as false while the 7 is kept. 99999999999
  // is above 2147483647, the largest 32-bit int, and reads as 0.
  const std::vector<Case> cases = {
      {"{not json", 0, false},
      {"[1,2]", 0, false},
      {R"({"askedRateTime":"three","isRated":true})", 0, true},    // the good field kept
      {R"({"askedRateTime":7,"isRated":1})", 7, false},
      {R"({"askedRateTime":99999999999,"isRated":false})", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    kit::PellPlayerPrefs::SaveString(RateController::SAVE_KEY, c.stored);
    // An unrelated key, to show that a damaged record doesn't cost the rest of the store.
    kit::PellPlayerPrefs::SaveInt("OtherKey", 4);
    Restart();
    // The controller must be made anew to read the text stored above rather than a record it
    // already holds.
    RateController::ResetInstance();
    EXPECT_EQ(RateController::Instance().SaveData().askedRateTime, c.asked);
    EXPECT_EQ(RateController::Instance().rated(), c.rated);
    EXPECT_EQ(kit::PellPlayerPrefs::GetInt("OtherKey"), 4);
  }
}

}  // namespace
