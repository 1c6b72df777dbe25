#pragma once
// The template-building toolkit: every screen's builder makes its children through these, so the
// screens look alike and their builders stay short. Units are those of the 720 x 1280 portrait
// reference canvas. Pictures are resource paths ("Texture/UI/button_green", see UISprite);
// a picture with a nine-slice border is drawn sliced.
//
//   engine::Node* box = MakeImage(root, "Box", Place::Center({520, 360}), UISprite("panel_dialog"));
//   MakeLabel(*box, "Title", Place::TopStrip(80, 20), "rate.title", TextStyle::Title());
//   auto* ok = MakeButton(*box, "OkButton", Place::At(Anchor::Bottom, {220, 96}, {0, 40}),
//                         ButtonStyle::Primary("common.ok"));
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/res/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/text.h"
#include "engine/ui/text_anchor.h"

namespace engine {
class Button;
class Image;
class Node;
class ScrollRect;
class Slider;
class Toggle;
class ToggleGroup;
class VerticalLayoutGroup;
class HorizontalOrVerticalLayoutGroup;
}  // namespace engine

namespace app {

// ---- colours and sizes shared by the screens ------------------------------------------------
namespace Palette {
inline constexpr engine::Color TEXT_DARK{0.22f, 0.20f, 0.18f, 1.f};
inline constexpr engine::Color TEXT_MUTED{0.45f, 0.42f, 0.38f, 1.f};
inline constexpr engine::Color TEXT_LIGHT{1.f, 1.f, 1.f, 1.f};
inline constexpr engine::Color ICON_DARK{0.30f, 0.30f, 0.32f, 1.f};
inline constexpr engine::Color ACCENT_GREEN{0.20f, 0.62f, 0.34f, 1.f};
inline constexpr engine::Color GOLD{0.93f, 0.72f, 0.22f, 1.f};
inline constexpr engine::Color SCRIM{0.f, 0.f, 0.f, 0.55f};
}  // namespace Palette

namespace FontSize {
inline constexpr int SMALL = 24;
inline constexpr int BODY = 30;
inline constexpr int BUTTON = 32;
inline constexpr int TITLE = 40;
inline constexpr int HEADLINE = 56;
}  // namespace FontSize

// "Texture/UI/<name>": the folder of the generated interface pictures.
inline constexpr std::string_view UI_SPRITE_FOLDER = "Texture/UI/";
std::string UISprite(std::string_view name);

// ---- placement --------------------------------------------------------------------------------
namespace Anchor {
inline constexpr engine::Vec2 Center{0.5f, 0.5f};
inline constexpr engine::Vec2 Top{0.5f, 1.f};
inline constexpr engine::Vec2 Bottom{0.5f, 0.f};
inline constexpr engine::Vec2 Left{0.f, 0.5f};
inline constexpr engine::Vec2 Right{1.f, 0.5f};
inline constexpr engine::Vec2 TopLeft{0.f, 1.f};
inline constexpr engine::Vec2 TopRight{1.f, 1.f};
inline constexpr engine::Vec2 BottomLeft{0.f, 0.f};
inline constexpr engine::Vec2 BottomRight{1.f, 0.f};
}  // namespace Anchor

// A rect transform in its parent: anchors, pivot, anchored position and size delta.
struct Place {
  engine::Vec2 anchorMin = Anchor::Center;
  engine::Vec2 anchorMax = Anchor::Center;
  engine::Vec2 pivot = Anchor::Center;
  engine::Vec2 position;
  engine::Vec2 size{100.f, 100.f};

  // A box of `size` pinned at one point of the parent (that point is also its pivot), moved
  // by `offset` (towards the inside for edge anchors: pass positive numbers).
  static Place At(engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset = {});
  static Place Center(engine::Vec2 size, engine::Vec2 offset = {}) { return At(Anchor::Center, size, offset); }
  // Fills the parent less an inset on each side.
  static Place Fill(float left = 0.f, float right = 0.f, float top = 0.f, float bottom = 0.f);
  static Place Inset(float inset) { return Fill(inset, inset, inset, inset); }
  // A strip across the parent's top (or bottom) edge, `from` below the top (above the bottom),
  // `inset` in from the sides.
  static Place TopStrip(float height, float from = 0.f, float inset = 0.f);
  static Place BottomStrip(float height, float from = 0.f, float inset = 0.f);

  void ApplyTo(engine::Node& node) const;
};

// Portrait and landscape variants of one node: its place and whether it is shown. The base
// UIView::Layout switches every variant of its template (ApplyLayoutVariants).
class LayoutVariant : public engine::Behaviour {
 public:
  std::optional<Place> portrait;
  std::optional<Place> landscape;
  // Set by ShowOnlyIn; without it the variant leaves the node's activity alone.
  std::optional<bool> onlyInLandscape;

  void Apply(bool isLandscape);
};
// Gives the node both places (the portrait one applies now).
LayoutVariant* SetPlaces(engine::Node& node, const Place& portrait, const Place& landscape);
// The node shows only in one orientation.
LayoutVariant* ShowOnlyIn(engine::Node& node, bool landscape);
// Applies every variant under root (inactive nodes included).
void ApplyLayoutVariants(engine::Node& root, bool isLandscape);

// A plain child with a rect.
engine::Node* MakeNode(engine::Node& parent, std::string name, const Place& place);

// ---- pictures ------------------------------------------------------------------------------------
// Sets an Image on the node: the picture at `spritePath` (sliced when it has a border), or a
// solid rectangle of `tint` when the path is empty. A missing picture is logged by the resources.
engine::Image* AddImage(engine::Node& node, std::string_view spritePath, engine::Color tint = engine::Color::White());
engine::Node* MakeImage(engine::Node& parent, std::string name, const Place& place, std::string_view spritePath,
                        engine::Color tint = engine::Color::White());

// ---- texts ---------------------------------------------------------------------------------------
struct TextStyle {
  int size = FontSize::BODY;
  engine::Color color = Palette::TEXT_DARK;
  engine::TextAnchor align = engine::TextAnchor::MiddleCenter;
  engine::Text::FontStyle style = engine::Text::FontStyle::Normal;
  bool wrap = true;

  static TextStyle Body() { return {}; }
  static TextStyle Title() {
    return {FontSize::TITLE, Palette::TEXT_LIGHT, engine::TextAnchor::MiddleCenter, engine::Text::FontStyle::Bold};
  }
  static TextStyle ButtonLabel() {
    return {FontSize::BUTTON, Palette::TEXT_LIGHT, engine::TextAnchor::MiddleCenter, engine::Text::FontStyle::Bold,
            false};
  }
  TextStyle Sized(int s) const { TextStyle t = *this; t.size = s; return t; }
  TextStyle Colored(engine::Color c) const { TextStyle t = *this; t.color = c; return t; }
  TextStyle Aligned(engine::TextAnchor a) const { TextStyle t = *this; t.align = a; return t; }
};
// A text showing `text` as given (numbers, names).
engine::Text* MakeText(engine::Node& parent, std::string name, const Place& place, std::string_view text,
                       const TextStyle& style = {});
// A text showing the translation of `key`, kept up to date when the language changes.
engine::Text* MakeLabel(engine::Node& parent, std::string name, const Place& place, std::string_view key,
                        const TextStyle& style = {});

// ---- controls --------------------------------------------------------------------------------------
struct ButtonStyle {
  std::string sprite = UISprite("button_green");
  engine::Color tint = engine::Color::White();
  std::string icon;  // resource path of a glyph, optional
  engine::Color iconColor = Palette::TEXT_LIGHT;
  float iconSize = 56.f;
  std::string labelKey;  // translated label, optional
  std::string text;      // or a literal label
  TextStyle label = TextStyle::ButtonLabel();

  static ButtonStyle Primary(std::string_view key);    // green
  static ButtonStyle Secondary(std::string_view key);  // blue
  static ButtonStyle Neutral(std::string_view key);    // grey
  static ButtonStyle Warning(std::string_view key);    // red
  // A round button carrying a glyph.
  static ButtonStyle Round(std::string_view iconName, std::string_view colour = "green");
  ButtonStyle WithIcon(std::string_view iconName) const;
  // The label at another size, and the glyph too when iconPixels is given.
  ButtonStyle Sized(int labelSize, float iconPixels = 0.f) const;
};
// A button: its picture, then "Icon" and "Label" children (icon left of the label when both).
engine::Button* MakeButton(engine::Node& parent, std::string name, const Place& place, const ButtonStyle& style);

enum class ToggleLook {
  Switch,    // sliding switch
  Checkbox,  // box with a tick
  Radio,     // choice dot
  Segment,   // one choice of a segmented row, its label on both state pictures
};
struct ToggleStyle {
  ToggleLook look = ToggleLook::Switch;
  std::string labelKey;  // Segment: the label on the choice
  bool isOn = false;
  engine::ToggleGroup* group = nullptr;
};
// A toggle: "Background", then "Checkmark" (shown while on); a label beside a box or dot is
// "Label", a segment's are "Background/Label" and "Checkmark/Label".
engine::Toggle* MakeToggle(engine::Node& parent, std::string name, const Place& place, const ToggleStyle& style);

struct SliderStyle {
  float min = 0.f;
  float max = 1.f;
  float value = 0.f;
  bool wholeNumbers = false;
  bool handle = true;  // false: a progress bar that only shows the value
  bool interactable = true;
};
// A slider: "Background", "Fill Area/Fill" and "Handle Slide Area/Handle".
engine::Slider* MakeSlider(engine::Node& parent, std::string name, const Place& place, const SliderStyle& style);

// ---- shapes ---------------------------------------------------------------------------------------
// The dialog skeleton: "Mask" (dimming the screen), "Panel" with "TopBar" (title and
// "CloseButton") and "Body", the area below the bar where a screen puts its content.
struct DialogStyle {
  std::string titleKey;
  engine::Vec2 portraitSize{660.f, 1000.f};
  engine::Vec2 landscapeSize{1000.f, 640.f};
  float topBarHeight = 110.f;
  float bodyPadding = 28.f;
  bool closeButton = true;
};
struct DialogParts {
  engine::Node* mask = nullptr;
  engine::Node* panel = nullptr;
  engine::Node* topBar = nullptr;
  engine::Text* title = nullptr;
  engine::Button* closeButton = nullptr;
  engine::Node* body = nullptr;
};
// Builds the skeleton into a view's root (which it stretches over its parent).
DialogParts MakeDialog(engine::Node& root, const DialogStyle& style);

// A full-screen dimming layer that catches clicks meant for what lies below.
engine::Node* MakeScrim(engine::Node& parent, std::string name = "Mask");

// A list that scrolls when it outgrows its box: the named node (the viewport) clips, its child
// "Content" grows with its items (one after the other, top first, or left first when
// horizontal). Put items into `content`.
struct ScrollList {
  engine::Node* viewport = nullptr;
  engine::Node* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
  engine::HorizontalOrVerticalLayoutGroup* layout = nullptr;
};
ScrollList MakeScrollList(engine::Node& parent, std::string name, const Place& place, bool vertical = true,
                          float spacing = 12.f);

}  // namespace app
