#include "kit/util/utils.h"

#include "services/device/device_bridge.h"

namespace kit {
int Utils::GetRandomInt(int) { return 0; }
int64_t Utils::GetTimeStamp() { return 0; }
int64_t Utils::GetUnixTime() { return 0; }
std::string Utils::FormatTime(int64_t) { return {}; }
int Utils::ParserInt(std::string_view, int defaultValue) { return defaultValue; }
std::vector<std::string> Utils::SplitStr(std::string_view) { return {}; }
std::string Utils::GetUrlParameter(std::string_view, std::string_view) { return {}; }
bool Utils::IsAbsoluteUrl(std::string_view) { return false; }
std::string Utils::Md5Sum(std::string_view) { return {}; }
std::string Utils::GetDataPath() { return {}; }
bool Utils::IsEditor() { return false; }
bool Utils::CreateFolder(const std::string&) { return false; }
bool Utils::CreateFile(const std::string&, const std::vector<uint8_t>&) { return false; }
bool Utils::CreateFile(const std::string&, std::string_view) { return false; }
bool Utils::isFileExists(const std::string&) { return false; }
bool Utils::DeleteFile(const std::string&) { return false; }
bool Utils::CopyFile(const std::string&, const std::string&) { return false; }
std::string Utils::UriForStreamingAssets(const std::string&) { return {}; }
std::string Utils::GetCountry() { return {}; }
bool Utils::IsAdRestrictArea() { return false; }
bool Utils::IsTabletDevice() { return false; }
void Utils::SentToBack() { services::DeviceBridge::Instance().SendToBack(); }
}  // namespace kit
