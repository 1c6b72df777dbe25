#include "kit/config/engine_remote_config.h"

namespace kit {
EngineRemoteConfig::~EngineRemoteConfig() = default;
void EngineRemoteConfig::Init() {}
bool EngineRemoteConfig::Ready() { return false; }
std::string EngineRemoteConfig::StringValue(std::string_view) { return {}; }
std::string EngineRemoteConfig::GetValue(std::string_view) { return {}; }
bool EngineRemoteConfig::BoolValue(std::string_view) { return false; }
double EngineRemoteConfig::DoubleValue(std::string_view) { return 0; }
void EngineRemoteConfig::HandleRemoteSettings() {}
}  // namespace kit
