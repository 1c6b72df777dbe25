#pragma once
// The stand-ins' own screens (a service's list, a consent form) are drawn over the game on a
// canvas of their own, with the engine's template toolkit and a plain look of their own: the
// game's look is not theirs.
#include <string_view>

#include "engine/ui/template_controls.h"
#include "engine/ui/template_kit.h"

namespace services {

struct OverlayStyle {
  static constexpr engine::Color BACKDROP{0.08f, 0.10f, 0.14f, 0.94f};
  static constexpr engine::Color INK{1.f, 1.f, 1.f, 1.f};
  static constexpr engine::Color BUTTON{0.20f, 0.45f, 0.85f, 1.f};
  static constexpr engine::Color BUTTON_QUIET{0.30f, 0.33f, 0.38f, 1.f};
  static constexpr int SORTING_ORDER = 1000;
  static constexpr int TITLE_SIZE = 40;
  static constexpr int BODY_SIZE = 28;

  static engine::TextStyle Text(int size, engine::TextAnchor alignment);
  static engine::ButtonStyle Button(std::string_view label, engine::Color fill);
};

// Texts whose translations vary a lot in length: a line shrinks to its box (down to
// SHRINK_MIN_SCALE of its size), a sentence wraps and shrinks only when it still spills out, and a
// button's "Label" shrinks as it is laid out.
inline constexpr float SHRINK_MIN_SCALE = 0.6f;
engine::Text& FitLine(engine::Text& text);
engine::Text& FitSentence(engine::Text& text);
engine::Button* FitLabel(engine::Button* button);

// A root node named `name` with a canvas above the game, holding a full-window panel
// ("<name>/Panel") of the backdrop colour. The canvas puts 720 units on the window's short
// side, so a landscape window is as roomy as a portrait one, only wider. Returns the panel.
engine::Node* MakeOverlay(engine::Scene& scene, std::string_view name);

}  // namespace services
