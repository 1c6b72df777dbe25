#include "services/notifications/local_notification.h"

namespace services {

void to_json(nlohmann::json& j, const LocalNotification& n) {
  j = nlohmann::json{{"title", n.title},         {"body", n.body},          {"delivery", n.deliveryTime},
                     {"reschedule", n.reschedule}, {"channel", n.channel},    {"small_icon", n.smallIcon},
                     {"large_icon", n.largeIcon}};
  if (n.id) j["id"] = *n.id;
  if (n.badgeNumber) j["badge"] = *n.badgeNumber;
}

void from_json(const nlohmann::json& j, LocalNotification& n) {
  n = LocalNotification{};
  if (j.contains("id")) n.id = j.at("id").get<int>();
  n.title = j.value("title", std::string{});
  n.body = j.value("body", std::string{});
  n.deliveryTime = j.at("delivery").get<int64_t>();
  if (j.contains("badge")) n.badgeNumber = j.at("badge").get<int>();
  n.reschedule = j.value("reschedule", false);
  n.channel = j.value("channel", std::string{});
  n.smallIcon = j.value("small_icon", std::string{});
  n.largeIcon = j.value("large_icon", std::string{});
}

}  // namespace services
