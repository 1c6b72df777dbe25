/*
 * Gathers stateless helpers for parsing, hashing, files, device queries and random numbers. Time
 * and device calls are forwarded to other classes, while parsing and file handling are done here.
 * The std::filesystem operations take an error code instead of throwing, and failed changes to the
 * disk are logged and returned as false. Writing a file first creates its folder, then hands the
 * bytes to an atomic write.
 */
#include "kit/util/utils.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <limits>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/prefs/stored_file.h"
#include "engine/res/resources.h"
#include "kit/util/bool_text.h"
#include "kit/util/pell_android_utils.h"
#include "kit/util/pell_log.h"
#include "kit/util/timer_utils.h"
#include "services/common/json_file.h"
#include "services/device/device_bridge.h"

namespace kit {
namespace fs = std::filesystem;

namespace {

constexpr int MD5_HEX_PER_BYTE = 2;

// A fixed ASCII set, so trimming does not change with the C locale as std::isspace could.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

void FileError(std::string_view what, const std::string& path, const std::error_code& ec) {
  PellLog::Warning(fmt::format("{} {} failed: {}", what, path, ec.message()));
}

// "a/b.txt" gives "a". Both "b.txt" and "/b.txt" give an empty part, which CreateFile takes to
// mean there is no folder to make.
std::string_view FolderPart(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

}  // namespace

int Utils::GetRandomInt(int n) {
  // Range gives its lower bound when the range is empty, so n < 1 draws 0.
  return engine::Random::Shared().Range(0, n);
}

int64_t Utils::GetTimeStamp() { return TimerUtils::GetTimeStamp(); }
int64_t Utils::GetUnixTime() { return TimerUtils::GetUnixTime(); }
std::string Utils::FormatTime(int64_t seconds) { return TimerUtils::FormatTime(seconds); }

int Utils::ParserInt(std::string_view text, int defaultValue) {
  int value = 0;
  return TryParseInt(text, value) ? value : defaultValue;
}

// Surrounding blanks are allowed, but blanks inside the number are not. The result is written only
// on success, so a caller's earlier value survives a failure.
bool Utils::TryParseInt(std::string_view text, int& result) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  std::string_view digits = text.substr(begin, end - begin);
  // std::from_chars accepts a minus sign but no plus, so the plus is removed by hand.
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    if (!digits.empty() && digits.front() == '-') return false;  // "+-1"
  }
  if (digits.empty()) return false;
  int value = 0;
  const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Both checks are needed: "2147483648" fails with a range error, while "12a" parses as 12 and is
  // caught only because the pointer stops before the end.
  if (ec != std::errc() || ptr != digits.data() + digits.size()) return false;
  result = value;
  return true;
}

std::vector<std::string> Utils::SplitStr(std::string_view text) {
  std::vector<std::string> items;
  if (text.empty()) return items;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    // The text after the last comma is an item too, even when empty: "a,,b," gives "a", "", "b"
    // and "".
    items.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return items;
}

bool Utils::IsAbsoluteUrl(std::string_view url) {
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  for (size_t i = 1; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(url[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  // Something must follow the colon, so "app:" alone is refused.
  return colon + 1 < url.size();
}

std::string Utils::GetUrlParameter(std::string_view url, std::string_view name) {
  if (!IsAbsoluteUrl(url)) return {};
  // The fragment is cut off before the query is searched, so a "?" or "&" behind "#" cannot supply
  // a parameter.
  std::string_view rest = url.substr(0, url.find('#'));
  const size_t mark = rest.find('?');
  if (mark == std::string_view::npos) return {};
  const std::string_view query = rest.substr(mark + 1);
  // Later matches overwrite earlier ones: for "a" in "app:p?a=1&b=2&a=3#x" the result is "3". A
  // part with a second "=", such as "a=1=2", is skipped. Nothing is percent-decoded, and names are
  // compared case-sensitively.
  std::string found;
  size_t start = 0;
  for (;;) {
    const size_t amp = query.find('&', start);
    const std::string_view part = query.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
    const size_t eq = part.find('=');
    // exactly two pieces: one "=", and the first piece is the name
    if (eq != std::string_view::npos && part.find('=', eq + 1) == std::string_view::npos &&
        part.substr(0, eq) == name) {
      found = std::string(part.substr(eq + 1));
    }
    if (amp == std::string_view::npos) break;
    start = amp + 1;
  }
  return found;
}

std::string Utils::Md5Sum(std::string_view text) {
  // The buffer has room for the largest digest OpenSSL produces; the call reports the length
  // really used, 16 bytes for MD5. If the digest fails, the caller gets an empty string.
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) {
    PellLog::Error("Md5Sum failed");
    return {};
  }
  std::string hex;
  hex.reserve(length * MD5_HEX_PER_BYTE);
  for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

std::string Utils::GetDataPath() {
  const std::string path = services::DataFolder().string();
  // IsEditor is constantly false, so the result is the plain folder path without a scheme.
  return IsEditor() ? std::string(EDITOR_URL_PREFIX) + path : path;
}

bool Utils::IsEditor() { return false; }  // the program is always a player build

bool Utils::CreateFolder(const std::string& path) {
  std::error_code ec;
  // An existing folder counts as success. Otherwise missing parents are created along with the
  // last folder.
  if (fs::is_directory(path, ec)) return true;
  fs::create_directories(path, ec);
  if (ec) FileError("CreateFolder", path, ec);
  return !ec;
}

bool Utils::CreateFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  return CreateFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool Utils::CreateFile(const std::string& path, std::string_view bytes) {
  const std::string_view folder = FolderPart(path);
  // Stops here if the folder cannot be made; CreateFolder has already logged the reason.
  if (!folder.empty() && !CreateFolder(std::string(folder))) return false;
  // Written aside (a fresh file, never one planted there) and renamed: a link in place of
  // the file or its aside leads nowhere outside the folder.
  std::string error;
  if (!engine::WriteFileAtomically(path, bytes, error)) {
    PellLog::Warning("CreateFile " + path + " failed: " + error);
    return false;
  }
  return true;
}

// A link is no file of ours: what it points to is never read as one.
bool Utils::isFileExists(const std::string& path) {
  std::error_code ec;
  // symlink_status looks at the link itself, where fs::status would follow it and report the
  // target's type. Folders and missing paths also give false.
  return fs::is_regular_file(fs::symlink_status(path, ec));
}

bool Utils::DeleteFile(const std::string& path) {
  std::error_code ec;
  // A file that is already absent counts as deleted, so repeating the call is harmless and logs
  // nothing.
  if (!fs::exists(path, ec)) return true;
  fs::remove(path, ec);
  if (ec) FileError("DeleteFile", path, ec);
  return !ec;
}

bool Utils::CopyFile(const std::string& from, const std::string& to) {
  std::error_code ec;
  // With copy_options::none an existing target is an error, so nothing is overwritten.
  fs::copy_file(from, to, fs::copy_options::none, ec);
  if (ec) FileError("CopyFile", from + " -> " + to, ec);
  return !ec;
}

std::string Utils::UriForStreamingAssets(const std::string& path) {
  const fs::path full = fs::absolute(engine::Resources::Instance().Root() / path);
  return std::string(EDITOR_URL_PREFIX) + full.generic_string();
}

std::string Utils::GetCountry() { return services::DeviceBridge::Instance().Country(); }

bool Utils::IsAdRestrictArea() {
  const std::string country = GetCountry();
  // An unknown, empty country counts as unrestricted. The comparison is exact, so codes must
  // arrive as two capital letters.
  const bool restricted =
      !country.empty() && std::find(countryCodes.begin(), countryCodes.end(), country) != countryCodes.end();
  PellLog::Debug(fmt::format("AdSdk Utils, countryCode: {}, IsAdRestrictArea: {}", country,
                             BoolText(restricted)));
  return restricted;
}

bool Utils::IsTabletDevice() { return PellAndroidUtils::IsTabletDevice(); }

void Utils::SentToBack() { services::DeviceBridge::Instance().SendToBack(); }

}  // namespace kit
