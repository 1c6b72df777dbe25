#include "services/notifications/local_notification.h"

#include <cmath>
#include <limits>

namespace services {
namespace {

// A number as T: a fraction is cut, and one beyond what T holds saturates (the schedule
// refuses a time out of its range; a saturated id is given its place by the id rule).
template <typename T>
T Clamped(const nlohmann::json& value) {
  constexpr T LOWEST = std::numeric_limits<T>::min();
  constexpr T HIGHEST = std::numeric_limits<T>::max();
  if (value.is_number_unsigned()) return value.get<uint64_t>() > uint64_t(HIGHEST) ? HIGHEST : value.get<T>();
  if (value.is_number_integer()) {
    const int64_t v = value.get<int64_t>();
    return v < int64_t(LOWEST) ? LOWEST : v > int64_t(HIGHEST) ? HIGHEST : T(v);
  }
  const double d = value.get<double>();  // a string or the like throws: the entry is skipped
  if (std::isnan(d) || d <= double(LOWEST)) return LOWEST;
  if (d >= double(HIGHEST)) return HIGHEST;
  return T(d);
}

}  // namespace

void to_json(nlohmann::json& j, const LocalNotification& n) {
  j = nlohmann::json{{"title", n.title},         {"body", n.body},          {"delivery", n.deliveryTime},
                     {"reschedule", n.reschedule}, {"channel", n.channel},    {"small_icon", n.smallIcon},
                     {"large_icon", n.largeIcon}};
  if (n.id) j["id"] = *n.id;
  if (n.badgeNumber) j["badge"] = *n.badgeNumber;
}

void from_json(const nlohmann::json& j, LocalNotification& n) {
  n = LocalNotification{};
  if (j.contains("id")) n.id = Clamped<int>(j.at("id"));
  n.title = j.value("title", std::string{});
  n.body = j.value("body", std::string{});
  n.deliveryTime = Clamped<int64_t>(j.at("delivery"));
  if (j.contains("badge")) n.badgeNumber = Clamped<int>(j.at("badge"));
  n.reschedule = j.value("reschedule", false);
  n.channel = j.value("channel", std::string{});
  n.smallIcon = j.value("small_icon", std::string{});
  n.largeIcon = j.value("large_icon", std::string{});
}

}  // namespace services
