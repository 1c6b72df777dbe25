#pragma once
// The toolkit's controls: buttons, toggles and sliders, wired for input. Like the rest of the
// toolkit they know no look: a layer's presets fill in the pictures, colours and label styles.
//
//   Button* ok = MakeButton(*box, "OkButton", Place::At(Anchor::Bottom, {220, 96}, {0, 40}), okStyle);
#include <array>
#include <string>

#include "engine/ui/template_kit.h"

namespace engine {

class Button;
class Slider;
class Toggle;
class ToggleGroup;

inline constexpr float DEFAULT_ICON_SIZE = 56.f;

struct ButtonStyle {
  std::string sprite;  // empty: a solid rectangle of the tint
  Color tint = Color::White();
  std::string icon;  // resource path of a glyph, optional
  Color iconColor = Color::White();
  float iconSize = DEFAULT_ICON_SIZE;
  std::string labelKey;  // translated label (through makeLabel), optional
  std::string text;      // or a literal label
  TextStyle label;
  LabelMaker makeLabel;

  // The label at another size, and the glyph too when iconPixels is given.
  ButtonStyle Sized(int labelSize, float iconPixels = 0.f) const;
};
// A button: its picture, then "Icon" and "Label" children (icon left of the label when both).
Button* MakeButton(Node& parent, std::string name, const Place& place, const ButtonStyle& style);

enum class ToggleLook {
  Switch,    // sliding switch
  Checkbox,  // box with a tick
  Radio,     // choice dot
  Segment,   // one choice of a segmented row, its label on both state pictures
};
inline constexpr size_t TOGGLE_LOOK_COUNT = 4;
// The pictures of one look; empty paths draw solid rectangles. Only a switch has a knob.
struct ToggleSkin {
  std::string off;
  std::string on;
  std::string knob;
};
struct ToggleStyle {
  ToggleLook look = ToggleLook::Switch;
  std::string labelKey;  // beside a box or dot, or on a segment
  bool isOn = false;
  ToggleGroup* group = nullptr;
  std::array<ToggleSkin, TOGGLE_LOOK_COUNT> skins;  // by look
  TextStyle label = TextStyle{}.Aligned(TextAnchor::MiddleLeft);  // beside a box or dot
  TextStyle segmentLabel;        // on a segment that is off
  TextStyle chosenSegmentLabel;  // on a segment that is on
  LabelMaker makeLabel;

  const ToggleSkin& skin() const { return skins[static_cast<size_t>(look)]; }
};
// A toggle: "Background", then "Checkmark" (shown while on); a label beside a box or dot is
// "Label", a segment's are "Background/Label" and "Checkmark/Label".
Toggle* MakeToggle(Node& parent, std::string name, const Place& place, const ToggleStyle& style);

struct SliderStyle {
  float min = 0.f;
  float max = 1.f;
  float value = 0.f;
  bool wholeNumbers = false;
  bool handle = true;  // false: a progress bar that only shows the value
  bool interactable = true;
  std::string trackSprite;  // empty paths draw solid rectangles
  std::string fillSprite;
  std::string handleSprite;
  float handleSize = DEFAULT_ICON_SIZE;
};
// A slider: "Background", "Fill Area/Fill" and "Handle Slide Area/Handle".
Slider* MakeSlider(Node& parent, std::string name, const Place& place, const SliderStyle& style);

}  // namespace engine
