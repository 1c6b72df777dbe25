#pragma once
// The fonts texts are drawn with: DejaVu Sans for Latin, Greek and Cyrillic, and a CJK font
// that takes over, glyph by glyph, where DejaVu has none (Chinese, Japanese, Korean).
// Fonts are opened once per pixel size and style and kept.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/render/sdl_ptr.h"

namespace engine {

struct FontFiles {
  std::filesystem::path regular;
  std::filesystem::path bold;      // empty: the regular face, emboldened
  std::filesystem::path fallback;  // empty: no fallback, missing glyphs show as boxes
};

class FontSet {
 public:
  static constexpr const char* FONT_ROOT = "/usr/share/fonts";
  static constexpr const char* REGULAR_FILE = "DejaVuSans.ttf";
  static constexpr const char* BOLD_FILE = "DejaVuSans-Bold.ttf";
  static constexpr const char* REGULAR_PACKAGE = "fonts-dejavu-core";
  // Either serves as the fallback, the first found wins.
  static constexpr const char* FALLBACK_FILES[] = {"wqy-microhei.ttc", "DroidSansFallbackFull.ttf"};
  static constexpr const char* FALLBACK_PACKAGE = "fonts-wqy-microhei";

  enum class Face { Primary, Fallback };

  // Finds the files under `root`. Without the regular face there is nothing to draw with:
  // nullopt, and `error` names the package to install. A missing fallback is only a warning.
  static std::optional<FontFiles> Find(const std::filesystem::path& root, std::string* error);

  explicit FontSet(FontFiles files);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // False when the regular face could not be opened.
  bool ok() const { return probe_ != nullptr; }
  const FontFiles& files() const { return files_; }

  // The face that draws this code point: the primary when it has the glyph, else the
  // fallback when that has it, else the primary (which draws its missing-glyph box).
  Face FaceFor(char32_t cp);
  // Opened on first use; null when the file cannot be read.
  TTF_Font* Get(Face face, int pixelSize, bool bold, bool italic);

 private:
  std::filesystem::path FileOf(Face face, bool bold) const;

  FontFiles files_;
  FontPtr probe_;          // the primary at a fixed size, for glyph look-ups
  FontPtr fallbackProbe_;
  std::map<char32_t, Face> faceOf_;
  std::map<std::tuple<int, int, bool, bool>, FontPtr> fonts_;
};

}  // namespace engine
