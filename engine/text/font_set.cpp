/*
 * Locates the font files on disk, then opens and caches faces on demand. Find yields the paths a
 * FontSet is built from; its constructor opens a probe of the regular and fallback faces, and
 * these decide which face draws a code point and whether Get may open anything. Callers ask
 * FaceFor first, then pass that face to Get with the size and style they want.
 */
#include "engine/text/font_set.h"

#include <system_error>

#include "engine/log/log.h"

namespace engine {
namespace {

// Glyph look-ups do not depend on the size; any size opens the face.
constexpr int PROBE_PIXEL_SIZE = 16;

std::filesystem::path FindFile(const std::filesystem::path& root, const std::string& name) {
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) return {};
  // The error code overloads keep unreadable folders from throwing; an error while advancing ends
  // the search with an empty path. With several files of this name, the first one met wins.
  for (auto it = std::filesystem::recursive_directory_iterator(
           root, std::filesystem::directory_options::skip_permission_denied, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().filename() == name && it->is_regular_file(ec)) return it->path();
  }
  return {};
}

FontPtr Open(const std::filesystem::path& file, int pixelSize) {
  if (file.empty()) return nullptr;
  // Collections (.ttc) hold several faces; the first is the regular one.
  return FontPtr(TTF_OpenFontIndex(file.c_str(), pixelSize, 0));
}

}  // namespace

std::optional<FontFiles> FontSet::Find(const std::filesystem::path& root, std::string* error) {
  FontFiles files;
  files.regular = FindFile(root, REGULAR_FILE);
  if (files.regular.empty()) {
    if (error) {
      *error = std::string("Text: no font ") + REGULAR_FILE + " under " + root.string() +
               " (install the package " + REGULAR_PACKAGE + ")";
    }
    return std::nullopt;
  }
  files.bold = FindFile(root, BOLD_FILE);
  for (const char* name : FALLBACK_FILES) {
    // Array order is the preference: the second name is searched for only when the first is
    // nowhere under root.
    files.fallback = FindFile(root, name);
    if (!files.fallback.empty()) break;
  }
  if (files.fallback.empty()) {
    Log::Warning(std::string("Text: no CJK font under ") + root.string() + ", Chinese, Japanese and Korean " +
                 "texts show as boxes (install the package " + FALLBACK_PACKAGE + ")");
  }
  return files;
}

FontSet::FontSet(FontFiles files) : files_(std::move(files)) {
  TTF_Init();  // counted: every FontSet balances it with one TTF_Quit
  probe_ = Open(files_.regular, PROBE_PIXEL_SIZE);
  if (!probe_) Log::Error("Text: cannot open font " + files_.regular.string() + ": " + TTF_GetError());
  fallbackProbe_ = Open(files_.fallback, PROBE_PIXEL_SIZE);
  if (!files_.fallback.empty() && !fallbackProbe_) {
    Log::Warning("Text: cannot open font " + files_.fallback.string() + ": " + TTF_GetError());
  }
}

FontSet::~FontSet() {
  // Fonts must be closed while SDL_ttf is still initialised, so all three holders are emptied
  // before TTF_Quit; left to the member destructors, they would close after it.
  fonts_.clear();
  probe_.reset();
  fallbackProbe_.reset();
  TTF_Quit();
}

FontSet::Face FontSet::FaceFor(char32_t cp) {
  if (auto it = faceOf_.find(cp); it != faceOf_.end()) return it->second;
  Face face = Face::Primary;
  // The fallback is chosen only when the primary lacks the glyph and the fallback has it. A glyph
  // missing from both stays Primary, and that answer is cached too.
  if (probe_ && !TTF_GlyphIsProvided32(probe_.get(), cp) && fallbackProbe_ &&
      TTF_GlyphIsProvided32(fallbackProbe_.get(), cp)) {
    face = Face::Fallback;
  }
  faceOf_.emplace(cp, face);
  return face;
}

std::filesystem::path FontSet::FileOf(Face face, bool bold) const {
  if (face == Face::Fallback && fallbackProbe_) return files_.fallback;
  if (bold && !files_.bold.empty()) return files_.bold;
  return files_.regular;
}

TTF_Font* FontSet::Get(Face face, int pixelSize, bool bold, bool italic) {
  if (!probe_) return nullptr;
  // Done before the key is built, so a fallback request without a fallback font shares the
  // primary's cache entry.
  if (face == Face::Fallback && !fallbackProbe_) face = Face::Primary;
  const auto key = std::make_tuple(int(face), pixelSize, bold, italic);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  const std::filesystem::path file = FileOf(face, bold);
  FontPtr font = Open(file, pixelSize);
  // A failure is not cached: the next call with the same key tries the file again and logs again.
  if (!font) {
    Log::Error("Text: cannot open font " + file.string() + ": " + TTF_GetError());
    return nullptr;
  }
  int style = TTF_STYLE_NORMAL;
  // Without a bold file (and for the fallback face) SDL_ttf emboldens the outline.
  if (bold && file != files_.bold) style |= TTF_STYLE_BOLD;
  if (italic) style |= TTF_STYLE_ITALIC;
  TTF_SetFontStyle(font.get(), style);
  // The map keeps ownership, so the returned pointer stays valid until this FontSet is destroyed
  // and callers must not close it.
  TTF_Font* raw = font.get();
  fonts_.emplace(key, std::move(font));
  return raw;
}

}  // namespace engine
