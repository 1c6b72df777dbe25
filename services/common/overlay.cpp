#include "services/common/overlay.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace services {

engine::Node* MakeOverlay(engine::Scene& scene, std::string_view name) {
  engine::Node* root = scene.CreateNode(std::string(name));
  root->AddComponent<engine::Canvas>()->sortingOrder = OverlayStyle::SORTING_ORDER;
  root->AddComponent<engine::CanvasScaler>();
  engine::Node* panel = AddBox(*root, "Panel", {0.f, 0.f}, {1.f, 1.f});
  panel->AddComponent<engine::Image>()->color = OverlayStyle::BACKDROP;
  return panel;
}

engine::Node* AddBox(engine::Node& parent, std::string name, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                     engine::Vec2 offsetMin, engine::Vec2 offsetMax) {
  engine::Node* n = parent.AddChild(std::move(name));
  n->SetAnchors(anchorMin, anchorMax);
  n->SetOffsetMin(offsetMin);
  n->SetOffsetMax(offsetMax);
  return n;
}

engine::Text* AddLabel(engine::Node& box, std::string_view text, int size, engine::TextAnchor alignment) {
  auto* t = box.AddComponent<engine::Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetAlignment(alignment);
  t->color = OverlayStyle::INK;
  t->raycastTarget = false;
  return t;
}

engine::Button* AddButton(engine::Node& box, std::string_view label, engine::Color fill) {
  box.AddComponent<engine::Image>()->color = fill;
  auto* button = box.AddComponent<engine::Button>();
  AddLabel(*AddBox(box, "Label", {0.f, 0.f}, {1.f, 1.f}), label, OverlayStyle::BODY_SIZE, engine::TextAnchor::MiddleCenter);
  return button;
}

}  // namespace services
