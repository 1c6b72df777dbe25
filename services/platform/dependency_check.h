#pragma once
// The platform's check that its cloud services can run. Off the phone the answer and how long
// it takes come from the shipped defaults ("Services/platform_check") with
// "platform_check.json" of the data folder laid over them:
//   {"result": "available", "delay": 0.3}
// or from a test's script. The answer always comes later, on the main thread, in game time.
#include <functional>
#include <optional>
#include <string_view>

namespace services {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

std::string_view DependencyStatusName(DependencyStatus status);
// "available", "unavailable_missing", ... as the settings spell them; none for another text.
std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name);

class DependencyCheck {
 public:
  static constexpr const char* SETTINGS_RESOURCE = "Services/platform_check";
  static constexpr const char* SETTINGS_FILE_NAME = "platform_check.json";

  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);

  // Tests: the next checks answer this after `delaySeconds` of game time; Reset goes back
  // to the settings.
  static void SetScript(DependencyStatus result, double delaySeconds);
  static void ResetScript();
};

}  // namespace services
