/*
 * Turns resource paths into sprites, atlases, texts and files under one root folder. A request
 * goes through Resolve, which refuses unsafe paths and applies aliases, then to a reader that
 * looks in its cache before the disk. Textures made here hold a file name, a size and an opacity
 * flag taken from the PNG header; no pixels are decoded. Sprites cut from one atlas share its
 * texture, and the caches keep textures, sprites and atlases alive until ClearCache. Failures are
 * logged and come back as null, nullopt or an empty list.
 */
#include "engine/res/resources.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/log.h"

namespace engine {
namespace {

#ifdef SPIDER_ASSETS_DIR
constexpr const char* DEFAULT_ROOT = SPIDER_ASSETS_DIR;
#else
// A relative path, so it is found from the working directory of the process.
constexpr const char* DEFAULT_ROOT = "assets";
#endif

// The error_code overload makes an unreadable or missing path answer false instead of throwing.
bool IsFile(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

// Nullopt means the file could not be opened; an empty file gives an empty string. Binary mode
// keeps line endings and byte counts as they are on disk.
std::optional<std::string> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::optional<nlohmann::json> ReadJson(const std::filesystem::path& p) {
  const auto text = ReadFile(p);
  if (!text) return std::nullopt;
  // With exceptions off, a syntax error yields a discarded value, which the next line turns into
  // nullopt.
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

// A whole, non-negative number of pixels that fits an int (a larger one must not wrap round).
bool ReadPixels(const nlohmann::json& j, int& out) {
  constexpr int64_t MAX = std::numeric_limits<int>::max();
  if (!j.is_number_integer()) return false;
  // Unsigned values are compared as uint64_t first, since one above the int64_t range would not
  // survive the conversion. 4294967297 is refused here, where a plain cast to int could give 1. On
  // refusal the output keeps its old value.
  const bool fits = j.is_number_unsigned() ? j.get<uint64_t>() <= uint64_t(MAX)
                                           : j.get<int64_t>() >= 0 && j.get<int64_t>() <= MAX;
  if (fits) out = int(j.get<int64_t>());
  return fits;
}

// [left, top, right, bottom] of whole non-negative pixels; anything else reads as no border.
SpriteBorder ReadBorder(const nlohmann::json& j, const std::string& what) {
  SpriteBorder b;
  // The size is checked before the elements are indexed, and the chain stops at the first bad one.
  // By then some sides of b may be filled in, so failure returns a fresh border rather than b.
  if (!j.is_array() || j.size() != 4 || !ReadPixels(j[0], b.left) || !ReadPixels(j[1], b.top) ||
      !ReadPixels(j[2], b.right) || !ReadPixels(j[3], b.bottom)) {
    Log::Warning("Resources: bad border of " + what + "; drawn without one");
    return {};
  }
  return b;
}

bool ByName(const SpritePtr& a, const SpritePtr& b) { return a->name < b->name; }

}  // namespace

// A binary search, so the sprites must be sorted by name with the same byte order as ByName;
// ReadAtlas sorts them before it hands the atlas out. Of several sprites with one name the first
// is returned.
SpritePtr SpriteAtlas::Find(std::string_view name) const {
  const auto it = std::lower_bound(sprites.begin(), sprites.end(), name,
                                   [](const SpritePtr& s, std::string_view n) { return s->name < n; });
  return (it != sprites.end() && (*it)->name == name) ? *it : nullptr;
}

Resources::Resources() : root_(DEFAULT_ROOT) {}

void Resources::SetRoot(const std::filesystem::path& root) {
  root_ = root;
  // Sprites and atlases are cached by the path asked for, without the root, so entries from the
  // old root would otherwise answer for the new one.
  ClearCache();
}

// Order matters: Resolve uses the first alias that matches. Sprites and atlases already cached
// under a path are still returned for it after an alias is added.
void Resources::AddAlias(std::string_view from, std::string_view to) {
  aliases_.emplace_back(std::string(from), std::string(to));
}

bool Resources::IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // The bound includes path.size() so that a trailing slash is caught: for "a/" the second round
  // starts at 2, finds an empty part and refuses the path. For "a/b" the last part ends at 3,
  // start becomes 4 and the loop ends.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

// The match is exact and case-sensitive, and an unsafe name is refused even when the list contains
// it.
bool Resources::IsKnownName(std::string_view name, const std::vector<std::string>& known) {
  return IsSafePath(name) && std::find(known.begin(), known.end(), name) != known.end();
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) const {
  if (!IsSafePath(path)) {
    Log::Warning("Resources: refused unsafe path \"" + std::string(path) + "\"");
    return std::nullopt;
  }
  std::string p(path);
  for (const auto& [from, to] : aliases_) {
    // An alias matches whole path parts only: from "ui" to "skin/ui", "ui/ok" becomes "skin/ui/ok"
    // while "uix" stays as it is. The size test keeps p[from.size()] inside the string.
    if (p == from || (p.size() > from.size() && p.compare(0, from.size(), from) == 0 &&
                      p[from.size()] == '/')) {
      p = to + p.substr(from.size());
      // One alias at most is applied, so a result that matches another alias is not rewritten
      // again and aliases cannot loop.
      break;
    }
  }
  return root_ / p;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  const auto base = Resolve(path);
  if (!base) return std::nullopt;
  // The first extension in TEXT_EXTS whose file opens wins. Texts are not cached, so each call
  // reads the disk again.
  for (const char* ext : TEXT_EXTS) {
    if (auto text = ReadFile(base->string() + ext)) return text;
  }
  Log::Warning("Resources: missing text \"" + std::string(path) + "\"");
  return std::nullopt;
}

// Unlike the picture and text loaders, this adds no extension: the caller gives the full file
// name.
std::optional<std::filesystem::path> Resources::FilePath(std::string_view pathWithExtension) {
  const auto file = Resolve(pathWithExtension);
  if (!file) return std::nullopt;
  if (!IsFile(*file)) {
    Log::Warning("Resources: missing file \"" + std::string(pathWithExtension) + "\"");
    return std::nullopt;
  }
  return file;
}

// Cached by file name, so sprites and atlases that use one file share one object. A failed read is
// not cached and is tried again on the next call. The method hides the type of the same name,
// hence engine::Texture below.
TexturePtr Resources::Texture(const std::filesystem::path& file) {
  const std::string key = file.string();
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  const auto info = ReadPngInfo(file);
  if (!info) return nullptr;
  auto tex = std::make_shared<engine::Texture>();
  tex->file = key;
  tex->width = info->width;
  tex->height = info->height;
  tex->opaque = info->opaque;
  textures_.emplace(key, tex);
  return tex;
}

TexturePtr Resources::LoadTextureFile(const std::filesystem::path& file) {
  std::error_code ec;
  const auto stamp = std::filesystem::last_write_time(file, ec);
  const std::string key = file.string();
  auto it = textures_.find(key);
  const auto seen = stamps_.find(key);
  // The cached object is updated in place, so whoever already holds it sees the new size and the
  // raised version. On a first load there is no stamp to compare, so the version stays as it was.
  if (it != textures_.end() && !ec && seen != stamps_.end() && seen->second != stamp) {
    const auto size = ReadPngSize(file);
    if (size) {
      it->second->width = size->first;
      it->second->height = size->second;
      ++it->second->version;
    }
  }
  auto tex = Texture(file);
  if (!tex) {
    Log::Warning("Resources: not a readable picture: " + key);
    return nullptr;
  }
  if (!ec) stamps_[key] = stamp;
  return tex;
}

// Gives the whole picture as one sprite, with its border from an optional index file beside it. A
// damaged index costs the border, not the picture.
SpritePtr Resources::ReadPicture(const std::string& path, const std::filesystem::path& base) {
  if (auto it = pictures_.find(path); it != pictures_.end()) return it->second;
  // The extension is appended as text, because replace_extension would cut a name with a dot in
  // it: "icon.v2" would lose ".v2".
  auto tex = Texture(base.string() + PICTURE_EXT);
  if (!tex) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = base.filename().string();
  sprite->texture = tex;
  sprite->rect = {0, 0, tex->width, tex->height};
  const std::filesystem::path side = base.string() + INDEX_EXT;
  if (IsFile(side)) {
    const auto j = ReadJson(side);
    if (!j || !j->is_object()) {
      Log::Warning("Resources: unreadable index of picture \"" + path + "\"");
    } else if (j->contains("border")) {
      sprite->border = ReadBorder((*j)["border"], path);
    }
  }
  pictures_.emplace(path, sprite);
  return sprite;
}

AtlasPtr Resources::ReadAtlas(const std::string& path, const std::filesystem::path& base) {
  if (auto it = atlases_.find(path); it != atlases_.end()) return it->second;
  const std::filesystem::path index = base.string() + INDEX_EXT;
  // Silent here; LoadAtlas logs the missing atlas. The atlas is cached only once fully built, so a
  // failed one is read again next time.
  if (!IsFile(index)) return nullptr;
  const auto j = ReadJson(index);
  if (!j || !j->is_object() || !j->contains("sprites") || !(*j)["sprites"].is_object()) {
    Log::Warning("Resources: damaged atlas index \"" + path + "\"");
    return nullptr;
  }
  std::filesystem::path image = base.string() + PICTURE_EXT;
  if (j->contains("image") && (*j)["image"].is_string()) {
    const std::string name = (*j)["image"].get<std::string>();
    // The image must be a plain file name, which keeps it in the folder of the index.
    if (!IsSafePath(name) || name.find('/') != std::string::npos) {
      Log::Warning("Resources: atlas \"" + path + "\" names an unsafe image");
      return nullptr;
    }
    image = base.parent_path() / name;
  }
  auto tex = Texture(image);
  if (!tex) {
    Log::Warning("Resources: missing picture of atlas \"" + path + "\"");
    return nullptr;
  }
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->path = path;
  atlas->texture = tex;
  for (const auto& [name, e] : (*j)["sprites"].items()) {
    PixelRect r;
    const bool shaped = e.is_object() && e.contains("x") && e.contains("y") && e.contains("w") &&
                        e.contains("h") && ReadPixels(e["x"], r.x) && ReadPixels(e["y"], r.y) &&
                        ReadPixels(e["w"], r.w) && ReadPixels(e["h"], r.h);
    // A rectangle outside its picture would make the renderer read past the pixels. Compared
    // by what is left of the picture, so that no sum can overflow.
    if (!shaped || r.w <= 0 || r.h <= 0 || r.w > tex->width - r.x || r.h > tex->height - r.y) {
      Log::Warning("Resources: atlas \"" + path + "\" has a bad rectangle for \"" + name + "\"");
      continue;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = tex;
    sprite->rect = r;
    if (e.contains("border")) sprite->border = ReadBorder(e["border"], path + ":" + name);
    atlas->sprites.push_back(std::move(sprite));
  }
  // SpriteAtlas::Find depends on this order.
  std::stable_sort(atlas->sprites.begin(), atlas->sprites.end(), ByName);
  atlases_.emplace(path, atlas);
  return atlas;
}

SpritePtr Resources::LoadSprite(std::string_view path) {
  const auto base = Resolve(path);
  if (!base) return nullptr;
  auto sprite = ReadPicture(std::string(path), *base);
  if (!sprite) Log::Warning("Resources: missing picture \"" + std::string(path) + "\"");
  return sprite;
}

AtlasPtr Resources::LoadAtlas(std::string_view path) {
  const auto base = Resolve(path);
  if (!base) return nullptr;
  auto atlas = ReadAtlas(std::string(path), *base);
  if (!atlas) Log::Warning("Resources: missing atlas \"" + std::string(path) + "\"");
  return atlas;
}

SpritePtr Resources::LoadAtlasSprite(std::string_view atlasPath, std::string_view name) {
  const auto atlas = LoadAtlas(atlasPath);
  if (!atlas) return nullptr;
  auto sprite = atlas->Find(name);
  if (!sprite) {
    Log::Warning("Resources: atlas \"" + std::string(atlasPath) + "\" has no sprite \"" +
                 std::string(name) + "\"");
  }
  return sprite;
}

// Adds the sprites of an atlas, or the single picture when the index has no "sprites" (one that
// only gives a border, say).
void Resources::Collect(const std::string& path, const std::filesystem::path& base,
                        std::vector<SpritePtr>& out) {
  if (IsFile(base.string() + INDEX_EXT)) {
    if (const auto j = ReadJson(base.string() + INDEX_EXT); j && j->is_object() && j->contains("sprites")) {
      if (auto atlas = ReadAtlas(path, base)) out.insert(out.end(), atlas->sprites.begin(), atlas->sprites.end());
      // Returns even when the atlas could not be read, so a damaged atlas does not show up as one
      // sprite of the whole sheet.
      return;
    }
  }
  if (auto sprite = ReadPicture(path, base)) out.push_back(std::move(sprite));
}

std::vector<SpritePtr> Resources::LoadAll(std::string_view path) {
  std::vector<SpritePtr> out;
  const auto base = Resolve(path);
  if (!base) return out;
  const std::string p(path);
  // A picture and a folder of the same name both contribute, so "ui/card" can give the sprites of
  // its own file and those of the files in "ui/card/". Subfolders are not entered.
  if (IsFile(base->string() + PICTURE_EXT)) Collect(p, *base, out);
  std::error_code ec;
  if (std::filesystem::is_directory(*base, ec)) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(*base, ec)) {
      if (entry.is_regular_file(ec) && entry.path().extension() == PICTURE_EXT) {
        names.push_back(entry.path().stem().string());
      }
    }
    // Directory order is unspecified. Sorting the files first, with the stable sort below, gives
    // sprites of equal name from different files the same order on every run.
    std::sort(names.begin(), names.end());
    for (const auto& name : names) Collect(p + "/" + name, *base / name, out);
  }
  if (out.empty()) Log::Warning("Resources: no pictures at \"" + p + "\"");
  std::stable_sort(out.begin(), out.end(), ByName);
  return out;
}

// Loads and caches the sprites themselves on the way; names come in LoadAll's order, repeats
// included.
std::vector<std::string> Resources::LoadAllNames(std::string_view path) {
  std::vector<std::string> names;
  for (const auto& s : LoadAll(path)) names.push_back(s->name);
  return names;
}

// Sprites and textures still held elsewhere live on, but later loads make new objects. Prewarm
// requests not yet taken are dropped too.
void Resources::ClearCache() {
  textures_.clear();
  stamps_.clear();
  atlases_.clear();
  pictures_.clear();
  prewarms_.clear();
}

// Reads the header and steps over chunks without decoding pixels. Opaque stays false whenever it
// cannot be proved, since the renderer leaves out what lies under an opaque full-screen picture.
std::optional<PngInfo> ReadPngInfo(const std::filesystem::path& file) {
  // Signature (8 bytes), then the first chunk, which must be IHDR: length, type, width, height,
  // bit depth, colour type.
  static constexpr std::array<unsigned char, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Width is at bytes 16 to 19 and height at 20 to 23, so 24 bytes are enough for the size.
  constexpr std::streamsize SIZE_END = 24, COLOUR_TYPE_AT = 25, IHDR_END = 33;  // past IHDR's checksum
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, IHDR_END> head{};
  if (!in) return std::nullopt;
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  // A short file sets the stream's fail state, so the count of bytes read decides instead.
  if (in.gcount() < SIZE_END) return std::nullopt;
  if (!std::equal(SIGNATURE.begin(), SIGNATURE.end(), head.begin())) return std::nullopt;
  if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return std::nullopt;
  auto be32 = [](const unsigned char* b) {
    // PNG numbers are big-endian: 00 00 01 00 is 256. The casts come before the shifts because a
    // byte would otherwise be promoted to int, and a high one shifted by 24 would not fit.
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
  };
  const uint32_t w = be32(&head[16]), h = be32(&head[20]);
  if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
  PngInfo info{int(w), int(h), false};
  if (in.gcount() < IHDR_END) return info;  // the size alone is enough to lay it out
  // Grey, RGB and palette pictures are opaque unless a tRNS chunk (before the pixel data) gives
  // some colour transparency; the other types carry an alpha channel.
  constexpr unsigned char GREY = 0, RGB = 2, PALETTE = 3;
  const unsigned char type = head[COLOUR_TYPE_AT];
  if (type != GREY && type != RGB && type != PALETTE) return info;
  // The stream now stands just past IHDR, at the length of the next chunk. Each round reads 8
  // bytes, length and name; a file that ends before IDAT fails the read and is reported as not
  // opaque.
  for (;;) {
    std::array<unsigned char, 8> chunk{};
    if (!in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) return info;
    const std::string name(chunk.begin() + 4, chunk.end());
    if (name == "tRNS") return info;
    if (name == "IDAT") break;
    // For a chunk with 4 bytes of data this skips 8, landing on the next length.
    in.seekg(std::streamoff(be32(chunk.data())) + 4, std::ios::cur);  // data, then its checksum
  }
  info.opaque = true;
  return info;
}

std::optional<std::pair<int, int>> ReadPngSize(const std::filesystem::path& file) {
  const auto info = ReadPngInfo(file);
  if (!info) return std::nullopt;
  return std::make_pair(info->width, info->height);
}

// Keeps requests in the order made, each texture once. The list shares ownership, so a queued
// texture stays alive until it is taken or the cache is cleared.
void Resources::Prewarm(const TexturePtr& texture) {
  if (!texture) return;
  if (std::find(prewarms_.begin(), prewarms_.end(), texture) == prewarms_.end()) prewarms_.push_back(texture);
}

// Leaves an empty list behind, so a request is handed out once; the same texture may be queued
// again afterwards.
std::vector<TexturePtr> Resources::TakePrewarms() { return std::exchange(prewarms_, {}); }

}  // namespace engine
