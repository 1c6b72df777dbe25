#pragma once
// Resources: files under one assets root, addressed by paths without extension
// ("Card/cardstyle01", "Texture/Bg/bg01", "Text/default"), case-sensitive. Pictures are PNGs,
// optionally with a JSON sidecar (a nine-slice border, or an atlas index of named rectangles).
// Anything missing gives null and a warning; paths that could leave the root are refused.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/res/sprite.h"

namespace engine {

struct SpriteAtlas {
  std::string path;
  TexturePtr texture;
  std::vector<SpritePtr> sprites;  // sorted by name

  SpritePtr Find(std::string_view name) const;  // exact name; null when absent
};
using AtlasPtr = std::shared_ptr<const SpriteAtlas>;

class Resources : public Singleton<Resources> {
 public:
  static constexpr const char* PICTURE_EXT = ".png";
  static constexpr const char* INDEX_EXT = ".json";
  static constexpr const char* TEXT_EXTS[] = {".txt", ".json"};

  // Resources::Instance() serves the run; its root starts at the build's assets folder.
  Resources();

  // root and names
  void SetRoot(const std::filesystem::path& root);
  const std::filesystem::path& Root() const { return root_; }
  // One folder serving two spellings: every path starting with `from` is read from `to`.
  void AddAlias(std::string_view from, std::string_view to);
  // Relative, no empty, "." or ".." parts, no backslash or NUL: cannot leave the root.
  static bool IsSafePath(std::string_view path);
  // For names read from stored settings or downloads: safe and one of the known names.
  static bool IsKnownName(std::string_view name, const std::vector<std::string>& known);

  // text and plain files
  // The text of <path>.txt, else <path>.json; nullopt + warning when neither exists.
  std::optional<std::string> LoadText(std::string_view path);
  // Full file path of a resource named with its extension ("LevelBase/level.bytes").
  std::optional<std::filesystem::path> FilePath(std::string_view pathWithExtension);

  // pictures
  // A single picture (<path>.png, border from <path>.json when present).
  SpritePtr LoadSprite(std::string_view path);
  // A sprite atlas (<path>.png + <path>.json index), loaded once and kept.
  AtlasPtr LoadAtlas(std::string_view path);
  SpritePtr LoadAtlasSprite(std::string_view atlasPath, std::string_view name);
  // Every sprite at path: the atlas or picture <path>.png, and every picture of the folder
  // <path>/ (an atlas there gives all its sprites), sorted by name.
  std::vector<SpritePtr> LoadAll(std::string_view path);
  std::vector<std::string> LoadAllNames(std::string_view path);
  // A picture from anywhere on disk (downloaded pictures); its size comes from the PNG header.
  // A file rewritten since it was last loaded updates the same texture and bumps its version.
  TexturePtr LoadTextureFile(const std::filesystem::path& file);

  // Forgets every loaded texture, picture and atlas (tests, and the art rebuilt under us).
  void ClearCache();

  // Pictures the game will show soon but does not draw yet: the renderer takes them each frame
  // and decodes them ahead, off the main thread.
  void Prewarm(const TexturePtr& texture);
  std::vector<TexturePtr> TakePrewarms();

 private:
  std::optional<std::filesystem::path> Resolve(std::string_view path) const;
  TexturePtr Texture(const std::filesystem::path& file);
  AtlasPtr ReadAtlas(const std::string& path, const std::filesystem::path& base);
  SpritePtr ReadPicture(const std::string& path, const std::filesystem::path& base);
  void Collect(const std::string& path, const std::filesystem::path& base,
               std::vector<SpritePtr>& out);

  std::filesystem::path root_;
  std::vector<std::pair<std::string, std::string>> aliases_;
  std::map<std::string, TexturePtr> textures_;  // by full file path
  std::map<std::string, std::filesystem::file_time_type> stamps_;  // of textures loaded by file
  std::map<std::string, AtlasPtr> atlases_;     // by resource path
  std::map<std::string, SpritePtr> pictures_;   // by resource path
  std::vector<TexturePtr> prewarms_;            // asked for, not yet taken by the renderer
};

// Width and height from a PNG file's header; nullopt when it is not a readable PNG.
std::optional<std::pair<int, int>> ReadPngSize(const std::filesystem::path& file);
// The same, and whether the file can hold no transparent pixel (read from its chunks, not its
// pixels).
struct PngInfo {
  int width = 0;
  int height = 0;
  bool opaque = false;
};
std::optional<PngInfo> ReadPngInfo(const std::filesystem::path& file);

}  // namespace engine
