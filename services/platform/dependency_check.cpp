/*
 * Answers a dependency check with a scripted or configured status after a delay. A check takes the
 * script if one is set, otherwise it reads the settings, and hands the answer to the current
 * scene's timers or, without a scene, to the main thread's queue. One table translates between
 * statuses and their names in both directions.
 */
#include "services/platform/dependency_check.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/singletons.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/thread/main_thread.h"
#include "services/common/json_file.h"

namespace services {
namespace {

constexpr const char* WHO = "platform check";

constexpr std::array<std::pair<DependencyStatus, std::string_view>, 8> NAMES = {{
    {DependencyStatus::Available, "available"},
    {DependencyStatus::UnavailableDisabled, "unavailable_disabled"},
    {DependencyStatus::UnavailableInvalid, "unavailable_invalid"},
    {DependencyStatus::UnavailableMissing, "unavailable_missing"},
    {DependencyStatus::UnavailablePermission, "unavailable_permission"},
    {DependencyStatus::UnavailableUpdateRequired, "unavailable_update_required"},
    {DependencyStatus::UnavailableUpdating, "unavailable_updating"},
    {DependencyStatus::UnavailableOther, "unavailable_other"},
}};

// An answer and its delay in seconds; the initial values mean available with no delay.
struct Script {
  DependencyStatus result = DependencyStatus::Available;
  double delay = 0;
};

// A function-local static is built on first use, so it is ready even for code that runs during
// static initialisation.
std::optional<Script>& Scripted() {
  static std::optional<Script> script;
  return script;
}

// The variable exists so that the call runs during static initialisation; its value is not read.
[[maybe_unused]] const bool joined = engine::Singletons::JoinForRun(&DependencyCheck::ResetScript);

Script FromSettings() {
  const std::filesystem::path data = DataFolder();
  const nlohmann::json settings =
      LoadSettings(DependencyCheck::SETTINGS_RESOURCE, data.empty() ? data : data / DependencyCheck::SETTINGS_FILE_NAME, WHO);
  Script s;
  // A missing result means available, but an unknown text does not: "missing" without its prefix
  // matches no name and becomes unavailable_other.
  const std::string name = Field<std::string>(settings, "result", "available", WHO);
  if (auto status = ParseDependencyStatus(name)) {
    s.result = *status;
  } else {
    engine::Log::Warning(std::string(WHO) + ": unknown result \"" + name + "\", taken as unavailable_other");
    s.result = DependencyStatus::UnavailableOther;
  }
  s.delay = Field(settings, "delay", 0.0, WHO);
  return s;
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
  for (const auto& [s, name] : NAMES) {
    if (s == status) return name;
  }
  return "unavailable_other";
}

std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name) {
  for (const auto& [s, n] : NAMES) {
    if (n == name) return s;
  }
  return std::nullopt;
}

void DependencyCheck::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  if (!done) return;
  // The script or settings are read at the call, not when the answer falls due, so a later
  // SetScript leaves an answer under way as it is.
  const Script s = Scripted() ? *Scripted() : FromSettings();
  auto answer = [done = std::move(done), result = s.result] { done(result); };
  if (engine::Scene* scene = engine::Scene::Current()) {
    scene->timers().After(s.delay, std::move(answer));
  } else {
    // Without a scene there are no timers to wait on, so the delay is dropped and the answer is
    // simply posted.
    engine::MainThread::Post(std::move(answer));
  }
}

void DependencyCheck::SetScript(DependencyStatus result, double delaySeconds) { Scripted() = Script{result, delaySeconds}; }
void DependencyCheck::ResetScript() { Scripted().reset(); }

}  // namespace services
