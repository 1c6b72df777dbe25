#include "kit/util/package_installed_utils.h"

#include <algorithm>

#include "engine/core/singletons.h"

#include "kit/util/pell_android_utils.h"
#include "kit/util/pell_log.h"
#include "services/device/device_bridge.h"

namespace kit {
namespace {

struct State {
  std::shared_ptr<PlatformUtilsAbstract> platformUtils;
  std::vector<std::string> installedPackages;
};

State& Shared() {
  static State state;
  return state;
}

}  // namespace

[[maybe_unused]] const bool joined = engine::Singletons::JoinForRun(&PackageInstalledUtils::Reset);

bool PellAndroidPlatformUtils::IsPackageInstalled(std::string_view package) {
  return PellAndroidUtils::IsPackageInstalled(package);
}

void PackageInstalledUtils::Init(std::shared_ptr<PlatformUtilsAbstract> platformUtils) {
  Shared().platformUtils = std::move(platformUtils);
}

bool PackageInstalledUtils::IsInstalled(std::string_view package) {
  State& s = Shared();
  if (package == services::DeviceBridge::Instance().PackageName()) return true;
  if (std::find(s.installedPackages.begin(), s.installedPackages.end(), package) != s.installedPackages.end()) {
    PellLog::Debug("Is Installed : " + std::string(package));
    return true;
  }
  if (!s.platformUtils || !s.platformUtils->IsPackageInstalled(package)) {
    PellLog::Debug("Not Installed : " + std::string(package));
    return false;
  }
  s.installedPackages.emplace_back(package);
  PellLog::Debug("Is Installed : " + std::string(package));
  return true;
}

const std::vector<std::string>& PackageInstalledUtils::installedPackages() { return Shared().installedPackages; }

void PackageInstalledUtils::Reset() { Shared() = State{}; }

}  // namespace kit
