#include "services/device/device_bridge.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "engine/log/log.h"
#include "engine/runner/application.h"
#include "services/common/json_file.h"

namespace services {
namespace {

constexpr const char* WHO = "device";
constexpr std::string_view SCHEME_END = "://";
constexpr int EXEC_FAILED = 127;

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

}  // namespace

DeviceBridge::DeviceBridge() : launcher_(&DeviceBridge::SpawnDetached) { Reload(); }

void DeviceBridge::Reload() {
  const std::filesystem::path folder = DataFolder();
  const nlohmann::json s = LoadSettings(DEFAULTS_RESOURCE, folder.empty() ? folder : folder / FILE_NAME, WHO);
  appVersion_ = Field<std::string>(s, "app_version", "", WHO);
  packageName_ = Field<std::string>(s, "package_name", "", WHO);
  country_ = Field<std::string>(s, "country", "", WHO);
  tablet_ = Field<bool>(s, "tablet", false, WHO);
  installed_.clear();
  if (auto it = s.find("installed_packages"); it != s.end() && it->is_array()) {
    for (const auto& p : *it)
      if (p.is_string()) installed_.insert(p.get<std::string>());
  }
}

bool DeviceBridge::IsPackageInstalled(std::string_view package) const {
  return package == packageName_ || installed_.count(package) > 0;
}

void DeviceBridge::SendToBack() { engine::Application::MoveToBack(); }

bool DeviceBridge::IsAllowedUrl(std::string_view url) {
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;  // blanks and control characters
  const size_t end = url.find(SCHEME_END);
  if (end == std::string_view::npos || end + SCHEME_END.size() >= url.size()) return false;
  const std::string scheme = Lower(url.substr(0, end));
  return std::find(std::begin(ALLOWED_SCHEMES), std::end(ALLOWED_SCHEMES), scheme) != std::end(ALLOWED_SCHEMES);
}

bool DeviceBridge::OpenUrl(std::string_view url) {
  if (!IsAllowedUrl(url)) {
    engine::Log::Warning("device: refused to open a link that is not http, https or a store link");
    return false;
  }
  if (!launcher_ || !launcher_({OPENER, std::string(url)})) {
    engine::Log::Warning("device: the link opener could not be started");
    return false;
  }
  return true;
}

void DeviceBridge::SetLauncher(Launcher launcher) {
  launcher_ = launcher ? std::move(launcher) : Launcher(&DeviceBridge::SpawnDetached);
}

bool DeviceBridge::SpawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // Fork twice so the opener belongs to init and leaves no zombie behind; no shell is involved.
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      execvp(args[0], args.data());
      _exit(EXEC_FAILED);
    }
    _exit(grandchild < 0 ? EXEC_FAILED : 0);
  }
  int status = 0;
  if (waitpid(child, &status, 0) < 0) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace services
