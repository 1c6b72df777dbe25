#include "services/remote_config/cloud_config_service.h"

namespace services {
bool ConfigValue::BooleanValue() const { return false; }
double ConfigValue::DoubleValue() const { return 0; }
CloudConfigService::CloudConfigService() = default;
void CloudConfigService::SetDefaultsAsync(std::map<std::string, std::string>, std::function<void()>) {}
void CloudConfigService::FetchAsync(double, std::function<void(TaskStatus)>) {}
void CloudConfigService::ActivateAsync(std::function<void(bool)>) {}
std::optional<std::vector<std::string>> CloudConfigService::Keys() const { return std::nullopt; }
ConfigValue CloudConfigService::GetValue(std::string_view) const { return {}; }
void CloudConfigService::LoadActive() {}
}  // namespace services
