#include "kit/util/pell_android_utils.h"

#include "kit/util/bool_text.h"
#include "kit/util/pell_log.h"
#include "services/device/device_bridge.h"

namespace kit {
namespace {
constexpr float EVENT_YES = 1.0f;
constexpr float EVENT_NO = 0.0f;
}  // namespace

bool PellAndroidUtils::IsPackageInstalled(std::string_view package) {
  return services::DeviceBridge::Instance().IsPackageInstalled(package);
}

bool PellAndroidUtils::IsTabletDevice() { return services::DeviceBridge::Instance().IsTablet(); }

void PellAndroidUtils::OpenGooglePlayAppDetail(std::string_view package) {
  if (package.empty()) {
    PellLog::Error("OpenGooglePlayAppDetail error! packageName IsNullOrEmpty!");
    return;
  }
  const bool opened = services::DeviceBridge::Instance().OpenUrl(std::string(STORE_DETAILS_LINK) + std::string(package));
  if (eventSink_) eventSink_(OPEN_STORE_EVENT, opened ? EVENT_YES : EVENT_NO);
}

void PellAndroidUtils::SetEventSink(EventSink sink) { eventSink_ = std::move(sink); }

bool PellAndroidUtils::CheckXiaomiCheckOnlinePreinstallApp(std::string_view text) {
  PellLog::Debug("CheckXiaomiCheckOnlinePreinstallApp: " + std::string(text));
  const bool result = false;  // no such preinstall channel off the phone
  PellLog::Debug(std::string("CheckXiaomiCheckOnlinePreinstallApp result: ") + BoolText(result));
  return result;
}

std::string PellAndroidUtils::GetSharedPreferencesString(std::string_view /*key*/, std::string_view defaultValue) {
  return std::string(defaultValue);
}

}  // namespace kit
