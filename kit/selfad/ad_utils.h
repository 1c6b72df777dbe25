#pragma once
// The ad side's static toolbox. The shared pieces (digest, query parameters, parsing, random
// numbers, time, files) are the kit utilities' own; what only ads need lives here.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kit/util/utils.h"

namespace kit {

class AdUtils {
 public:
  static std::string Md5Sum(std::string_view text) { return Utils::Md5Sum(text); }
  static std::string GetUrlParameter(std::string_view url, std::string_view name) {
    return Utils::GetUrlParameter(url, name);
  }
  static int ParserInt(std::string_view text, int defaultValue) {
    return Utils::ParserInt(text, defaultValue);
  }
  // The whole text as a finite number, else the default.
  static double ParserDouble(std::string_view text, int defaultValue);
  static std::vector<std::string> SplitStr(std::string_view text) { return Utils::SplitStr(text); }
  static int GetRandomInt(int max) { return Utils::GetRandomInt(max); }
  static int GetTimeStamp() { return static_cast<int>(Utils::GetTimeStamp()); }

  static bool IsFileExists(const std::string& path) { return Utils::isFileExists(path); }
  static bool DeleteFile(const std::string& path) { return Utils::DeleteFile(path); }
  static bool CopyFile(const std::string& from, const std::string& to) {
    return Utils::CopyFile(from, to);
  }
  static bool CreateFile(const std::string& path, std::string_view bytes) {
    return Utils::CreateFile(path, bytes);
  }
  static bool CreateFolder(const std::string& path) { return Utils::CreateFolder(path); }

  // The largest campaign picture taken, on either side: past it a hostile picture would cost
  // its full decode (4 bytes a pixel) to check and to show.
  static constexpr int MAX_PICTURE_SIDE = 4096;
  // Whether the file is a PNG within MAX_PICTURE_SIDE that decodes, judged by its content
  // (cache files have no extension). Decodes on the calling thread.
  static bool IsPictureFile(const std::string& path);
};

}  // namespace kit
