#pragma once
// The kit's small shared tools: random numbers, time stamps, parsing, MD5, files, the device's
// country and the countries with stricter ad rules, the tablet test, sending the app to the
// background, and paths.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kit {

class Utils {
 public:
  // Countries with stricter ad rules: the United States, the United Kingdom and the EU.
  static constexpr std::array<std::string_view, 29> countryCodes = {
      "US", "GB", "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU",
      "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE"};
  static constexpr std::string_view EDITOR_URL_PREFIX = "file://";
  static constexpr std::string_view ANDROID_FILE_PREFIX = "file:///";

  // random: from the program's shared source; a uniform 0..n-1, and 0 when n < 1
  static int GetRandomInt(int n);
  template <class T>
  static void Shuffle(std::vector<T>& list);

  // time
  static int64_t GetTimeStamp();
  static int64_t GetUnixTime();
  static std::string FormatTime(int64_t seconds);

  // parsing
  // The text as a decimal 32-bit integer (optional sign, nothing else), else the default.
  static int ParserInt(std::string_view text, int defaultValue);
  static bool TryParseInt(std::string_view text, int& value);
  // Split at every ","; empty items kept. An empty text gives no items.
  static std::vector<std::string> SplitStr(std::string_view text);
  // The raw value of one query parameter (the last match wins); "" when absent and for a
  // text that is not an absolute address.
  static std::string GetUrlParameter(std::string_view url, std::string_view name);
  // Whether the text is an absolute address: a scheme ("letter *(letter|digit|+|-|.)") and ":".
  static bool IsAbsoluteUrl(std::string_view url);
  // MD5 of the UTF-8 bytes, 32 lower-case hex digits.
  static std::string Md5Sum(std::string_view text);

  // paths and files; the file operations answer false (with a log line) where they fail
  static std::string GetDataPath();
  static bool IsEditor();
  static bool CreateFolder(const std::string& path);
  // Makes the folder part (before the last "/"), then writes aside and renames over the file.
  static bool CreateFile(const std::string& path, const std::vector<uint8_t>& bytes);
  static bool CreateFile(const std::string& path, std::string_view bytes);
  static bool isFileExists(const std::string& path);
  static bool DeleteFile(const std::string& path);
  // Fails when the target exists.
  static bool CopyFile(const std::string& from, const std::string& to);
  static std::string UriForStreamingAssets(const std::string& path);

  // device
  static std::string GetCountry();
  static bool IsAdRestrictArea();
  static bool IsTabletDevice();
  static void SentToBack();
};

template <class T>
void Utils::Shuffle(std::vector<T>& list) {
  int n = static_cast<int>(list.size());
  while (n > 1) {
    const int k = GetRandomInt(n);
    --n;
    std::swap(list[k], list[n]);
  }
}

}  // namespace kit
