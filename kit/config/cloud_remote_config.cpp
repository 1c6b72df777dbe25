#include "kit/config/cloud_remote_config.h"

namespace kit {
CloudRemoteConfig::CloudRemoteConfig(bool cloudReady) : cloudReady_(cloudReady) {}
CloudRemoteConfig::~CloudRemoteConfig() = default;
void CloudRemoteConfig::Init() {}
std::string CloudRemoteConfig::GetValue(std::string_view) { return {}; }
std::string CloudRemoteConfig::StringValue(std::string_view) { return {}; }
bool CloudRemoteConfig::BoolValue(std::string_view) { return false; }
double CloudRemoteConfig::DoubleValue(std::string_view) { return 0; }
OrderedMap CloudRemoteConfig::LoadDefaults() { return {}; }
OrderedMap CloudRemoteConfig::LoadDefaultsFromText(std::string_view) { return {}; }
void CloudRemoteConfig::OnDefaultsSet() {}
void CloudRemoteConfig::CopyValues() {}
void CloudRemoteConfig::OnFetchDone(int) {}
void CloudRemoteConfig::OnActivated(bool) {}
}  // namespace kit
