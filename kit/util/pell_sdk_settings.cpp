#include "kit/util/pell_sdk_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/singletons.h"
#include "engine/log/log.h"
#include "engine/res/resources.h"
#include "kit/util/bool_text.h"
#include "kit/util/pell_log.h"

namespace kit {
namespace {

std::unique_ptr<PellSdkSettings>& Loaded() {
  static std::unique_ptr<PellSdkSettings> settings;
  return settings;
}

[[maybe_unused]] const bool joined = engine::Singletons::JoinForRun(&PellSdkSettings::ResetInstance);

void ReadBool(const nlohmann::json& j, const char* key, bool& field) {
  auto it = j.find(key);
  if (it == j.end()) return;
  if (it->is_boolean()) {
    field = it->get<bool>();
  } else {
    engine::Log::Warning(std::string("PellSdk/Settings: \"") + key + "\" is not true or false, kept " + BoolText(field));
  }
}

}  // namespace

std::unique_ptr<PellSdkSettings> PellSdkSettings::FromText(std::string_view text, std::string& error) {
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!j.is_object()) {
    error = "not a JSON object";
    return nullptr;
  }
  auto s = std::make_unique<PellSdkSettings>();
  ReadBool(j, "isDebugLogEnable", s->isDebugLogEnable);
  ReadBool(j, "isInfoLogEnable", s->isInfoLogEnable);
  ReadBool(j, "isWarringLogEnable", s->isWarringLogEnable);
  ReadBool(j, "isExceptionLogEnable", s->isExceptionLogEnable);
  ReadBool(j, "isLogEnable", s->isLogEnable);
  ReadBool(j, "isForceAdLocalConfig", s->isForceAdLocalConfig);
  ReadBool(j, "isOpenBidding", s->isOpenBidding);
  if (auto it = j.find("adTestDevice"); it != j.end() && it->is_string()) s->adTestDevice = it->get<std::string>();
  if (auto it = j.find("remoteConfigMode"); it != j.end()) {
    const int mode = it->is_number_integer() ? it->get<int>() : -1;
    if (mode >= static_cast<int>(RemoteMode::Undefine) && mode <= static_cast<int>(RemoteMode::Cloud)) {
      s->remoteConfigMode = static_cast<RemoteMode>(mode);
    } else {
      engine::Log::Warning("PellSdk/Settings: \"remoteConfigMode\" is not 0 to 3, kept " +
                           std::string(RemoteModeName(s->remoteConfigMode)));
    }
  }
  return s;
}

const PellSdkSettings* PellSdkSettings::Instance() {
  auto& loaded = Loaded();
  if (loaded) return loaded.get();
  std::string error = "no resource " + std::string(RESOURCE_PATH);
  if (auto text = engine::Resources::Instance().LoadText(RESOURCE_PATH)) {
    loaded = FromText(*text, error);
  }
  // Straight to the engine log: the kit log mask comes from these very settings.
  if (!loaded) engine::Log::Error("Error getting Settings: " + error);
  return loaded.get();
}

void PellSdkSettings::ResetInstance() { Loaded().reset(); }

void PellSdkSettings::LogInfo() const {
  PellLog::IntegrationLog(std::string("Setting, isDebugLogEnable : ") + BoolText(isDebugLogEnable) +
                          " , isInfoLogEnable : " + BoolText(isInfoLogEnable) + " , isWarringLogEnable : " +
                          BoolText(isWarringLogEnable) + " , isExceptionLogEnable : " + BoolText(isExceptionLogEnable) +
                          " , remoteConfigMode : " + std::string(RemoteModeName(remoteConfigMode)) +
                          " , isOpenBidding : " + BoolText(isOpenBidding));
}

}  // namespace kit
