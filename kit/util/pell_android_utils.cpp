#include "kit/util/pell_android_utils.h"

namespace kit {
bool PellAndroidUtils::IsPackageInstalled(std::string_view) { return false; }
bool PellAndroidUtils::IsTabletDevice() { return false; }
void PellAndroidUtils::OpenGooglePlayAppDetail(std::string_view) {}
bool PellAndroidUtils::CheckXiaomiCheckOnlinePreinstallApp(std::string_view) { return false; }
std::string PellAndroidUtils::GetSharedPreferencesString(std::string_view, std::string_view d) { return std::string(d); }
}  // namespace kit
