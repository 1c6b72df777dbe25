#include "kit/notifications/notification_manager.h"

#include <stdlib.h>
#include <time.h>

#include <algorithm>

#include "kit/ads/ads_fixture.h"
#include "kit/analytics/analytics_fixture.h"
#include "kit/config/ad_config.h"

namespace {

using kit::NotificationManager;
using kit::PellNotificationSetting;
using services::LocalNotifications;

constexpr int64_t TOMORROW = standin::NOON + 12 * 3600;  // 2026-03-11 00:00, local = UTC here

class NotificationTest : public kittest::AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    Quiet();
  }
  // Due notifications go to the log, never to the desktop of whoever runs the tests.
  void Quiet() { WriteFile(LocalNotifications::SETTINGS_FILE_NAME, R"({"desktop": false})"); }
  // The configuration holds `group` as its "notification" group (none: the group is absent).
  void Configure(std::optional<std::string> group) {
    auto provider = std::make_shared<ads_test::FakeProvider>();
    if (group) provider->values["notification"] = *group;
    kit::AdConfig::Instance().Init({provider});
  }
  void Start(std::function<PellNotificationSetting()> setting = nullptr) {
    InitBoth();
    NotificationManager::Instance().Init(std::move(setting));
    Frames(10);
  }
  void Relaunch() {
    RestartApp();
    Quiet();
  }
  const std::vector<services::LocalNotification>& Scheduled() {
    static const std::vector<services::LocalNotification> none;
    LocalNotifications* service = NotificationManager::Instance().ntfManager();
    return service ? service->scheduled() : none;
  }
  // Hours after tomorrow's midnight of what is scheduled, in order.
  std::vector<int64_t> Hours() {
    std::vector<int64_t> out;
    for (const auto& n : Scheduled()) out.push_back((n.deliveryTime - TOMORROW) / 3600);
    return out;
  }
};

TEST_F(NotificationTest, TheGroupChoosesThePlan) {
  struct Case {
    std::optional<std::string> group;
    std::vector<int64_t> hours;
    bool daily;
  };
  const Case cases[] = {
      {std::nullopt, {24, 72, 120, 360, 480, 600}, false},
      {"exe=1;timespan=24,x,48", {24, 48}, false},
      {"exe=2;timespan=9,9,21,abc,30", {9, 21, 18, 0}, true},
      {"exe=2;timespan=0,12", {12}, true},
      {"exe=2", {0}, true},
      {"exe=0;timespan=24", {}, false},
      {"exe=7;timespan=24", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group.value_or("(no group)"));
    Relaunch();
    standin::fs::remove(dir_ / LocalNotifications::FILE_NAME);  // a first launch
    Configure(c.group);
    Start();
    EXPECT_EQ(Hours(), c.hours);
    for (const auto& n : Scheduled()) {
      EXPECT_EQ(n.reschedule, c.daily);
      EXPECT_EQ(n.badgeNumber, NotificationManager::BADGE_NUMBER);
    }
  }
}

TEST_F(NotificationTest, TheTestPlanIsOneNotificationFiveMinutesOnWhateverTheTimespan) {
  Configure("exe=9999;timespan=24,48");
  Start();
  ASSERT_EQ(Scheduled().size(), 1u);
  EXPECT_EQ(Scheduled()[0].deliveryTime, standin::NOON + 5 * 60);
}

TEST_F(NotificationTest, EachCarriesTheProductNameAndATextOfItsOwn) {
  Configure("exe=1;timespan=1,2,3,4,5,6,7,8");
  Start();
  ASSERT_EQ(Scheduled().size(), 8u);
  const auto& texts = NotificationManager::DEFAULT_TEXTS;
  for (const auto& n : Scheduled()) {
    EXPECT_EQ(n.title, "Spider Solitaire");
    EXPECT_NE(std::find(texts.begin(), texts.end(), n.body), texts.end()) << n.body;
  }
  Relaunch();
  Configure("exe=1;timespan=1");
  Start([] { return PellNotificationSetting{true, "Your game waits"}; });
  ASSERT_EQ(Scheduled().size(), 1u);
  EXPECT_EQ(Scheduled()[0].body, "Your game waits");
}

TEST_F(NotificationTest, TheSwitchCancelsAndSchedulesAgain) {
  bool on = false;
  Configure("exe=1;timespan=24,48");
  Start([&] { return PellNotificationSetting{on, ""}; });
  EXPECT_TRUE(Scheduled().empty());
  on = true;
  NotificationManager::Instance().SetNotificationsEnabled(true);
  Frames(2);
  EXPECT_EQ(Hours(), (std::vector<int64_t>{24, 48}));
  NotificationManager::Instance().SetNotificationsEnabled(false);
  Frames(2);
  EXPECT_TRUE(Scheduled().empty());
  EXPECT_TRUE(ReadJson(LocalNotifications::FILE_NAME)["scheduled"].empty());
}

// The switch may be turned before the kit starts; the setting is read when the service is ready.
TEST_F(NotificationTest, TheSwitchBeforeInitDoesNothingAndTheSettingIsReadLater) {
  NotificationManager::Instance().SetNotificationsEnabled(true);
  Frames(2);
  EXPECT_EQ(NotificationManager::Instance().ntfManager(), nullptr);
  Configure("exe=1;timespan=24");
  Start([] { return PellNotificationSetting{false, ""}; });
  EXPECT_TRUE(Scheduled().empty());
}

TEST_F(NotificationTest, EachLaunchReplacesWhatTheLastOneScheduled) {
  Configure(std::nullopt);
  Start();
  ASSERT_EQ(Scheduled().size(), 6u);
  Relaunch();
  Configure(std::nullopt);
  Start();
  EXPECT_EQ(Scheduled().size(), 6u);
  // a launch that schedules nothing leaves the earlier ones alone
  Relaunch();
  Configure("exe=0");
  Start();
  EXPECT_EQ(Scheduled().size(), 6u);
}

// The player said no to reminders, perhaps in the first seconds of a launch, before the service
// was there to hear it: what an earlier launch scheduled goes, and switching on again plans once.
TEST_F(NotificationTest, ALaunchThatFindsTheSwitchOffLeavesNoReminders) {
  bool on = true;
  auto setting = [&] { return PellNotificationSetting{on, ""}; };
  Configure(std::nullopt);
  Start(setting);
  ASSERT_EQ(Scheduled().size(), 6u);
  Relaunch();
  on = false;
  NotificationManager::Instance().SetNotificationsEnabled(false);  // no service yet
  Configure(std::nullopt);
  Start(setting);
  EXPECT_TRUE(Scheduled().empty());
  EXPECT_TRUE(ReadJson(LocalNotifications::FILE_NAME)["scheduled"].empty());
  on = true;
  NotificationManager::Instance().SetNotificationsEnabled(true);
  Frames(2);
  EXPECT_EQ(Scheduled().size(), 6u);
  EXPECT_EQ(ReadJson(LocalNotifications::FILE_NAME)["scheduled"].size(), 6u);
}

// A plan waits for the configuration; switches made meanwhile decide what it does.
TEST_F(NotificationTest, SwitchesWhileThePlanWaitsLeaveOnlyTheLastOnesPlan) {
  bool on = true;
  InitBoth();
  NotificationManager::Instance().Init([&] { return PellNotificationSetting{on, ""}; });
  Frames(3);  // ready, the plan waiting: there is no configuration yet
  on = false;
  NotificationManager::Instance().SetNotificationsEnabled(false);
  Configure(std::nullopt);
  Frames(10);
  EXPECT_TRUE(Scheduled().empty());

  Relaunch();
  on = true;
  InitBoth();
  NotificationManager::Instance().Init([&] { return PellNotificationSetting{on, ""}; });
  Frames(3);
  for (bool next : {false, true, false, true}) NotificationManager::Instance().SetNotificationsEnabled(next);
  Configure(std::nullopt);
  Frames(10);
  EXPECT_EQ(Scheduled().size(), 6u);
}

// The plans name local calendar hours after tomorrow's midnight; a change of daylight-saving
// time on the way moves none of them off the hour.
TEST_F(NotificationTest, PlannedHoursAreLocalAcrossADaylightSavingChange) {
  struct Zone {
    std::optional<std::string> saved;
    explicit Zone(const char* tz) {
      if (const char* s = getenv("TZ")) saved = s;
      setenv("TZ", tz, 1);
      tzset();
    }
    ~Zone() {
      if (saved) {
        setenv("TZ", saved->c_str(), 1);
      } else {
        unsetenv("TZ");
      }
      tzset();
    }
  } zone("CET-1CEST,M3.5.0,M10.5.0/3");  // summer time from 29 March 2026, 02:00
  struct Case {
    int64_t now;
    const char* group;
    std::vector<std::array<int, 3>> local;  // day of March (32 = 1 April...), hour, minute
  };
  constexpr int64_t MARCH_10_NOON_UTC = standin::NOON;
  constexpr int64_t MARCH_28_NOON_UTC = standin::NOON + 18 * 86400;
  const Case cases[] = {
      {MARCH_10_NOON_UTC, "exe=1", {{12, 0, 0}, {14, 0, 0}, {16, 0, 0}, {26, 0, 0}, {31, 0, 0}, {36, 0, 0}}},
      {MARCH_28_NOON_UTC, "exe=2;timespan=1,9,21", {{29, 1, 0}, {29, 9, 0}, {29, 21, 0}}},
      {MARCH_28_NOON_UTC, "exe=1;timespan=0,24", {{29, 0, 0}, {30, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    Relaunch();
    engine::WallClock::SetFixed(c.now);  // local time is the zone's
    standin::fs::remove(dir_ / LocalNotifications::FILE_NAME);
    Configure(c.group);
    Start();
    std::vector<std::array<int, 3>> local;
    for (const auto& n : Scheduled()) {
      const engine::LocalDateTime t = engine::WallClock::ToLocal(n.deliveryTime);
      local.push_back({t.month == 4 ? 31 + t.day : t.day, t.hour, t.minute});
    }
    EXPECT_EQ(local, c.local);
  }
}

TEST_F(NotificationTest, ReceivedAndClickedReachAnalytics) {
  Configure("exe=9999");
  Start();
  ASSERT_EQ(Scheduled().size(), 1u);
  Relaunch();
  engine::WallClock::Advance(10 * 60);  // it fell due while the game was closed
  Configure("exe=0");
  Start();
  const std::vector<std::string> sent = Sent(kittest::GA);
  EXPECT_NE(std::find(sent.begin(), sent.end(), "design:Notification:OnNotificationsReceived"), sent.end());
  services::LocalNotification tapped;
  tapped.id = 4;
  NotificationManager::Instance().OnNotificationsClicked(tapped);
  const std::vector<std::string> after = Sent(kittest::GA);
  EXPECT_EQ(after.back(), "design:Notification:OnNotificationClicked");
}

}  // namespace
