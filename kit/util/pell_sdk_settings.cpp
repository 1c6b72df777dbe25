#include "kit/util/pell_sdk_settings.h"

namespace kit {
const PellSdkSettings* PellSdkSettings::Instance() { return nullptr; }
std::unique_ptr<PellSdkSettings> PellSdkSettings::FromText(std::string_view, std::string&) { return nullptr; }
void PellSdkSettings::ResetInstance() {}
void PellSdkSettings::LogInfo() const {}
}  // namespace kit
