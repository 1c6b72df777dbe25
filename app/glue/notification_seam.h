#pragma once
// The screens' calls into the kit's local notifications. Nothing is scheduled until the kit's
// notification manager is built in.
namespace app {

class NotificationSeam {
 public:
  static void SetNotificationsEnabled(bool /*on*/) {}
};

}  // namespace app
