#include "services/common/overlay.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace services {

engine::TextStyle OverlayStyle::Text(int size, engine::TextAnchor alignment) {
  engine::TextStyle s;
  s.size = size;
  s.color = INK;
  s.align = alignment;
  return s;
}

engine::ButtonStyle OverlayStyle::Button(std::string_view label, engine::Color fill) {
  engine::ButtonStyle s;
  s.tint = fill;
  s.text = std::string(label);
  s.label = Text(BODY_SIZE, engine::TextAnchor::MiddleCenter);
  return s;
}

engine::Node* MakeOverlay(engine::Scene& scene, std::string_view name) {
  engine::Node* root = scene.CreateNode(std::string(name));
  root->AddComponent<engine::Canvas>()->sortingOrder = OverlayStyle::SORTING_ORDER;
  root->AddComponent<engine::CanvasScaler>();
  return engine::MakeImage(*root, "Panel", engine::Place::Fill(), "", OverlayStyle::BACKDROP);
}

}  // namespace services
