#include "kit/util/package_installed_utils.h"

namespace kit {
bool PellAndroidPlatformUtils::IsPackageInstalled(std::string_view) { return false; }
void PackageInstalledUtils::Init(std::shared_ptr<PlatformUtilsAbstract>) {}
bool PackageInstalledUtils::IsInstalled(std::string_view) { return false; }
const std::vector<std::string>& PackageInstalledUtils::installedPackages() {
  static std::vector<std::string> none;
  return none;
}
void PackageInstalledUtils::Reset() {}
}  // namespace kit
