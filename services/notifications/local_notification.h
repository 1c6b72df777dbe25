#pragma once
// One local notification as the device keeps it.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace services {

struct LocalNotification {
  std::optional<int> id;  // given by the service when it is scheduled
  std::string title;
  std::string body;
  int64_t deliveryTime = 0;  // Unix seconds
  std::optional<int> badgeNumber;
  bool reschedule = false;  // comes back every day once delivered
  std::string channel;      // empty: the default channel
  std::string smallIcon;    // empty: the default icons
  std::string largeIcon;
};

void to_json(nlohmann::json& j, const LocalNotification& n);
void from_json(const nlohmann::json& j, LocalNotification& n);

}  // namespace services
