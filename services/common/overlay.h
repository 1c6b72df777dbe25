#pragma once
// The stand-ins' own screens (a service's list, a consent form) are drawn over the game on a
// canvas of their own, from plain engine widgets: the game's look is not theirs.
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/text_anchor.h"

namespace engine {
class Button;
class Node;
class Scene;
class Text;
}  // namespace engine

namespace services {

struct OverlayStyle {
  static constexpr engine::Color BACKDROP{0.08f, 0.10f, 0.14f, 0.94f};
  static constexpr engine::Color INK{1.f, 1.f, 1.f, 1.f};
  static constexpr engine::Color BUTTON{0.20f, 0.45f, 0.85f, 1.f};
  static constexpr engine::Color BUTTON_QUIET{0.30f, 0.33f, 0.38f, 1.f};
  static constexpr int SORTING_ORDER = 1000;
  static constexpr int TITLE_SIZE = 40;
  static constexpr int BODY_SIZE = 28;
};

// A root node named `name` with a canvas above the game, holding a full-window panel
// ("<name>/Panel") of the backdrop colour. Returns the panel.
engine::Node* MakeOverlay(engine::Scene& scene, std::string_view name);

// A child spanning the parent between the anchors (0..1), inset by the offsets.
engine::Node* AddBox(engine::Node& parent, std::string name, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                     engine::Vec2 offsetMin = {}, engine::Vec2 offsetMax = {});
engine::Text* AddLabel(engine::Node& box, std::string_view text, int size, engine::TextAnchor alignment);
// A filled box with a centred label; the label node is "<name>/Label".
engine::Button* AddButton(engine::Node& box, std::string_view label, engine::Color fill);

}  // namespace services
