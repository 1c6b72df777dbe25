#include "services/games/games_service_screen.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "services/common/back_key_holder.h"
#include "services/common/overlay.h"

namespace services {

engine::Node* GamesServiceScreen::Show(std::string_view title, const std::vector<std::string>& lines) {
  engine::Scene* scene = engine::Scene::Current();
  if (!scene) return nullptr;
  if (engine::Node* open = scene->Find(NODE_NAME)) engine::Destroy(open);
  engine::Scene::BuildScope build(*scene);
  engine::Node* panel = MakeOverlay(*scene, NODE_NAME);
  engine::Weak<engine::Node> root = panel->parent();
  auto close = [root] {
    if (root) engine::Destroy(root.Get());
  };
  panel->AddComponent<engine::Button>()->onClick.AddListener(close);
  root->AddComponent<BackKeyHolder>()->onBack = close;  // the key closes it, as a tap does
  FitLine(*engine::MakeText(*panel, "Title", engine::Place::TopStrip(TITLE_HEIGHT, 0.f, MARGIN), title,
                            OverlayStyle::Text(OverlayStyle::TITLE_SIZE, engine::TextAnchor::MiddleCenter)));
  std::string body;
  for (const std::string& line : lines) body += line + "\n";
  // a long list, or long names, are drawn smaller rather than cut off
  FitSentence(*engine::MakeText(*panel, "Lines", engine::Place::Fill(MARGIN, MARGIN, TITLE_HEIGHT, MARGIN), body,
                                OverlayStyle::Text(OverlayStyle::BODY_SIZE, engine::TextAnchor::UpperLeft)))
      .raycastTarget = false;
  return panel->parent();
}

}  // namespace services
