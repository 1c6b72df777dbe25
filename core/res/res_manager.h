#pragma once
// Resource loading for the game: text resources, templates, and sprites found by name in
// an atlas (or a folder of pictures), with one cached list of sprites per atlas path.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/res/sprite.h"

namespace engine {
class Node;
}

namespace core {

class ResManager {
 public:
  static constexpr const char* CARD_BACK_ATLAS = "Texture/Card";
  static constexpr const char* CARD_ATLAS_PATTERN = "Card/cardstyle{0:02d}";
  static constexpr const char* UI_ATLAS = "Texture/UI";
  static constexpr const char* BACKDROP_ATLAS = "Texture/bg_thumbnail";

  // text of a text resource, nothing (with a warning) when missing
  static std::optional<std::string> ReadTextFile(std::string_view path);
  // a template instance ("Prefabs/Card") under parent; null (with the engine's warning) when missing
  static engine::Node* Load(std::string_view path, engine::Node* parent = nullptr);
  // names of every sprite under the path, sorted
  static std::vector<std::string> LoadAll(std::string_view path);

  // sprites in atlases
  static engine::SpritePtr LoadAtlasSprite(std::string_view atlasPath, std::string_view spriteName);
  static engine::SpritePtr LoadCardBackSprite(std::string_view name);
  static engine::SpritePtr LoadCardSprite(int style, std::string_view name);
  static engine::SpritePtr LoadUISprite(std::string_view name);
  static engine::SpritePtr LoadBackdropSprite(std::string_view name);
  // "Card/cardstyle03" for style 3
  static std::string CardAtlasPath(int style);
  // The faces of a style are drawn soon after it is chosen: have them decoded ahead.
  static void PrewarmCardStyle(int style);

  // forget the cached atlases (tests)
  static void ClearCache();
  static size_t CachedAtlasCount();

 private:
  static std::map<std::string, std::vector<engine::SpritePtr>, std::less<>>& AtlasCache();
  static engine::SpritePtr Search(const std::vector<engine::SpritePtr>& sprites, std::string_view name);
};

}  // namespace core
