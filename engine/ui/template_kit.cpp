/*
 * Turns Place values into node anchors, pivots, offsets and sizes, and builds pictures, texts,
 * scrims and scroll lists on top of them. MakeNode is the common step: it adds a child and applies
 * its place, and the picture and plain-text builders then add their component. A LayoutVariant
 * keeps per-orientation settings on a node; these start out in portrait form, and
 * ApplyLayoutVariants must run over the tree to switch them.
 */
#include "engine/ui/template_kit.h"

#include "engine/res/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"

namespace engine {
namespace {

constexpr float SCRIM_OVERHANG = 400.f;  // reaches past the safe-area insets

// Edge anchors count offsets inwards; centres count them along the axes.
float Inward(float anchor, float offset) { return anchor >= 1.f ? -offset : offset; }

}  // namespace

// ---- placement ---------------------------------------------------------------------------------

Place Place::At(Vec2 anchor, Vec2 size, Vec2 offset) {
  Place p;
  // Pivot and anchor coincide, so the offset is the distance between matching edges of node and
  // parent.
  p.anchorMin = p.anchorMax = p.pivot = anchor;
  p.size = size;
  // For an anchor of 1, an offset of 12 becomes -12, which is still 12 units inside the parent.
  p.position = {Inward(anchor.x, offset.x), Inward(anchor.y, offset.y)};
  return p;
}

Place Place::Fill(float left, float right, float top, float bottom) {
  Place p;
  p.anchorMin = {0.f, 0.f};
  p.anchorMax = {1.f, 1.f};
  p.pivot = Anchor::Center;
  // With stretched anchors the size is the difference from the parent's size. A left margin of 24
  // and a right one of 12 give a width of -36 and shift the centre by (24 - 12) / 2 = 6. The
  // vertical shift is bottom minus top because y grows upwards.
  p.size = {-(left + right), -(top + bottom)};
  p.position = {(left - right) * 0.5f, (bottom - top) * 0.5f};
  return p;
}

Place Place::TopStrip(float height, float from, float inset) {
  // The negative width trims the inset from both sides: 20 makes the strip 40 narrower than its
  // parent, still centred.
  return {Anchor::TopLeft, Anchor::TopRight, Anchor::Top, {0.f, -from}, {-2.f * inset, height}};
}

Place Place::BottomStrip(float height, float from, float inset) {
  return {Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom, {0.f, from}, {-2.f * inset, height}};
}

void Place::ApplyTo(Node& node) const {
  node.SetAnchors(anchorMin, anchorMax);
  node.SetPivot(pivot);
  node.SetSizeDelta(size);
  node.SetAnchoredPosition(position);
}

void LayoutVariant::Apply(bool isLandscape) {
  const std::optional<Place>& place = isLandscape ? landscape : portrait;
  // An orientation without a place leaves the node where it is.
  if (place) place->ApplyTo(node());
  // The flag has three states: unset leaves activity alone, true shows the node in landscape only,
  // false in portrait only.
  if (onlyInLandscape) node().SetActive(*onlyInLandscape == isLandscape);
}

LayoutVariant* SetPlaces(Node& node, const Place& portrait, const Place& landscape) {
  // Reusing the component lets one node have both places and a visibility rule, whichever was set
  // first.
  auto* v = node.GetComponent<LayoutVariant>();
  if (!v) v = node.AddComponent<LayoutVariant>();
  v->portrait = portrait;
  v->landscape = landscape;
  portrait.ApplyTo(node);
  return v;
}

LayoutVariant* ShowOnlyIn(Node& node, bool landscape) {
  auto* v = node.GetComponent<LayoutVariant>();
  if (!v) v = node.AddComponent<LayoutVariant>();
  v->onlyInLandscape = landscape;
  // Matches what Apply does for portrait, so the node is right before the first orientation pass.
  node.SetActive(!landscape);
  return v;
}

void ApplyLayoutVariants(Node& root, bool isLandscape) {
  // The true argument includes inactive nodes: one hidden for the other orientation must still be
  // found to be shown again.
  for (LayoutVariant* v : root.GetComponentsInChildren<LayoutVariant>(true)) v->Apply(isLandscape);
}

Node* MakeNode(Node& parent, std::string name, const Place& place) {
  Node* n = parent.AddChild(std::move(name));
  place.ApplyTo(*n);
  return n;
}

// ---- pictures ---------------------------------------------------------------------------------

Image* AddImage(Node& node, std::string_view spritePath, Color tint) {
  auto* img = node.GetComponent<Image>();
  if (!img) img = node.AddComponent<Image>();
  img->color = tint;
  // An empty path leaves the sprite as it was, so a new image stays a solid rectangle of the tint.
  if (!spritePath.empty()) {
    SpritePtr sprite = Resources::Instance().LoadSprite(spritePath);
    // The border is checked before the sprite is moved away on the next line; afterwards the
    // pointer would be null.
    if (sprite && sprite->HasBorder()) img->SetType(Image::Type::Sliced);
    img->SetSprite(std::move(sprite));
  }
  return img;
}

Node* MakeImage(Node& parent, std::string name, const Place& place, std::string_view spritePath, Color tint) {
  Node* n = MakeNode(parent, std::move(name), place);
  AddImage(*n, spritePath, tint);
  return n;
}

Image* AddDecor(Node& node, std::string_view spritePath, Color tint) {
  Image* img = AddImage(node, spritePath, tint);
  // Decoration ignores the pointer, so presses reach the control behind it.
  img->raycastTarget = false;
  return img;
}

Node* MakeDecor(Node& parent, std::string name, const Place& place, std::string_view spritePath, Color tint) {
  Node* n = MakeNode(parent, std::move(name), place);
  AddDecor(*n, spritePath, tint);
  return n;
}

// ---- texts ------------------------------------------------------------------------------------

Text* MakeText(Node& parent, std::string name, const Place& place, std::string_view text, const TextStyle& style) {
  Node* n = MakeNode(parent, std::move(name), place);
  auto* t = n->AddComponent<Text>();
  t->raycastTarget = false;
  t->color = style.color;
  t->SetFontSize(style.size);
  t->SetFontStyle(style.style);
  t->SetAlignment(style.align);
  t->SetHorizontalOverflow(style.wrap ? Text::HorizontalWrap::Wrap : Text::HorizontalWrap::Overflow);
  t->SetText(text);
  return t;
}

Text* MakeKeyedText(const LabelMaker& maker, Node& parent, std::string name, const Place& place, std::string_view key,
                    const TextStyle& style) {
  // A maker takes over the whole job, including creating the node. Without one, the key itself is
  // shown as literal text.
  if (maker) return maker(parent, std::move(name), place, key, style);
  return MakeText(parent, std::move(name), place, key, style);
}

// ---- shapes -----------------------------------------------------------------------------------

Node* MakeScrim(Node& parent, const ScrimStyle& style, std::string name) {
  // The negative inset pushes each side 400 units beyond the parent.
  return MakeImage(parent, std::move(name), Place::Inset(-SCRIM_OVERHANG), style.sprite, style.tint);
}

ScrollList MakeScrollList(Node& parent, std::string name, const Place& place, bool vertical, float spacing) {
  ScrollList list;
  list.viewport = MakeNode(parent, std::move(name), place);
  AddImage(*list.viewport, "", Color::Clear());  // takes the drags between items
  list.viewport->AddComponent<RectMask2D>();
  // The content spans the viewport across the scroll direction and starts with no extent along it;
  // the fitter supplies that from the items.
  list.content = MakeNode(*list.viewport, "Content",
                          vertical ? Place::TopStrip(0.f) : Place{Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left, {}, {}});
  HorizontalOrVerticalLayoutGroup* layout = nullptr;
  if (vertical) {
    layout = list.content->AddComponent<VerticalLayoutGroup>();
  } else {
    layout = list.content->AddComponent<HorizontalLayoutGroup>();
  }
  layout->spacing = spacing;
  // Across the scroll direction the group sizes items and stretches them to fill; along it they
  // keep their own size.
  layout->childControlWidth = vertical;
  layout->childControlHeight = !vertical;
  layout->childForceExpandWidth = vertical;
  layout->childForceExpandHeight = !vertical;
  // Only the scroll axis is fitted. ScrollRect compares this extent with the viewport, so a list
  // no larger than its view stays put.
  auto* fitter = list.content->AddComponent<ContentSizeFitter>();
  (vertical ? fitter->verticalFit : fitter->horizontalFit) = ContentSizeFitter::FitMode::PreferredSize;
  list.scroll = list.viewport->AddComponent<ScrollRect>();
  list.scroll->content = list.content;
  list.scroll->viewport = list.viewport;
  list.scroll->horizontal = !vertical;
  list.scroll->vertical = vertical;
  list.layout = layout;
  return list;
}

}  // namespace engine
