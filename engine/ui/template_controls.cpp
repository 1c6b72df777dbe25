/*
 * Assembles buttons, toggles and sliders from nodes, pictures and labels, and links each control
 * component to the parts it drives. Every builder makes a root node at the given place, adds the
 * component and its child parts, and returns the component. Toggles and sliders receive their
 * starting state after their parts are linked, so the first refresh can reach them.
 */
#include "engine/ui/template_controls.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"

namespace engine {
namespace {

constexpr float ICON_LABEL_GAP = 12.f;
constexpr float SWITCH_KNOB_INSET = 4.f;
constexpr float TOGGLE_FALLBACK_HEIGHT = 56.f;  // for a place whose height comes from its parent
constexpr float LABEL_GAP = 16.f;

}  // namespace

ButtonStyle ButtonStyle::Sized(int labelSize, float iconPixels) const {
  ButtonStyle s = *this;
  s.label = s.label.Sized(labelSize);
  // Zero or a negative size keeps the current glyph size.
  if (iconPixels > 0.f) s.iconSize = iconPixels;
  return s;
}

Button* MakeButton(Node& parent, std::string name, const Place& place, const ButtonStyle& style) {
  Node* n = MakeNode(parent, std::move(name), place);
  Image* bg = AddImage(*n, style.sprite, style.tint);
  auto* button = n->AddComponent<Button>();
  button->targetGraphic = bg;
  const bool hasLabel = !style.labelKey.empty() || !style.text.empty();
  if (!style.icon.empty()) {
    const Vec2 iconSize{style.iconSize, style.iconSize};
    const Place iconPlace = hasLabel ? Place::At(Anchor::Left, iconSize, {ICON_LABEL_GAP * 2.f, 0.f})
                                     : Place::Center(iconSize);
    AddDecor(*MakeNode(*n, "Icon", iconPlace), style.icon, style.iconColor);
  }
  if (hasLabel) {
    // With a 56-unit icon, the glyph covers 24..80 from the left edge and the label starts at 56 +
    // 36 = 92, one gap further on. Without an icon the label starts at 12.
    const float left = style.icon.empty() ? ICON_LABEL_GAP : style.iconSize + ICON_LABEL_GAP * 3.f;
    const Place labelPlace = Place::Fill(left, ICON_LABEL_GAP, 0.f, 0.f);
    // A key wins over literal text when both are set.
    if (!style.labelKey.empty()) {
      MakeKeyedText(style.makeLabel, *n, "Label", labelPlace, style.labelKey, style.label);
    } else {
      MakeText(*n, "Label", labelPlace, style.text, style.label);
    }
  }
  return button;
}

Toggle* MakeToggle(Node& parent, std::string name, const Place& place, const ToggleStyle& style) {
  Node* n = MakeNode(parent, std::move(name), place);
  auto* toggle = n->AddComponent<Toggle>();
  // Knobs and boxes are squares cut from this height, so it must be positive; a stretched place
  // carries a size of zero or less here.
  const float h = place.size.y > 0.f ? place.size.y : TOGGLE_FALLBACK_HEIGHT;
  const ToggleSkin& skin = style.skin();
  Node* background = nullptr;
  Node* check = nullptr;
  switch (style.look) {
    case ToggleLook::Switch: {
      background = MakeImage(*n, "Background", Place::Fill(), skin.off);
      // A 56-unit switch gets a 48-unit knob. It sits 4 units from the left edge in the off
      // picture and 4 from the right edge in the on picture, so showing the check looks like the
      // knob sliding across.
      const Vec2 knob{h - 2.f * SWITCH_KNOB_INSET, h - 2.f * SWITCH_KNOB_INSET};
      AddDecor(*MakeNode(*background, "Knob", Place::At(Anchor::Left, knob, {SWITCH_KNOB_INSET, 0.f})), skin.knob);
      check = MakeImage(*n, "Checkmark", Place::Fill(), skin.on);
      AddDecor(*MakeNode(*check, "Knob", Place::At(Anchor::Right, knob, {SWITCH_KNOB_INSET, 0.f})), skin.knob);
      break;
    }
    case ToggleLook::Checkbox:
    case ToggleLook::Radio: {
      // Both pictures share one place, so the check covers the box exactly.
      const Place mark = Place::At(Anchor::Left, {h, h});
      background = MakeImage(*n, "Background", mark, skin.off);
      check = MakeImage(*n, "Checkmark", mark, skin.on);
      if (!style.labelKey.empty()) {
        MakeKeyedText(style.makeLabel, *n, "Label", Place::Fill(h + LABEL_GAP, 0.f, 0.f, 0.f), style.labelKey,
                      style.label);
      }
      break;
    }
    case ToggleLook::Segment: {
      // Each state carries its own label, so the chosen one can read in its own colour.
      background = MakeImage(*n, "Background", Place::Fill(), skin.off);
      check = MakeImage(*n, "Checkmark", Place::Fill(), skin.on);
      if (!style.labelKey.empty()) {
        MakeKeyedText(style.makeLabel, *background, "Label", Place::Inset(LABEL_GAP), style.labelKey,
                      style.segmentLabel);
        MakeKeyedText(style.makeLabel, *check, "Label", Place::Inset(LABEL_GAP), style.labelKey,
                      style.chosenSegmentLabel);
      }
      break;
    }
  }
  // The check lies over the background's area. With its raycasts off, the background stays the
  // pointer target as well as the tinted graphic, whether the toggle is on or off.
  check->GetComponent<Image>()->raycastTarget = false;
  toggle->targetGraphic = background->GetComponent<Image>();
  toggle->graphic = check;
  toggle->SetIsOnWithoutNotify(style.isOn);
  if (style.group) toggle->SetGroup(style.group);
  return toggle;
}

Slider* MakeSlider(Node& parent, std::string name, const Place& place, const SliderStyle& style) {
  Node* n = MakeNode(parent, std::move(name), place);
  auto* slider = n->AddComponent<Slider>();
  Node* background = MakeImage(*n, "Background", Place::Fill(), style.trackSprite);
  Node* area = MakeNode(*n, "Fill Area", Place::Fill());
  Node* fill = MakeNode(*area, "Fill", Place::Fill());
  AddDecor(*fill, style.fillSprite);
  slider->targetGraphic = background->GetComponent<Image>();
  slider->fillRect = fill;
  if (style.handle) {
    // The slide area loses half a handle at each end, so a handle centred on either end stays
    // within the track: a 56-unit handle on a 300-unit track travels 244 units. Pointer positions
    // are mapped onto this shorter area too.
    const float half = style.handleSize * 0.5f;
    Node* slide = MakeNode(*n, "Handle Slide Area", Place::Fill(half, half, 0.f, 0.f));
    Node* handle = MakeImage(*slide, "Handle", Place::At(Anchor::Left, {style.handleSize, style.handleSize}),
                             style.handleSprite);
    // Place::At put the pivot on the left edge; centring it keeps the middle of the handle on the
    // anchor that follows the value.
    handle->SetPivot(Anchor::Center);
    slider->handleRect = handle;
  }
  // The range comes before the value because each Set clamps: with the default 0..1 still in
  // force, a value of 5 would become 1. SetRange also refreshes the visuals when the value does
  // not change, which positions the parts for a starting value of 0.
  slider->SetRange(style.min, style.max);
  slider->SetWholeNumbers(style.wholeNumbers);
  slider->SetValueWithoutNotify(style.value);
  slider->SetInteractable(style.interactable);
  // A bar without a handle takes pointer hits only while it is interactable, so a display-only bar
  // does not catch presses.
  if (!style.handle) background->GetComponent<Image>()->raycastTarget = style.interactable;
  return slider;
}

}  // namespace engine
