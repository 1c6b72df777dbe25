#include "kit/selfad/ad_utils.h"

#include "engine/render/picture_check.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace kit {

double AdUtils::ParserDouble(std::string_view text, int defaultValue) {
  const std::string s(text);
  if (s.empty() || std::isspace(static_cast<unsigned char>(s.front()))) return defaultValue;
  char* end = nullptr;
  const double value = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(value)) return defaultValue;
  return value;
}

bool AdUtils::IsPictureFile(const std::string& path) {
  return engine::PictureCheck::Check(path, MAX_PICTURE_SIDE).ok;
}

}  // namespace kit
