#include "services/notifications/local_notifications.h"

#include <algorithm>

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

}  // namespace

void LocalNotifications::SetScheduleFile(std::filesystem::path file) {
  file_ = std::move(file);
  fileSet_ = true;
}

void LocalNotifications::SetPresenter(std::unique_ptr<NotificationPresenter> presenter) {
  presenter_ = std::move(presenter);
}

void LocalNotifications::Initialize(std::function<void()> onReady) {
  if (initialized_) return;
  initialized_ = true;
  const std::filesystem::path data = DataFolder();
  if (!fileSet_ && !data.empty()) file_ = data / FILE_NAME;
  const nlohmann::json settings =
      LoadSettings(SETTINGS_RESOURCE, data.empty() ? data : data / SETTINGS_FILE_NAME, WHO);
  productName_ = Field<std::string>(settings, APP_NAME_KEY, DEFAULT_APP_NAME, WHO);
  if (!presenter_) {
    if (Field(settings, DESKTOP_KEY, true, WHO)) {
      presenter_ = MakeDesktopPresenter(productName_);
    } else {
      presenter_ = std::make_unique<LogPresenter>();
    }
  }
  Load();
  std::vector<LocalNotification> missed = TakeDue();
  if (!missed.empty()) Store();
  engine::Weak<LocalNotifications> self = this;
  engine::MainThread::Post([self, missed = std::move(missed), onReady = std::move(onReady)] {
    if (!self) return;
    for (const LocalNotification& n : missed) {
      if (self->onNotificationReceived) self->onNotificationReceived(n);
    }
    if (onReady) onReady();
    if (self) self->ArmTimer();
  });
}

std::optional<LocalNotification> LocalNotifications::ScheduleNotification(LocalNotification notification) {
  if (!initialized_) {
    engine::Log::Warning("[Notifications] not initialised: notification dropped");
    return std::nullopt;
  }
  notification.id = nextId_++;
  engine::Log::Info("[Notifications] notification " + std::to_string(*notification.id) + " scheduled for " +
                    std::to_string(notification.deliveryTime) + ": " + notification.body);
  scheduled_.push_back(notification);
  Store();
  ArmTimer();
  return notification;
}

void LocalNotifications::CancelAllScheduledNotifications() {
  scheduled_.clear();
  if (initialized_) Store();
  timer_.Cancel();
}

void LocalNotifications::DeliverDue() {
  std::vector<LocalNotification> due = TakeDue();
  if (!due.empty()) Store();
  engine::Weak<LocalNotifications> self = this;
  for (const LocalNotification& n : due) {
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
    due.push_back(n);
    if (n.reschedule) {
      while (n.deliveryTime <= now) n.deliveryTime += REPEAT_SECONDS;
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
  for (const LocalNotification& n : scheduled_) next = std::min(next, n.deliveryTime);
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
  for (const nlohmann::json& entry : *list) {
    try {
      LocalNotification n = entry.get<LocalNotification>();
      if (n.id) nextId_ = std::max(nextId_, *n.id + 1);
      scheduled_.push_back(std::move(n));
    } catch (const nlohmann::json::exception& e) {
      engine::Log::Warning(std::string("[Notifications] a damaged entry of the schedule is skipped: ") + e.what());
    }
  }
}

void LocalNotifications::Store() const {
  if (file_.empty()) return;
  WriteJsonFile(file_, nlohmann::json{{NEXT_ID_KEY, nextId_}, {SCHEDULED_KEY, scheduled_}}, WHO);
}

void LocalNotifications::OnDestroy() { timer_.Cancel(); }

}  // namespace services
