#include "engine/platform/platform.h"

#include <SDL_image.h>

#include <string>
#include <system_error>

#include "engine/log/log.h"

namespace engine {

bool SavePng(SDL_Surface* surface, const std::filesystem::path& file) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path aside = file;
  aside += ".tmp";
  if (!surface || IMG_SavePNG(surface, aside.c_str()) != 0) {
    Log::Error("Screenshot: cannot write " + file.string() + ": " + IMG_GetError());
    std::filesystem::remove(aside, ec);
    return false;
  }
  std::filesystem::rename(aside, file, ec);
  if (ec) {
    Log::Error("Screenshot: cannot write " + file.string() + ": " + ec.message());
    std::filesystem::remove(aside, ec);
    return false;
  }
  return true;
}

}  // namespace engine
