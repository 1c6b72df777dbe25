#pragma once
// How a notification that falls due while the game runs reaches the player: the desktop's
// notification service when a session bus is there, else a log line.
#include <functional>
#include <memory>
#include <string>

#include "services/notifications/local_notification.h"

namespace services {

class NotificationPresenter {
 public:
  virtual ~NotificationPresenter() = default;
  // onClick runs on the main thread when the player clicks the notification.
  virtual void Present(const LocalNotification& notification, std::function<void()> onClick) = 0;
};

// Writes each notification to the log; nothing can click it.
class LogPresenter final : public NotificationPresenter {
 public:
  void Present(const LocalNotification& notification, std::function<void()> onClick) override;
};

// The desktop's notification service under the given application name when
// DBUS_SESSION_BUS_ADDRESS is set, else the log.
std::unique_ptr<NotificationPresenter> MakeDesktopPresenter(const std::string& appName);

}  // namespace services
