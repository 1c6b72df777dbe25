/*
 * Keeps the schedule in memory, mirrors it to a file and drives delivery with a single timer.
 * Initialize loads the file and takes out what fell due in the meantime; from then on scheduling
 * and delivery each change scheduled_, store it and arm the timer again. TakeDue is the one place
 * that decides what is due, and its changes are stored before anyone is told, so a restart during
 * a callback does not report the same delivery twice.
 */
#include "services/notifications/local_notifications.h"

#include <algorithm>
#include <limits>

#include "engine/core/wall_clock.h"
#include "engine/log/log.h"
#include "engine/thread/main_thread.h"
#include "services/common/json_file.h"

namespace services {
namespace {

constexpr const char* WHO = "notifications";
constexpr const char* APP_NAME_KEY = "app_name";
constexpr const char* DEFAULT_APP_NAME = "Spider";
constexpr const char* DESKTOP_KEY = "desktop";
constexpr const char* NEXT_ID_KEY = "next_id";
constexpr const char* SCHEDULED_KEY = "scheduled";
constexpr int LAST_ID = std::numeric_limits<int>::max();

bool InRange(int64_t delivery) {
  return delivery >= LocalNotifications::EARLIEST_DELIVERY && delivery <= LocalNotifications::LATEST_DELIVERY;
}

// Gives 6 after 5, and 1 after the largest int or after anything below 1, so the addition cannot
// overflow.
int IdAfter(int id) { return id >= LAST_ID || id < 1 ? 1 : id + 1; }

}  // namespace

void LocalNotifications::SetPresenter(std::unique_ptr<NotificationPresenter> presenter) {
  presenter_ = std::move(presenter);
}

void LocalNotifications::Initialize(std::function<void()> onReady) {
  if (initialized_) return;
  initialized_ = true;
  const std::filesystem::path data = DataFolder();
  if (!data.empty()) file_ = data / FILE_NAME;
  const nlohmann::json settings =
      LoadSettings(SETTINGS_RESOURCE, data.empty() ? data : data / SETTINGS_FILE_NAME, WHO);
  productName_ = Field<std::string>(settings, APP_NAME_KEY, DEFAULT_APP_NAME, WHO);
  // A presenter set beforehand wins; the desktop setting matters only without one.
  if (!presenter_) {
    if (Field(settings, DESKTOP_KEY, true, WHO)) {
      presenter_ = MakeDesktopPresenter(productName_);
    } else {
      presenter_ = std::make_unique<LogPresenter>();
    }
  }
  Load();
  // Missed notifications are reported as received but not passed to the presenter.
  std::vector<LocalNotification> missed = TakeDue();
  if (!missed.empty()) Store();
  engine::Weak<LocalNotifications> self = this;
  engine::MainThread::Post([self, missed = std::move(missed), onReady = std::move(onReady)] {
    if (!self) return;
    for (const LocalNotification& n : missed) {
      if (self->onNotificationReceived) self->onNotificationReceived(n);
    }
    if (onReady) onReady();
    // Checked again because onReady is outside code and may have destroyed the service.
    if (self) self->ArmTimer();
  });
}

std::optional<LocalNotification> LocalNotifications::ScheduleNotification(LocalNotification notification) {
  if (!initialized_) {
    engine::Log::Warning("[Notifications] not initialised: notification dropped");
    return std::nullopt;
  }
  if (!InRange(notification.deliveryTime)) {
    engine::Log::Warning("[Notifications] a delivery time out of range is refused: " +
                         std::to_string(notification.deliveryTime));
    return std::nullopt;
  }
  // Overwrites any id the caller filled in.
  notification.id = TakeId();
  engine::Log::Info("[Notifications] notification " + std::to_string(*notification.id) + " scheduled for " +
                    std::to_string(notification.deliveryTime) + ": " + notification.body);
  scheduled_.push_back(notification);
  Store();
  ArmTimer();
  return notification;
}

void LocalNotifications::CancelAllScheduledNotifications() {
  scheduled_.clear();
  // Before Initialize the file path is not set up and the stored schedule is not loaded, so there
  // is nothing to write. nextId_ is kept, so ids go on from where they were.
  if (initialized_) Store();
  timer_.Cancel();
}

void LocalNotifications::DeliverDue() {
  std::vector<LocalNotification> due = TakeDue();
  if (!due.empty()) Store();
  engine::Weak<LocalNotifications> self = this;
  for (const LocalNotification& n : due) {
    // The closure holds its own copy of the notification, as a tap can come long after this list
    // is gone, and a weak handle in case the service is too.
    presenter_->Present(n, [self, n] {
      if (self && self->onNotificationTapped) self->onNotificationTapped(n);
    });
    if (onNotificationReceived) onNotificationReceived(n);
  }
  ArmTimer();
}

std::vector<LocalNotification> LocalNotifications::TakeDue() {
  const int64_t now = engine::WallClock::UnixSeconds();
  std::vector<LocalNotification> due;
  std::vector<LocalNotification> keep;
  for (LocalNotification& n : scheduled_) {
    if (n.deliveryTime > now) {
      keep.push_back(std::move(n));
      continue;
    }
    // Copied before the time moves on, so the report carries the original delivery time. However
    // many repeats were missed, there is one report.
    due.push_back(n);
    // With delivery 1000 and now 200000, 199000 / 86400 is 2, so the time moves 3 days to 260200.
    // A notification due exactly now moves one day.
    if (n.reschedule) {
      // the first repeat after now, however many days were missed
      n.deliveryTime += ((now - n.deliveryTime) / REPEAT_SECONDS + 1) * REPEAT_SECONDS;
      keep.push_back(std::move(n));
    }
  }
  scheduled_ = std::move(keep);
  return due;
}

void LocalNotifications::ArmTimer() {
  timer_.Cancel();
  if (scheduled_.empty()) return;
  int64_t next = scheduled_.front().deliveryTime;
  // The schedule is in no order of time, so the earliest has to be searched for.
  for (const LocalNotification& n : scheduled_) next = std::min(next, n.deliveryTime);
  // Something an hour away waits 60 seconds, finds nothing due and arms again, which lets the
  // service notice a changed wall clock. An overdue time waits 0.
  const double wait = std::clamp(double(next - engine::WallClock::UnixSeconds()), 0.0, LONGEST_WAIT);
  timer_ = After(wait, [this] { DeliverDue(); });
}

void LocalNotifications::Load() {
  scheduled_.clear();
  std::optional<nlohmann::json> stored = ReadStoredJsonFile(file_, WHO, [](const nlohmann::json& j) {
    return j.is_object() && j.contains(SCHEDULED_KEY) && j[SCHEDULED_KEY].is_array();
  });
  if (!stored) return;
  nextId_ = std::max(1, Field(*stored, NEXT_ID_KEY, 1, WHO));
  auto list = stored->find(SCHEDULED_KEY);
  if (list == stored->end() || !list->is_array()) return;
  int highest = 0;
  for (const nlohmann::json& entry : *list) {
    // The try surrounds a single entry, so one without a delivery time, for instance, costs only
    // itself.
    try {
      LocalNotification n = entry.get<LocalNotification>();
      if (!InRange(n.deliveryTime)) {
        engine::Log::Warning("[Notifications] an entry of the schedule due at an impossible time is dropped: " +
                             std::to_string(n.deliveryTime));
        continue;
      }
      if (n.id) highest = std::max(highest, *n.id);
      scheduled_.push_back(std::move(n));
    } catch (const nlohmann::json::exception& e) {
      engine::Log::Warning(std::string("[Notifications] a damaged entry of the schedule is skipped: ") + e.what());
    }
  }
  // Covers a stored counter that lags behind the ids: next_id 3 with a highest id of 7 continues
  // at 8.
  if (highest >= nextId_) nextId_ = IdAfter(highest);
}

// With nextId_ at 5 while 5 and 6 are scheduled, this returns 7 and leaves nextId_ at 8. N entries
// block at most N ids, so N + 1 candidates are enough.
int LocalNotifications::TakeId() {
  auto inUse = [this](int id) {
    return std::any_of(scheduled_.begin(), scheduled_.end(), [id](const LocalNotification& n) { return n.id == id; });
  };
  int id = nextId_ < 1 ? 1 : nextId_;
  // at most one pass over the schedule's ids finds a free one
  for (size_t tries = 0; tries <= scheduled_.size() && inUse(id); ++tries) id = IdAfter(id);
  nextId_ = IdAfter(id);
  return id;
}

void LocalNotifications::Store() const {
  if (file_.empty()) return;
  // The counter is saved too, so ids of cancelled or delivered notifications are not handed out
  // again right after a restart.
  WriteJsonFile(file_, nlohmann::json{{NEXT_ID_KEY, nextId_}, {SCHEDULED_KEY, scheduled_}}, WHO);
}

// The timer's closure holds a plain this, so it must not fire once the service is gone.
void LocalNotifications::OnDestroy() { timer_.Cancel(); }

}  // namespace services
