#pragma once
// The kit settings asset "PellSdk/Settings" (a JSON resource): log levels, the configuration
// source, and switches the kit keeps for its integrations.
//
//   {"isDebugLogEnable": true, "isInfoLogEnable": true, "isWarringLogEnable": true,
//    "isExceptionLogEnable": true, "remoteConfigMode": 2, "isOpenBidding": false}
#include <memory>
#include <string>
#include <string_view>

#include "kit/util/remote_mode.h"

namespace kit {

struct PellSdkSettings {
  static constexpr std::string_view RESOURCE_PATH = "PellSdk/Settings";

  // a new asset's values
  bool isDebugLogEnable = true;
  bool isInfoLogEnable = true;
  bool isWarringLogEnable = true;
  bool isExceptionLogEnable = true;
  RemoteMode remoteConfigMode = RemoteMode::Engine;
  std::string adTestDevice;
  bool isLogEnable = false;
  bool isForceAdLocalConfig = false;
  bool isOpenBidding = false;

  // The asset, loaded once. Null (with a line straight to the engine log) when it cannot be
  // read; a later call tries again. A field of the wrong type keeps its new-asset value.
  static const PellSdkSettings* Instance();
  // Reads settings from JSON text; none when it is not a JSON object.
  static std::unique_ptr<PellSdkSettings> FromText(std::string_view text, std::string& error);
  static void ResetInstance();  // tests

  // One integration line with the flags and the mode.
  void LogInfo() const;
  // Writing the asset belongs to the editor; the app does nothing.
  void WriteSettingsToFile() const {}
};

}  // namespace kit
