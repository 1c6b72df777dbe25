#pragma once
// The device's local-notification service, off the phone: a schedule kept in a file in the
// data folder. A notification that falls due while the game runs is shown (desktop or log)
// and reported as received; a click on it is reported as tapped. Those that fell due while
// the game was closed are reported as received at the next start. Every report arrives on the
// main thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/timers.h"
#include "engine/scene/behaviour.h"
#include "services/notifications/local_notification.h"
#include "services/notifications/notification_presenter.h"

namespace services {

class LocalNotifications : public engine::Behaviour {
 public:
  static constexpr const char* FILE_NAME = "notifications.json";
  static constexpr const char* SETTINGS_RESOURCE = "Services/notifications";
  static constexpr const char* SETTINGS_FILE_NAME = "notifications_service.json";
  // A rescheduled notification comes back this much later once delivered.
  static constexpr int64_t REPEAT_SECONDS = 24 * 60 * 60;
  // The wall clock is looked at again at least this often while something is scheduled.
  static constexpr double LONGEST_WAIT = 60;
  // Delivery times the service takes: from 1970 to the end of year 9999 (Unix seconds).
  static constexpr int64_t EARLIEST_DELIVERY = 0;
  static constexpr int64_t LATEST_DELIVERY = 253402300799;

  using Callback = std::function<void(const LocalNotification&)>;
  Callback onNotificationReceived;
  Callback onNotificationTapped;

  // Before Initialize: who shows due notifications (default: the desktop). The schedule lives
  // in the data folder's file (no data folder keeps it in memory).
  void SetPresenter(std::unique_ptr<NotificationPresenter> presenter);

  // Loads the schedule; then, on the main thread, reports what fell due while the game was
  // closed and calls onReady. A second call does nothing.
  void Initialize(std::function<void()> onReady);
  bool initialized() const { return initialized_; }
  // The app's name as the device shows it (from the settings, read at Initialize).
  const std::string& productName() const { return productName_; }

  // Schedules one and gives it back with its id; none before Initialize or for a delivery time
  // out of range. Ids run from 1 up; after the largest int they start again at 1, passing
  // over those still scheduled.
  std::optional<LocalNotification> ScheduleNotification(LocalNotification notification);
  void CancelAllScheduledNotifications();
  const std::vector<LocalNotification>& scheduled() const { return scheduled_; }

  // Delivers what is due now (the service's timer calls it too).
  void DeliverDue();

  void OnDestroy() override;

 private:
  void Load();
  void Store() const;
  // Takes the due notifications out of the schedule (rescheduled ones move on a day).
  std::vector<LocalNotification> TakeDue();
  void ArmTimer();
  int TakeId();

  std::filesystem::path file_;
  std::unique_ptr<NotificationPresenter> presenter_;
  std::vector<LocalNotification> scheduled_;
  int nextId_ = 1;
  bool initialized_ = false;
  std::string productName_;
  engine::TimerHandle timer_;
};

}  // namespace services
