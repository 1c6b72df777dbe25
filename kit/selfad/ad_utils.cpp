#include "kit/selfad/ad_utils.h"

#include <SDL_image.h>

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
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) return false;
  const bool sized = surface->w > 0 && surface->h > 0;
  SDL_FreeSurface(surface);
  return sized;
}

}  // namespace kit
