#include "engine/platform/platform.h"

#include <SDL_image.h>

#include <string>
#include <system_error>

#include "engine/log/log.h"
#include "engine/prefs/stored_file.h"

namespace engine {

bool SavePng(SDL_Surface* surface, const std::filesystem::path& file) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // Only a regular file is replaced, and the picture is written aside under a name that is
  // not a link either.
  const std::filesystem::path aside = AsideName(file);
  std::string error;
  if (!IsReplaceable(file, error) || !IsReplaceable(aside, error)) {
    Log::Error("Screenshot: cannot write " + file.string() + ": " + error);
    return false;
  }
  std::filesystem::remove(aside, ec);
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
