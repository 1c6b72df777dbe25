#include "services/device/device_bridge.h"

#include "engine/runner/application.h"

namespace services {
DeviceBridge::DeviceBridge() = default;
bool DeviceBridge::IsPackageInstalled(std::string_view package) const { return installed_.count(package) > 0; }
void DeviceBridge::SendToBack() { engine::Application::MoveToBack(); }
bool DeviceBridge::OpenUrl(std::string_view) { return false; }
bool DeviceBridge::IsAllowedUrl(std::string_view) { return false; }
void DeviceBridge::SetLauncher(Launcher launcher) { launcher_ = std::move(launcher); }
bool DeviceBridge::SpawnDetached(const std::vector<std::string>&) { return false; }
void DeviceBridge::Reload() {}
}  // namespace services
