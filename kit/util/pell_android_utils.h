#pragma once
// The kit's calls to the phone's support class, answered here by the device bridge.
#include <functional>
#include <string>
#include <string_view>

namespace kit {

class PellAndroidUtils {
 public:
  static constexpr std::string_view SUPPORT_CLASS = "pell.sdk.tools.Utils";
  static constexpr std::string_view STORE_DETAILS_LINK = "market://details?id=";
  static constexpr std::string_view OPEN_STORE_EVENT = "OpenGooglePlayAppDetail";

  static bool IsPackageInstalled(std::string_view package);
  static bool IsTabletDevice();
  // Opens the store page of the package; reports "OpenGooglePlayAppDetail" with 1 or 0.
  static void OpenGooglePlayAppDetail(std::string_view package);
  static bool CheckXiaomiCheckOnlinePreinstallApp(std::string_view text);
  static std::string GetSharedPreferencesString(std::string_view key, std::string_view defaultValue);

  // Where the store-page event is reported: the analytics fan-out sets itself here while it
  // exists (before that there is no back end to report to); empty drops the event.
  using EventSink = std::function<void(std::string_view name, float value)>;
  static void SetEventSink(EventSink sink);

 private:
  static inline EventSink eventSink_;
};

}  // namespace kit
