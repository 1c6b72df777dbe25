/*
 * Plans local notifications from the remote configuration and reports received and tapped ones to
 * analytics. Init creates the service on the host node; once it is ready, OnManagerReady starts
 * ScheduleRoutine or, with the setting off, cancels what is scheduled. The routine waits for
 * AdConfig, picks a mode and passes its timespan list to one of the three planning methods, which
 * send their items through Send and SendNotification. schedulePass_ ties these paths together: a
 * start or a switch raises it, and a routine holding an older number stops before it plans.
 */
#include "kit/notifications/notification_manager.h"

#include <fmt/format.h>

#include "engine/core/wall_clock.h"
#include "engine/scene/node.h"
#include "kit/analytics/analytics_manager.h"
#include "kit/config/ad_config.h"
#include "kit/util/bool_text.h"
#include "kit/util/pell_log.h"
#include "kit/util/timer_utils.h"
#include "kit/util/utils.h"

namespace kit {
namespace {

std::string DateText(int64_t unixSeconds) {
  const engine::LocalDateTime t = engine::WallClock::ToLocal(unixSeconds);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// A notification without an id gives an empty text.
std::string IdText(const services::LocalNotification& n) { return n.id ? std::to_string(*n.id) : std::string(); }

// The item as a decimal integer, else none (asked with two defaults: only a number gives the
// same answer to both).
std::optional<int> DecimalInt(std::string_view item) {
  // "9" gives 9 both times and is accepted; "abc" gives -1 and then 0, so the result is none. A
  // real "-1" gives -1 twice and counts as a number.
  const int a = Utils::ParserInt(item, -1);
  const int b = Utils::ParserInt(item, 0);
  return a == b ? std::optional<int>(a) : std::nullopt;
}

}  // namespace

int64_t NotificationManager::TomorrowMidnight() { return TomorrowAt(0); }

int64_t NotificationManager::TomorrowAt(int hours) {
  engine::LocalDateTime t = engine::WallClock::Now();
  // Day and hour may run past their range, and FromLocal carries them over: on the 31st, day 32
  // becomes the 1st of the next month, and hours 33 means 09:00 on the day after tomorrow.
  // Counting in calendar fields rather than adding seconds keeps the wall-clock hour when the
  // clocks change.
  t.day += 1;
  t.hour = hours;  // normalised on the local calendar
  t.minute = t.second = 0;
  return engine::WallClock::FromLocal(t);
}

void NotificationManager::Init(NotificationSettingCallback callback) {
  // Replaced on every call, even when the service already exists, so a later Init can swap the
  // callback without a second service.
  settingCallback_ = std::move(callback);
  if (ntfManager_) return;
  engine::Node* node = host_.Get();
  // Without a host node ntfManager_ stays empty, so a later Init can try again.
  if (!node) return;
  services::LocalNotifications* service = node->AddComponent<services::LocalNotifications>();
  // Stored before Initialize because OnManagerReady reads it, even if the service were to report
  // ready at once.
  ntfManager_ = service;
  service->Initialize([] { NotificationManager::Instance().OnManagerReady(); });
  service->onNotificationReceived = [](const services::LocalNotification& n) {
    NotificationManager::Instance().OnNotificationsReceived(n);
  };
  service->onNotificationTapped = [](const services::LocalNotification& n) {
    NotificationManager::Instance().OnNotificationsClicked(n);
  };
}

// Without a callback notifications count as on. The callback is asked anew each time, so the
// answer follows the current setting.
bool NotificationManager::NotificationsOn() const { return !settingCallback_ || settingCallback_().on; }

void NotificationManager::OnManagerReady() {
  PellLog::IntegrationLog("Init...NotificationManager Ready");
  // What an earlier run scheduled is replaced, so reminders do not pile up across launches.
  if (NotificationsOn()) {
    StartScheduling(/*replaceEarlier=*/true);
    return;
  }
  // Switched off, perhaps before the service was there to hear it: nothing an earlier run
  // scheduled may stay.
  ++schedulePass_;
  if (services::LocalNotifications* service = ntfManager_.Get()) service->CancelAllScheduledNotifications();
}

void NotificationManager::SetNotificationsEnabled(bool on) {
  PellLog::Debug(std::string("NotificationManager SetNotificationsEnabled : ") + BoolText(on));
  ++schedulePass_;  // a plan still waiting for the configuration is for the old setting
  // Before Init there is no service; the setting is read when it becomes ready.
  services::LocalNotifications* service = ntfManager_.Get();
  if (!service) return;
  // Cancels when switching on as well, so switching on twice does not leave two sets of reminders.
  service->CancelAllScheduledNotifications();
  if (on) StartScheduling(/*replaceEarlier=*/false);
}

void NotificationManager::StartScheduling(bool replaceEarlier) {
  // The routine keeps this number and compares it after its waits. If pass 1 is still waiting when
  // notifications are switched on again, the switch raises the count to 2 and this line to 3: the
  // first routine ends and the one with 3 does the planning.
  const uint64_t pass = ++schedulePass_;
  if (engine::Node* node = host_.Get()) node->StartRoutine(ScheduleRoutine(replaceEarlier, pass));
}

engine::Routine NotificationManager::ScheduleRoutine(bool replaceEarlier, uint64_t pass) {
  co_await engine::NextFrame();
  while (!AdConfig::Instance().ready()) co_await engine::WaitSeconds(CONFIG_POLL_SECONDS);
  // One plan for the last switch: a start overtaken by a later one or by the switch ends here.
  if (pass != schedulePass_) co_return;
  const AdConfig::Opts opts = AdConfig::Instance().GetOpts(GROUP_NOTIFICATION);
  const int exe = AdConfig::GetOptAsInt(opts, KEY_EXE, DEFAULT_EXE);
  if (exe == EXE_NONE) co_return;
  const std::string timespan = AdConfig::GetOptAsString(opts, KEY_TIMESPAN, "");
  // Earlier reminders are cancelled only when a known mode is about to replace them; with any
  // other value they stay as they are. The cancel has to come before the planning below, or it
  // would remove the new ones too.
  const bool plan = exe == EXE_TEST || exe == EXE_DAILY || exe == EXE_ONE_TIME;
  if (plan && replaceEarlier && ntfManager_) ntfManager_->CancelAllScheduledNotifications();
  if (exe == EXE_TEST) {
    // The test mode takes its fixed list and ignores the configured timespan.
    TestSetOneTimeNotification(TEST_TIMESPAN);
  } else if (exe == EXE_DAILY) {
    SetRepeatNotification(timespan);
  } else if (exe == EXE_ONE_TIME) {
    SetOneTimeNotification(timespan);
  }
}

void NotificationManager::SetOneTimeNotification(std::string_view timespan) {
  PellLog::Debug("SetOneTimeNotification timeSpan:" + std::string(timespan));
  // Items are hours counted from tomorrow's midnight; an empty timespan falls back to the default
  // list.
  const std::string hours = timespan.empty() ? defaultOneTimeTimespan : std::string(timespan);
  for (const std::string& item : Utils::SplitStr(hours)) {
    const std::optional<int> h = DecimalInt(item);
    // Items that are not numbers are skipped here, whereas SetRepeatNotification puts a default
    // hour in their place.
    if (!h) continue;
    const int64_t delivery = TomorrowAt(*h);
    PellLog::Debug("SetOneTimeNotification dt:" + DateText(delivery));
    Send(delivery, /*reschedule=*/false);
  }
}

void NotificationManager::SetRepeatNotification(std::string_view timespan) {
  PellLog::Debug("SetRepeatNotification timeSpan:" + std::string(timespan));
  const int64_t midnight = TomorrowMidnight();
  if (timespan.empty()) {
    PellLog::Debug("SetOneTimeNotification dt:" + DateText(midnight));
    Send(midnight, /*reschedule=*/true);
    return;
  }
  // An item is sent when its hour differs from the one just before it, with 0 as the starting
  // value. Items 9, 9, 21 give 09:00 and 21:00; in 9, 25 the 25 becomes 0 and gives midnight.
  int previous = 0;
  for (const std::string& item : Utils::SplitStr(timespan)) {
    int h = DecimalInt(item).value_or(DEFAULT_REPEAT_HOUR);
    if (h >= HOURS_PER_DAY) h = 0;
    if (h != previous) {
      const int64_t delivery = TomorrowAt(h);
      PellLog::Debug("SetRepeatNotification:" + DateText(delivery));
      Send(delivery, /*reschedule=*/true);
    }
    previous = h;
  }
}

void NotificationManager::TestSetOneTimeNotification(std::string_view timespan) {
  PellLog::Debug("TestSetOneTimeNotification timeSpan:" + std::string(timespan));
  // Read once, so all items count from the same moment.
  const int64_t now = engine::WallClock::UnixSeconds();
  for (const std::string& item : Utils::SplitStr(timespan)) {
    const std::optional<int> m = DecimalInt(item);
    if (!m) continue;
    // Items are minutes from now, so 5 is due in five minutes. The cast widens the product to 64
    // bits before it is added.
    const int64_t delivery = now + int64_t(*m) * TimerUtils::SECONDS_PER_MINUTE;
    PellLog::Debug("TestSetOneTimeNotification dt:" + DateText(delivery));
    Send(delivery, /*reschedule=*/false);
  }
}

void NotificationManager::Send(int64_t deliveryTime, bool reschedule) {
  // With the service gone the title is empty, which does no harm, as SendNotification then returns
  // without scheduling.
  const std::string title = ntfManager_ ? ntfManager_->productName() : std::string();
  SendNotification(title, GetNofictionText(), deliveryTime, BADGE_NUMBER, reschedule);
}

// Returns what the service gives back for the scheduled notification, or none when there is no
// service, as before Init. The id is left unset here.
std::optional<services::LocalNotification> NotificationManager::SendNotification(
    std::string title, std::string body, int64_t deliveryTime, std::optional<int> badgeNumber, bool reschedule,
    std::string channel, std::string smallIcon, std::string largeIcon) {
  services::LocalNotifications* service = ntfManager_.Get();
  if (!service) return std::nullopt;
  services::LocalNotification n;
  n.title = std::move(title);
  n.body = std::move(body);
  n.deliveryTime = deliveryTime;
  n.badgeNumber = badgeNumber;
  n.reschedule = reschedule;
  n.channel = std::move(channel);
  n.smallIcon = std::move(smallIcon);
  n.largeIcon = std::move(largeIcon);
  return service->ScheduleNotification(std::move(n));
}

std::string NotificationManager::GetNofictionText() {
  std::string text = settingCallback_ ? settingCallback_().nofictionText : std::string();
  // The setting's own text wins; the built-in list is the fallback. The check for an empty list
  // keeps the random index from being taken out of nothing. As Send asks for a text each time,
  // reminders of one plan can differ in wording.
  if (text.empty() && !nofictionText.empty()) text = nofictionText[size_t(Utils::GetRandomInt(int(nofictionText.size())))];
  PellLog::Debug("GetNofictionText:" + text);
  return text;
}

void NotificationManager::OnNotificationsReceived(const services::LocalNotification& notification) {
  PellLog::Debug("OnNotificationsReceived id:" + IdText(notification));
  // The event name doubles as the parameter key; the value tells a received notification from a
  // clicked one.
  AnalyticsManager::Instance().OnEvent(EVENT_NOTIFICATION, AnalyticsManager::Values{{std::string(EVENT_NOTIFICATION), std::string(EVENT_RECEIVED)}});
}

void NotificationManager::OnNotificationsClicked(const services::LocalNotification& notification) {
  PellLog::Debug("OnNotificationsClicked id:" + IdText(notification));
  AnalyticsManager::Instance().OnEvent(EVENT_NOTIFICATION, AnalyticsManager::Values{{std::string(EVENT_NOTIFICATION), std::string(EVENT_CLICKED)}});
}

}  // namespace kit
