#pragma once
// The device's answers off the phone: app version, package name, installed apps, country,
// tablet, sending the app to the back, and opening links. Read from "device.json" in the data
// folder over the shipped "Services/device":
//
//   {"app_version": "1.0.0", "package_name": "com.example.spider", "country": "",
//    "tablet": false, "installed_packages": ["com.example.other"]}
//
// Links open only for http, https and store addresses, through a launcher started without a
// shell (xdg-open by default); tests install their own launcher.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"

namespace services {

class DeviceBridge : public engine::Singleton<DeviceBridge> {
 public:
  static constexpr const char* DEFAULTS_RESOURCE = "Services/device";
  static constexpr const char* FILE_NAME = "device.json";
  static constexpr const char* OPENER = "xdg-open";
  static constexpr std::string_view ALLOWED_SCHEMES[] = {"http", "https", "market", "itms-apps"};

  // Gets the argument list (program first) and answers whether it started.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

  DeviceBridge();

  const std::string& AppVersion() const { return appVersion_; }
  const std::string& PackageName() const { return packageName_; }
  const std::string& Country() const { return country_; }
  bool IsTablet() const { return tablet_; }
  bool IsPackageInstalled(std::string_view package) const;

  // Leaves the game through the engine: it pauses (and saves), then the program ends.
  void SendToBack();

  // False (logged) for an address that is not http, https or a store link, holds control
  // characters, or when the launcher could not start.
  bool OpenUrl(std::string_view url);
  static bool IsAllowedUrl(std::string_view url);
  void SetLauncher(Launcher launcher);
  // fork + execvp, no shell; the child is reaped on a detached waiter.
  static bool SpawnDetached(const std::vector<std::string>& argv);

  // Re-reads the settings (tests after writing the data file).
  void Reload();

 private:
  std::string appVersion_;
  std::string packageName_;
  std::string country_;
  bool tablet_ = false;
  std::set<std::string, std::less<>> installed_;
  Launcher launcher_;
};

}  // namespace services
