/*
 * Supplies the common look of the overlay screens: text and button styles, the shrink rules for
 * texts of varying length, and the root canvas with its backdrop. A screen calls MakeOverlay
 * first, adds its controls to the returned panel and passes their texts through the Fit functions.
 */
#include "services/common/overlay.h"

#include <cmath>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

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

namespace {

constexpr float SHORT_SIDE = 720.f;

// The floor comes from the size the text has now, so the size must be set first. It is rounded up:
// 28 gives 16.8, hence 17.
void Shrink(engine::Text& text) { text.SetMinFontSize(int(std::ceil(float(text.fontSize()) * SHRINK_MIN_SCALE))); }

}  // namespace

engine::Text& FitLine(engine::Text& text) {
  text.SetHorizontalOverflow(engine::Text::HorizontalWrap::Overflow);
  Shrink(text);
  return text;
}

engine::Text& FitSentence(engine::Text& text) {
  text.SetHorizontalOverflow(engine::Text::HorizontalWrap::Wrap);
  Shrink(text);
  return text;
}

// A null button, or one without a "Label" text, comes back unchanged, so the call can wrap the
// making of a button.
engine::Button* FitLabel(engine::Button* button) {
  engine::Node* label = button ? button->node().FindChild("Label") : nullptr;
  if (engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr) Shrink(*text);
  return button;
}

engine::Node* MakeOverlay(engine::Scene& scene, std::string_view name) {
  engine::Node* root = scene.CreateNode(std::string(name));
  root->AddComponent<engine::Canvas>()->sortingOrder = OverlayStyle::SORTING_ORDER;
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  // With a square reference and Expand, the smaller of the two ratios sets the scale: a 1440 by
  // 2160 window gets a scale of 2 and measures 720 by 1080 units.
  scaler->referenceResolution = {SHORT_SIDE, SHORT_SIDE};
  scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
  return engine::MakeImage(*root, "Panel", engine::Place::Fill(), "", OverlayStyle::BACKDROP);
}

}  // namespace services
