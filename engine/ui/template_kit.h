#pragma once
// The template-building toolkit: every builder makes its children through these, so builders
// stay short and alike. It knows no look: pictures, colours and sizes come in through the styles,
// and each layer keeps its own presets of them (an empty picture path draws a solid rectangle).
// Units are those of the canvas's reference resolution; a picture with a nine-slice border is
// drawn sliced. The controls (buttons, toggles, sliders) are in template_controls.h.
//
//   engine::Node* box = MakeImage(root, "Box", Place::Center({520, 360}), "Pictures/panel");
//   MakeText(*box, "Title", Place::TopStrip(80, 20), "Hello", titleStyle);
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/text.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup;
class Image;
class Node;
class ScrollRect;

// ---- placement ----------------------------------------------------------------------------------
namespace Anchor {
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Top{0.5f, 1.f};
inline constexpr Vec2 Bottom{0.5f, 0.f};
inline constexpr Vec2 Left{0.f, 0.5f};
inline constexpr Vec2 Right{1.f, 0.5f};
inline constexpr Vec2 TopLeft{0.f, 1.f};
inline constexpr Vec2 TopRight{1.f, 1.f};
inline constexpr Vec2 BottomLeft{0.f, 0.f};
inline constexpr Vec2 BottomRight{1.f, 0.f};
}  // namespace Anchor

// A rect transform in its parent: anchors, pivot, anchored position and size delta.
struct Place {
  Vec2 anchorMin = Anchor::Center;
  Vec2 anchorMax = Anchor::Center;
  Vec2 pivot = Anchor::Center;
  Vec2 position;
  Vec2 size{100.f, 100.f};

  // A box of `size` pinned at one point of the parent (that point is also its pivot), moved
  // by `offset` (towards the inside for edge anchors: pass positive numbers).
  static Place At(Vec2 anchor, Vec2 size, Vec2 offset = {});
  static Place Center(Vec2 size, Vec2 offset = {}) { return At(Anchor::Center, size, offset); }
  // Fills the parent less an inset on each side.
  static Place Fill(float left = 0.f, float right = 0.f, float top = 0.f, float bottom = 0.f);
  static Place Inset(float inset) { return Fill(inset, inset, inset, inset); }
  // A strip across the parent's top (or bottom) edge, `from` below the top (above the bottom),
  // `inset` in from the sides.
  static Place TopStrip(float height, float from = 0.f, float inset = 0.f);
  static Place BottomStrip(float height, float from = 0.f, float inset = 0.f);

  void ApplyTo(Node& node) const;
};

// Portrait and landscape variants of one node: its place and whether it is shown. A view's
// layout switches every variant of its template (ApplyLayoutVariants).
class LayoutVariant : public Behaviour {
 public:
  std::optional<Place> portrait;
  std::optional<Place> landscape;
  // Set by ShowOnlyIn; without it the variant leaves the node's activity alone.
  std::optional<bool> onlyInLandscape;

  void Apply(bool isLandscape);
};
// Gives the node both places (the portrait one applies now).
LayoutVariant* SetPlaces(Node& node, const Place& portrait, const Place& landscape);
// The node shows only in one orientation.
LayoutVariant* ShowOnlyIn(Node& node, bool landscape);
// Applies every variant under root (inactive nodes included).
void ApplyLayoutVariants(Node& root, bool isLandscape);

// A plain child with a rect.
Node* MakeNode(Node& parent, std::string name, const Place& place);

// ---- pictures -------------------------------------------------------------------------------------
// Sets an Image on the node: the picture at `spritePath` (sliced when it has a border), or a
// solid rectangle of `tint` when the path is empty. A missing picture is logged by the resources.
Image* AddImage(Node& node, std::string_view spritePath, Color tint = Color::White());
Node* MakeImage(Node& parent, std::string name, const Place& place, std::string_view spritePath,
                Color tint = Color::White());
// The same, not taking hits: a decoration on something that does.
Image* AddDecor(Node& node, std::string_view spritePath, Color tint = Color::White());
Node* MakeDecor(Node& parent, std::string name, const Place& place, std::string_view spritePath,
                Color tint = Color::White());

// ---- texts ----------------------------------------------------------------------------------------
struct TextStyle {
  int size = Text::DEFAULT_FONT_SIZE;
  Color color = Color::Black();
  TextAnchor align = TextAnchor::MiddleCenter;
  Text::FontStyle style = Text::FontStyle::Normal;
  bool wrap = true;

  TextStyle Sized(int s) const { TextStyle t = *this; t.size = s; return t; }
  TextStyle Colored(Color c) const { TextStyle t = *this; t.color = c; return t; }
  TextStyle Aligned(TextAnchor a) const { TextStyle t = *this; t.align = a; return t; }
};
// A text showing `text` as given. The style is always passed: a layer's look picks it.
Text* MakeText(Node& parent, std::string name, const Place& place, std::string_view text, const TextStyle& style);

// Makes a text that shows the translation of `key` (each layer has its own translations).
// Controls given a label key call it; without one they show the key as it stands.
using LabelMaker =
    std::function<Text*(Node& parent, std::string name, const Place& place, std::string_view key, const TextStyle& style)>;
Text* MakeKeyedText(const LabelMaker& maker, Node& parent, std::string name, const Place& place, std::string_view key,
                    const TextStyle& style);

// ---- shapes ---------------------------------------------------------------------------------------
// A full-screen dimming layer that catches clicks meant for what lies below.
struct ScrimStyle {
  std::string sprite;  // empty: a solid rectangle of the tint
  Color tint{0.f, 0.f, 0.f, 0.55f};
};
Node* MakeScrim(Node& parent, const ScrimStyle& style, std::string name = "Mask");

// A list that scrolls when it outgrows its box: the named node (the viewport) clips, its child
// "Content" grows with its items (one after the other, top first, or left first when
// horizontal). Put items into `content`.
struct ScrollList {
  Node* viewport = nullptr;
  Node* content = nullptr;
  ScrollRect* scroll = nullptr;
  HorizontalOrVerticalLayoutGroup* layout = nullptr;
};
ScrollList MakeScrollList(Node& parent, std::string name, const Place& place, bool vertical = true,
                          float spacing = 12.f);

}  // namespace engine
