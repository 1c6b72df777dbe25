/*
 * Maps resource paths to builder functions and runs one to fill a fresh node tree. Instantiate
 * settles both the builder and the target scene before it creates anything, so a failed call
 * returns null and leaves no node behind.
 */
#include "engine/scene/templates.h"

#include <string>

#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

void Templates::Register(std::string path, Builder builder) { builders_[std::move(path)] = std::move(builder); }

bool Templates::Has(std::string_view path) const { return builders_.find(path) != builders_.end(); }

Node* Templates::Instantiate(std::string_view path, Node* parent, Scene* scene) {
  auto it = builders_.find(path);
  if (it == builders_.end()) {
    Log::Warning("no template \"" + std::string(path) + "\"");
    return nullptr;
  }
  Scene* target = parent ? &parent->scene() : (scene ? scene : Scene::Current());
  if (!target) {
    Log::Warning("no scene to build \"" + std::string(path) + "\" in");
    return nullptr;
  }
  const size_t cut = path.rfind('/');
  std::string name(cut == std::string_view::npos ? path : path.substr(cut + 1));
  Builder builder = it->second;  // a builder may register templates
  // Closes on the way out, after the builder has run; inside another template's build, waking
  // waits for that outer scope.
  Scene::BuildScope scope(*target);
  Node* root = target->CreateNode(std::move(name), parent);
  builder(*root);
  return root;
}

}  // namespace engine
