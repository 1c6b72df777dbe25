#pragma once
// The app's local reminders. Init hands over the game's setting callback and starts the
// device's notification service on the manager's own scene object; once the service is ready
// and the configuration has arrived, the group "notification" chooses a one-time, a daily or
// a test plan. The game's switch calls SetNotificationsEnabled.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/routine/routine.h"
#include "engine/scene/weak.h"
#include "kit/util/kit_host.h"
#include "services/notifications/local_notifications.h"

namespace kit {

struct PellNotificationSetting {
  bool on = true;
  std::string nofictionText;  // empty: one of the kit's texts
};

using NotificationSettingCallback = std::function<PellNotificationSetting()>;

class NotificationManager : public engine::Singleton<NotificationManager> {
 public:
  static constexpr std::string_view HOST_NAME = "NotificationManager";
  static constexpr std::string_view GROUP_NOTIFICATION = "notification";
  static constexpr std::string_view KEY_EXE = "exe";
  static constexpr std::string_view KEY_TIMESPAN = "timespan";
  static constexpr int EXE_NONE = 0;
  static constexpr int EXE_ONE_TIME = 1;
  static constexpr int EXE_DAILY = 2;
  static constexpr int EXE_TEST = 9999;
  static constexpr int DEFAULT_EXE = EXE_ONE_TIME;
  static constexpr std::string_view TEST_TIMESPAN = "5";
  // a daily item that is not a number, and the hour from which an item wraps to 0
  static constexpr int DEFAULT_REPEAT_HOUR = 18;
  static constexpr int HOURS_PER_DAY = 24;
  static constexpr double CONFIG_POLL_SECONDS = 0.1;
  static constexpr int BADGE_NUMBER = 0;
  static constexpr std::string_view EVENT_NOTIFICATION = "Notification";
  static constexpr std::string_view EVENT_RECEIVED = "OnNotificationsReceived";
  static constexpr std::string_view EVENT_CLICKED = "OnNotificationClicked";

  static constexpr std::array<std::string_view, 5> DEFAULT_TEXTS = {
      "There is new game mode unlocked, come to play!", "I miss you so much. Please come back.",
      "Time to restart your daily challenge, good luck!", "Daily spin is ready! Good luck!",
      "Got tired? Now is the time to relax!"};

  std::vector<std::string> nofictionText{DEFAULT_TEXTS.begin(), DEFAULT_TEXTS.end()};
  std::string defaultOneTimeTimespan = "24,72,120,360,480,600";

  // ---- operations -----------------------------------------------------------------------
  void Init(NotificationSettingCallback callback);
  void SetNotificationsEnabled(bool on);
  std::optional<services::LocalNotification> SendNotification(std::string title, std::string body,
                                                              int64_t deliveryTime, std::optional<int> badgeNumber,
                                                              bool reschedule, std::string channel = {},
                                                              std::string smallIcon = {}, std::string largeIcon = {});
  services::LocalNotifications* ntfManager() const { return ntfManager_.Get(); }

  // ---- plans (public for the start-up routine and tests) ----------------------------------
  void SetOneTimeNotification(std::string_view timespan);
  void SetRepeatNotification(std::string_view timespan);
  void TestSetOneTimeNotification(std::string_view timespan);
  std::string GetNofictionText();
  // The game's setting says on, or there is no callback.
  bool NotificationsOn() const;

  // the device's events
  void OnManagerReady();
  void OnNotificationsReceived(const services::LocalNotification& notification);
  void OnNotificationsClicked(const services::LocalNotification& notification);

  // Unix seconds of tomorrow's local midnight, and of a number of hours after it on the local
  // calendar (24 is the midnight after, whatever a change of daylight-saving time does).
  static int64_t TomorrowMidnight();
  static int64_t TomorrowAt(int hours);

 private:
  engine::Routine ScheduleRoutine(bool replaceEarlier, uint64_t pass);
  void StartScheduling(bool replaceEarlier);
  void Send(int64_t deliveryTime, bool reschedule);

  KitHost host_{std::string(HOST_NAME)};
  NotificationSettingCallback settingCallback_;
  engine::Weak<services::LocalNotifications> ntfManager_;
  // Bumped by every start of scheduling and every switch: a routine from before stands down.
  uint64_t schedulePass_ = 0;
};

}  // namespace kit
