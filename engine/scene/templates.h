#pragma once
// Templates: C++ builder functions registered under resource paths ("Prefabs/Card").
// A builder fills in a fresh root node (named after the path's last part). The build runs
// inside a Scene::BuildScope, so components wake only once the whole template exists.
// Registration is explicit (a layer's Register...Templates() at start-up), since builders
// in a static library would not be linked in by a static initialiser alone.
//
//   engine::Templates::Instance().Register("Prefabs/Card", [](engine::Node& root) {
//     root.SetSizeDelta({120, 160});
//     root.AddChild("Face")->AddComponent<engine::Image>();
//     root.AddComponent<Card>();
//   });
//   engine::Node* card = engine::Instantiate("Prefabs/Card", table);
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"

namespace engine {

class Node;
class Scene;

class Templates : public Singleton<Templates> {
 public:
  using Builder = std::function<void(Node& root)>;

  void Register(std::string path, Builder builder);  // replaces an earlier one
  bool Has(std::string_view path) const;
  // A new node under `parent` (owned by it), or a root of `scene` (default: the parent's
  // scene, else Scene::Current()). Null and a warning when no template has that path.
  Node* Instantiate(std::string_view path, Node* parent = nullptr, Scene* scene = nullptr);
  void Clear() { builders_.clear(); }

 private:
  std::map<std::string, Builder, std::less<>> builders_;
};

inline Node* Instantiate(std::string_view path, Node* parent = nullptr) {
  return Templates::Instance().Instantiate(path, parent);
}

}  // namespace engine
