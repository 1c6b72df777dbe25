/*
 * Reads the engine's remote settings live, but behind isReady_, which only Ready() refreshes. A
 * caller therefore has to call Ready() after settings arrive; until then reads give empty, false
 * or 0.
 */
#include "kit/config/engine_remote_config.h"

#include <fmt/format.h>

#include "kit/config/config_log.h"
#include "kit/util/bool_text.h"
#include "kit/util/debug_lines.h"
#include "kit/util/pell_log.h"
#include "services/remote_config/engine_remote_settings.h"

namespace kit {
namespace {
services::EngineRemoteSettings& Settings() { return services::EngineRemoteSettings::Instance(); }
}  // namespace

void EngineRemoteConfig::Init() {
  // A repeated call would otherwise add a second listener.
  if (initStarted_) return;
  initStarted_ = true;
  engine::LifeWatch alive = alive_.Watch();
  // Registered before Start, so that an update brought by Start finds the listener in place.
  Settings().AddUpdatedListener([this, alive] {
    if (alive) HandleRemoteSettings();
  });
  Settings().Start();
}

bool EngineRemoteConfig::Ready() {
  // Worked out afresh on each call, so it turns false again if the count drops to zero.
  isReady_ = Settings().GetCount() > 0;
  return isReady_;
}

std::string EngineRemoteConfig::StringValue(std::string_view key) {
  std::string value = isReady_ ? Settings().GetString(key, "") : std::string();
  if (DebugLinesOn()) PellLog::Debug("EngineRemoteConfig StringValue key: " + std::string(key) + ", value: " + LoggedConfigValue(key, value));
  return value;
}

std::string EngineRemoteConfig::GetValue(std::string_view key) { return StringValue(key); }

bool EngineRemoteConfig::BoolValue(std::string_view key) {
  const bool value = isReady_ && Settings().GetBool(key, false);
  if (DebugLinesOn()) PellLog::Debug("EngineRemoteConfig BoolValue key: " + std::string(key) + ", value: " + BoolText(value));
  return value;
}

double EngineRemoteConfig::DoubleValue(std::string_view key) {
  const double value = isReady_ ? static_cast<double>(Settings().GetFloat(key, 0)) : 0.0;
  if (DebugLinesOn()) PellLog::Debug(fmt::format("EngineRemoteConfig DoubleValue key: {}, value: {}", key, value));
  return value;
}

// Only logs; isReady_ changes at the next Ready() call, not here.
void EngineRemoteConfig::HandleRemoteSettings() {
  PellLog::Info("EngineRemoteConfig remote settings updated, count: " + std::to_string(Settings().GetCount()));
}

}  // namespace kit
