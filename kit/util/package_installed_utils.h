#pragma once
// Whether another app is installed. Without a platform object only the app's own package
// answers true; positive answers of the platform are remembered, negative ones are not.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

class PlatformUtilsAbstract {
 public:
  virtual ~PlatformUtilsAbstract() = default;
  virtual bool IsPackageInstalled(std::string_view package) = 0;
};

// Asks the device bridge.
class PellAndroidPlatformUtils : public PlatformUtilsAbstract {
 public:
  bool IsPackageInstalled(std::string_view package) override;
};

class PackageInstalledUtils {
 public:
  static void Init(std::shared_ptr<PlatformUtilsAbstract> platformUtils);
  static bool IsInstalled(std::string_view package);
  static const std::vector<std::string>& installedPackages();
  static void Reset();  // tests
};

}  // namespace kit
