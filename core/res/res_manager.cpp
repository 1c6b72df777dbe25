/*
 * Loads texts, templates and sprites through the engine's resource services. The sprite loaders
 * all funnel into LoadAtlasSprite, which keeps the list of sprites loaded for each atlas path and
 * searches it by name. That cache is shared static state and lasts until ClearCache.
 */
#include "core/res/res_manager.h"

#include <fmt/format.h>

#include "engine/core/singletons.h"
#include "engine/log/log.h"
#include "engine/res/resources.h"
#include "engine/scene/templates.h"

namespace core {

// Initialising this constant registers ClearCache with the engine; the value itself is not read.
[[maybe_unused]] const bool joined = engine::Singletons::JoinForRun(&ResManager::ClearCache);

// The map is built on first use, so it does not depend on the initialisation order of other files.
// The transparent comparator lets find take a string_view without building a string.
std::map<std::string, std::vector<engine::SpritePtr>, std::less<>>& ResManager::AtlasCache() {
  static std::map<std::string, std::vector<engine::SpritePtr>, std::less<>> cache;
  return cache;
}

void ResManager::ClearCache() { AtlasCache().clear(); }

size_t ResManager::CachedAtlasCount() { return AtlasCache().size(); }

std::optional<std::string> ResManager::ReadTextFile(std::string_view path) {
  auto text = engine::Resources::Instance().LoadText(path);
  if (!text) engine::Log::Warning("ReadTextFile not find " + std::string(path));
  return text;
}

engine::Node* ResManager::Load(std::string_view path, engine::Node* parent) {
  return engine::Templates::Instance().Instantiate(path, parent);
}

std::vector<std::string> ResManager::LoadAll(std::string_view path) {
  return engine::Resources::Instance().LoadAllNames(path);
}

// Walks the list in order and returns the first match, passing over null entries. A miss is logged
// and gives null.
engine::SpritePtr ResManager::Search(const std::vector<engine::SpritePtr>& sprites, std::string_view name) {
  for (const auto& s : sprites)
    if (s && s->name == name) return s;
  engine::Log::Warning("图片名:" + std::string(name) + "; 在图集中找不到");
  return nullptr;
}

engine::SpritePtr ResManager::LoadAtlasSprite(std::string_view atlasPath, std::string_view spriteName) {
  auto& cache = AtlasCache();
  if (auto it = cache.find(atlasPath); it != cache.end()) {
    if (auto hit = Search(it->second, spriteName)) return hit;
  }
  // Not cached yet, or the name is missing from what was cached: load again.
  std::vector<engine::SpritePtr> loaded = engine::Resources::Instance().LoadAll(atlasPath);
  // The first list loaded for a path is the one kept. It is copied in rather than moved, because
  // the search below still reads it.
  if (!cache.contains(atlasPath)) cache.emplace(std::string(atlasPath), loaded);
  return Search(loaded, spriteName);
}

engine::SpritePtr ResManager::LoadCardBackSprite(std::string_view name) {
  return LoadAtlasSprite(CARD_BACK_ATLAS, name);
}

std::string ResManager::CardAtlasPath(int style) { return fmt::format(CARD_ATLAS_PATTERN, style); }

// Prepares the texture only and leaves the sprite cache unfilled, so the first LoadCardSprite of
// the style still loads its list. A missing atlas is passed over.
void ResManager::PrewarmCardStyle(int style) {
  if (const engine::AtlasPtr atlas = engine::Resources::Instance().LoadAtlas(CardAtlasPath(style))) {
    engine::Resources::Instance().Prewarm(atlas->texture);
  }
}

engine::SpritePtr ResManager::LoadCardSprite(int style, std::string_view name) {
  return LoadAtlasSprite(CardAtlasPath(style), name);
}

engine::SpritePtr ResManager::LoadUISprite(std::string_view name) { return LoadAtlasSprite(UI_ATLAS, name); }

engine::SpritePtr ResManager::LoadBackdropSprite(std::string_view name) {
  return LoadAtlasSprite(BACKDROP_ATLAS, name);
}

}  // namespace core
