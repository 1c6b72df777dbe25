#include "app/ui/widgets_builder.h"

#include "app/ui/localized_text.h"
#include "engine/res/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"

namespace app {
namespace {

constexpr float ICON_LABEL_GAP = 12.f;
constexpr float SWITCH_KNOB_INSET = 4.f;
constexpr float SLIDER_HANDLE_SIZE = 56.f;
constexpr float CLOSE_BUTTON_SIZE = 84.f;
constexpr float CLOSE_BUTTON_INSET = 14.f;
constexpr float TITLE_SIDE_INSET = 110.f;
constexpr float SCRIM_OVERHANG = 400.f;  // reaches past the safe-area insets
constexpr float LABEL_GAP = 16.f;

// Edge anchors count offsets inwards; centres count them along the axes.
float Inward(float anchor, float offset) { return anchor >= 1.f ? -offset : offset; }

engine::Image* Decor(engine::Node& node, std::string_view sprite, engine::Color tint) {
  engine::Image* img = AddImage(node, sprite, tint);
  img->raycastTarget = false;
  return img;
}

}  // namespace

std::string UISprite(std::string_view name) { return std::string(UI_SPRITE_FOLDER) + std::string(name); }

// ---- placement ---------------------------------------------------------------------------------

Place Place::At(engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset) {
  Place p;
  p.anchorMin = p.anchorMax = p.pivot = anchor;
  p.size = size;
  p.position = {Inward(anchor.x, offset.x), Inward(anchor.y, offset.y)};
  return p;
}

Place Place::Fill(float left, float right, float top, float bottom) {
  Place p;
  p.anchorMin = {0.f, 0.f};
  p.anchorMax = {1.f, 1.f};
  p.pivot = Anchor::Center;
  p.size = {-(left + right), -(top + bottom)};
  p.position = {(left - right) * 0.5f, (bottom - top) * 0.5f};
  return p;
}

Place Place::TopStrip(float height, float from, float inset) {
  Place p;
  p.anchorMin = Anchor::TopLeft;
  p.anchorMax = Anchor::TopRight;
  p.pivot = Anchor::Top;
  p.size = {-2.f * inset, height};
  p.position = {0.f, -from};
  return p;
}

Place Place::BottomStrip(float height, float from, float inset) {
  Place p;
  p.anchorMin = Anchor::BottomLeft;
  p.anchorMax = Anchor::BottomRight;
  p.pivot = Anchor::Bottom;
  p.size = {-2.f * inset, height};
  p.position = {0.f, from};
  return p;
}

void Place::ApplyTo(engine::Node& node) const {
  node.SetAnchors(anchorMin, anchorMax);
  node.SetPivot(pivot);
  node.SetSizeDelta(size);
  node.SetAnchoredPosition(position);
}

void LayoutVariant::Apply(bool isLandscape) {
  const std::optional<Place>& place = isLandscape ? landscape : portrait;
  if (place) place->ApplyTo(node());
  if (onlyInLandscape) node().SetActive(*onlyInLandscape == isLandscape);
}

LayoutVariant* SetPlaces(engine::Node& node, const Place& portrait, const Place& landscape) {
  auto* v = node.GetComponent<LayoutVariant>();
  if (!v) v = node.AddComponent<LayoutVariant>();
  v->portrait = portrait;
  v->landscape = landscape;
  portrait.ApplyTo(node);
  return v;
}

LayoutVariant* ShowOnlyIn(engine::Node& node, bool landscape) {
  auto* v = node.GetComponent<LayoutVariant>();
  if (!v) v = node.AddComponent<LayoutVariant>();
  v->onlyInLandscape = landscape;
  node.SetActive(!landscape);
  return v;
}

void ApplyLayoutVariants(engine::Node& root, bool isLandscape) {
  for (LayoutVariant* v : root.GetComponentsInChildren<LayoutVariant>(true)) v->Apply(isLandscape);
}

engine::Node* MakeNode(engine::Node& parent, std::string name, const Place& place) {
  engine::Node* n = parent.AddChild(std::move(name));
  place.ApplyTo(*n);
  return n;
}

// ---- pictures ---------------------------------------------------------------------------------

engine::Image* AddImage(engine::Node& node, std::string_view spritePath, engine::Color tint) {
  auto* img = node.GetComponent<engine::Image>();
  if (!img) img = node.AddComponent<engine::Image>();
  img->color = tint;
  if (!spritePath.empty()) {
    engine::SpritePtr sprite = engine::Resources::Instance().LoadSprite(spritePath);
    if (sprite && sprite->HasBorder()) img->SetType(engine::Image::Type::Sliced);
    img->SetSprite(std::move(sprite));
  }
  return img;
}

engine::Node* MakeImage(engine::Node& parent, std::string name, const Place& place, std::string_view spritePath,
                        engine::Color tint) {
  engine::Node* n = MakeNode(parent, std::move(name), place);
  AddImage(*n, spritePath, tint);
  return n;
}

// ---- texts ------------------------------------------------------------------------------------

engine::Text* MakeText(engine::Node& parent, std::string name, const Place& place, std::string_view text,
                       const TextStyle& style) {
  engine::Node* n = MakeNode(parent, std::move(name), place);
  auto* t = n->AddComponent<engine::Text>();
  t->raycastTarget = false;
  t->color = style.color;
  t->SetFontSize(style.size);
  t->SetFontStyle(style.style);
  t->SetAlignment(style.align);
  t->SetHorizontalOverflow(style.wrap ? engine::Text::HorizontalWrap::Wrap : engine::Text::HorizontalWrap::Overflow);
  t->SetText(text);
  return t;
}

engine::Text* MakeLabel(engine::Node& parent, std::string name, const Place& place, std::string_view key,
                        const TextStyle& style) {
  engine::Text* t = MakeText(parent, std::move(name), place, key, style);
  t->node().AddComponent<LocalizedText>(std::string(key));
  return t;
}

// ---- controls ---------------------------------------------------------------------------------

ButtonStyle ButtonStyle::Primary(std::string_view key) {
  ButtonStyle s;
  s.labelKey = key;
  return s;
}

ButtonStyle ButtonStyle::Secondary(std::string_view key) {
  ButtonStyle s = Primary(key);
  s.sprite = UISprite("button_blue");
  return s;
}

ButtonStyle ButtonStyle::Neutral(std::string_view key) {
  ButtonStyle s = Primary(key);
  s.sprite = UISprite("button_grey");
  s.label.color = Palette::TEXT_DARK;
  s.iconColor = Palette::ICON_DARK;
  return s;
}

ButtonStyle ButtonStyle::Warning(std::string_view key) {
  ButtonStyle s = Primary(key);
  s.sprite = UISprite("button_red");
  return s;
}

ButtonStyle ButtonStyle::Round(std::string_view iconName, std::string_view colour) {
  ButtonStyle s;
  s.sprite = UISprite("button_round_" + std::string(colour));
  s.icon = UISprite(iconName);
  return s;
}

ButtonStyle ButtonStyle::WithIcon(std::string_view iconName) const {
  ButtonStyle s = *this;
  s.icon = UISprite(iconName);
  return s;
}

ButtonStyle ButtonStyle::Sized(int labelSize, float iconPixels) const {
  ButtonStyle s = *this;
  s.label = s.label.Sized(labelSize);
  if (iconPixels > 0.f) s.iconSize = iconPixels;
  return s;
}

engine::Button* MakeButton(engine::Node& parent, std::string name, const Place& place, const ButtonStyle& style) {
  engine::Node* n = MakeNode(parent, std::move(name), place);
  engine::Image* bg = AddImage(*n, style.sprite, style.tint);
  auto* button = n->AddComponent<engine::Button>();
  button->targetGraphic = bg;
  const bool hasLabel = !style.labelKey.empty() || !style.text.empty();
  if (!style.icon.empty()) {
    const engine::Vec2 iconSize{style.iconSize, style.iconSize};
    const Place iconPlace = hasLabel ? Place::At(Anchor::Left, iconSize, {ICON_LABEL_GAP * 2.f, 0.f})
                                     : Place::Center(iconSize);
    Decor(*MakeNode(*n, "Icon", iconPlace), style.icon, style.iconColor);
  }
  if (hasLabel) {
    const float left = style.icon.empty() ? ICON_LABEL_GAP : style.iconSize + ICON_LABEL_GAP * 3.f;
    const Place labelPlace = Place::Fill(left, ICON_LABEL_GAP, 0.f, 0.f);
    if (!style.labelKey.empty()) {
      MakeLabel(*n, "Label", labelPlace, style.labelKey, style.label);
    } else {
      MakeText(*n, "Label", labelPlace, style.text, style.label);
    }
  }
  return button;
}

engine::Toggle* MakeToggle(engine::Node& parent, std::string name, const Place& place, const ToggleStyle& style) {
  engine::Node* n = MakeNode(parent, std::move(name), place);
  auto* toggle = n->AddComponent<engine::Toggle>();
  const float h = place.size.y > 0.f ? place.size.y : FontSize::HEADLINE;
  engine::Node* background = nullptr;
  engine::Node* check = nullptr;
  switch (style.look) {
    case ToggleLook::Switch: {
      background = MakeImage(*n, "Background", Place::Fill(), UISprite("toggle_track_off"));
      const engine::Vec2 knob{h - 2.f * SWITCH_KNOB_INSET, h - 2.f * SWITCH_KNOB_INSET};
      Decor(*MakeNode(*background, "Knob", Place::At(Anchor::Left, knob, {SWITCH_KNOB_INSET, 0.f})),
            UISprite("toggle_knob"), engine::Color::White());
      check = MakeImage(*n, "Checkmark", Place::Fill(), UISprite("toggle_track_on"));
      Decor(*MakeNode(*check, "Knob", Place::At(Anchor::Right, knob, {SWITCH_KNOB_INSET, 0.f})),
            UISprite("toggle_knob"), engine::Color::White());
      break;
    }
    case ToggleLook::Checkbox:
    case ToggleLook::Radio: {
      const bool box = style.look == ToggleLook::Checkbox;
      const Place mark = Place::At(Anchor::Left, {h, h});
      background = MakeImage(*n, "Background", mark, UISprite(box ? "checkbox_off" : "radio_off"));
      check = MakeImage(*n, "Checkmark", mark, UISprite(box ? "checkbox_on" : "radio_on"));
      if (!style.labelKey.empty()) MakeLabel(*n, "Label", Place::Fill(h + LABEL_GAP, 0.f, 0.f, 0.f), style.labelKey,
                                            TextStyle::Body().Aligned(engine::TextAnchor::MiddleLeft));
      break;
    }
    case ToggleLook::Segment: {
      // Each state carries its own label, so the chosen one reads light on its colour.
      background = MakeImage(*n, "Background", Place::Fill(), UISprite("segment_off"));
      check = MakeImage(*n, "Checkmark", Place::Fill(), UISprite("segment_on"));
      if (!style.labelKey.empty()) {
        const TextStyle label = TextStyle::ButtonLabel().Sized(FontSize::BODY);
        MakeLabel(*background, "Label", Place::Inset(LABEL_GAP), style.labelKey, label.Colored(Palette::TEXT_DARK));
        MakeLabel(*check, "Label", Place::Inset(LABEL_GAP), style.labelKey, label);
      }
      break;
    }
  }
  check->GetComponent<engine::Image>()->raycastTarget = false;
  toggle->targetGraphic = background->GetComponent<engine::Image>();
  toggle->graphic = check;
  toggle->SetIsOnWithoutNotify(style.isOn);
  if (style.group) toggle->SetGroup(style.group);
  return toggle;
}

engine::Slider* MakeSlider(engine::Node& parent, std::string name, const Place& place, const SliderStyle& style) {
  engine::Node* n = MakeNode(parent, std::move(name), place);
  auto* slider = n->AddComponent<engine::Slider>();
  engine::Node* background = MakeImage(*n, "Background", Place::Fill(), UISprite("slider_track"));
  engine::Node* area = MakeNode(*n, "Fill Area", Place::Fill());
  engine::Node* fill = MakeNode(*area, "Fill", Place::Fill());
  Decor(*fill, UISprite("slider_fill"), engine::Color::White());
  slider->targetGraphic = background->GetComponent<engine::Image>();
  slider->fillRect = fill;
  if (style.handle) {
    const float half = SLIDER_HANDLE_SIZE * 0.5f;
    engine::Node* slide = MakeNode(*n, "Handle Slide Area", Place::Fill(half, half, 0.f, 0.f));
    engine::Node* handle = MakeImage(*slide, "Handle", Place::At(Anchor::Left, {SLIDER_HANDLE_SIZE, SLIDER_HANDLE_SIZE}),
                                     UISprite("slider_handle"));
    handle->SetPivot(Anchor::Center);
    slider->handleRect = handle;
  }
  slider->SetRange(style.min, style.max);
  slider->SetWholeNumbers(style.wholeNumbers);
  slider->SetValueWithoutNotify(style.value);
  slider->SetInteractable(style.interactable);
  if (!style.handle) background->GetComponent<engine::Image>()->raycastTarget = style.interactable;
  return slider;
}

// ---- shapes -----------------------------------------------------------------------------------

engine::Node* MakeScrim(engine::Node& parent, std::string name) {
  return MakeImage(parent, std::move(name), Place::Inset(-SCRIM_OVERHANG), UISprite("mask_dim"));
}

DialogParts MakeDialog(engine::Node& root, const DialogStyle& style) {
  DialogParts parts;
  root.StretchToParent();
  parts.mask = MakeScrim(root);
  parts.panel = MakeImage(root, "Panel", Place::Center(style.portraitSize), UISprite("panel_dialog"));
  SetPlaces(*parts.panel, Place::Center(style.portraitSize), Place::Center(style.landscapeSize));
  parts.topBar = MakeImage(*parts.panel, "TopBar", Place::TopStrip(style.topBarHeight), UISprite("panel_titlebar"));
  parts.title = MakeLabel(*parts.topBar, "Title", Place::Fill(TITLE_SIDE_INSET, TITLE_SIDE_INSET, 0.f, 0.f),
                          style.titleKey, TextStyle::Title());
  if (style.closeButton) {
    ButtonStyle close;
    close.sprite = UISprite("button_close");
    parts.closeButton = MakeButton(*parts.topBar, "CloseButton",
                                   Place::At(Anchor::Right, {CLOSE_BUTTON_SIZE, CLOSE_BUTTON_SIZE},
                                             {CLOSE_BUTTON_INSET, 0.f}),
                                   close);
  }
  const float pad = style.bodyPadding;
  parts.body = MakeNode(*parts.panel, "Body", Place::Fill(pad, pad, style.topBarHeight + pad, pad));
  return parts;
}

ScrollList MakeScrollList(engine::Node& parent, std::string name, const Place& place, bool vertical, float spacing) {
  ScrollList list;
  list.viewport = MakeNode(parent, std::move(name), place);
  AddImage(*list.viewport, "", engine::Color::Clear());  // takes the drags between items
  list.viewport->AddComponent<engine::RectMask2D>();
  list.content = MakeNode(*list.viewport, "Content",
                          vertical ? Place::TopStrip(0.f) : Place{Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left, {}, {}});
  engine::HorizontalOrVerticalLayoutGroup* layout = nullptr;
  if (vertical) {
    layout = list.content->AddComponent<engine::VerticalLayoutGroup>();
  } else {
    layout = list.content->AddComponent<engine::HorizontalLayoutGroup>();
  }
  layout->spacing = spacing;
  layout->childControlWidth = vertical;
  layout->childControlHeight = !vertical;
  layout->childForceExpandWidth = vertical;
  layout->childForceExpandHeight = !vertical;
  auto* fitter = list.content->AddComponent<engine::ContentSizeFitter>();
  (vertical ? fitter->verticalFit : fitter->horizontalFit) = engine::ContentSizeFitter::FitMode::PreferredSize;
  list.scroll = list.viewport->AddComponent<engine::ScrollRect>();
  list.scroll->content = list.content;
  list.scroll->viewport = list.viewport;
  list.scroll->horizontal = !vertical;
  list.scroll->vertical = vertical;
  list.layout = layout;
  return list;
}

}  // namespace app
