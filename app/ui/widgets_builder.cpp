/*
 * Supplies the game's default styles and builds the dialog skeleton from them. The styles build on
 * each other: TextStyle::Title feeds ButtonLabel, which feeds ButtonStyle and the segment labels
 * of ToggleStyle, so a change to an early one reaches those that follow. Button and toggle styles
 * carry MakeLabel as their label maker, so the toolkit's controls get translated text. MakeDialog
 * puts mask, panel, bar and body together from these styles and the sizes in DialogStyle.
 */
#include "app/ui/widgets_builder.h"

#include <algorithm>

#include "app/ui/localized_text.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace app {
namespace {

constexpr float CLOSE_BUTTON_SIZE = 84.f;
constexpr float CLOSE_BUTTON_INSET = 14.f;
// The close button takes 14 + 84 = 98 units from the right edge, so 110 leaves a gap of 12; the
// same inset on the left keeps the title centred.
constexpr float TITLE_SIDE_INSET = 110.f;
// The strip at the bottom of a portrait screen where the ad banner shows, in canvas units of the
// 1280-high reference; a dialog too tall to fit above it centred is moved up out of it.
constexpr float BANNER_ROOM = 100.f;
constexpr float PORTRAIT_HEIGHT = 1280.f;

// Half the screen less the banner strip is 540, so a dialog up to 1080 high stays centred. At 1160
// high, over is 580 - 540 = 40, and lifting by 40 puts the lower edge just above the strip. The
// cap of 50 is reached at 1180, where the upper edge touches the top of the screen.
engine::Vec2 PortraitLift(engine::Vec2 size) {
  const float over = size.y / 2.f - (PORTRAIT_HEIGHT / 2.f - BANNER_ROOM);
  return {0.f, std::clamp(over, 0.f, BANNER_ROOM / 2.f)};
}

}  // namespace

std::string UISprite(std::string_view name) { return std::string(UI_SPRITE_FOLDER) + std::string(name); }

// ---- styles -----------------------------------------------------------------------------------

TextStyle::TextStyle() {
  size = FontSize::BODY;
  color = Palette::TEXT_DARK;
}

TextStyle TextStyle::Title() {
  TextStyle t;
  t.size = FontSize::TITLE;
  t.color = Palette::TEXT_LIGHT;
  t.style = engine::Text::FontStyle::Bold;
  return t;
}

TextStyle TextStyle::ButtonLabel() {
  TextStyle t = Title();
  t.size = FontSize::BUTTON;
  t.wrap = false;
  return t;
}

engine::Text* MakeLabel(engine::Node& parent, std::string name, const Place& place, std::string_view key,
                        const engine::TextStyle& style) {
  engine::Text* t = MakeText(parent, std::move(name), place, key, style);
  t->node().AddComponent<LocalizedText>(std::string(key));
  return t;
}

ButtonStyle::ButtonStyle() {
  sprite = UISprite("button_green");
  iconColor = Palette::TEXT_LIGHT;
  label = TextStyle::ButtonLabel();
  makeLabel = MakeLabel;
}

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
  // Works on a copy, so one style can be given different icons without changing itself.
  ButtonStyle s = *this;
  s.icon = UISprite(iconName);
  return s;
}

ToggleStyle::ToggleStyle() {
  // Returns a reference into skins, so each assignment below fills the slot of its look.
  auto skin = [this](engine::ToggleLook look) -> engine::ToggleSkin& { return skins[static_cast<size_t>(look)]; };
  skin(ToggleLook::Switch) = {UISprite("toggle_track_off"), UISprite("toggle_track_on"), UISprite("toggle_knob")};
  skin(ToggleLook::Checkbox) = {UISprite("checkbox_off"), UISprite("checkbox_on"), {}};
  skin(ToggleLook::Radio) = {UISprite("radio_off"), UISprite("radio_on"), {}};
  skin(ToggleLook::Segment) = {UISprite("segment_off"), UISprite("segment_on"), {}};
  label = TextStyle::Body().Aligned(engine::TextAnchor::MiddleLeft);
  // The chosen segment reads light on its colour.
  chosenSegmentLabel = TextStyle::ButtonLabel().Sized(FontSize::BODY);
  // Derived from the chosen label, so the two differ only in colour and must be set in this order.
  segmentLabel = chosenSegmentLabel.Colored(Palette::TEXT_DARK);
  makeLabel = MakeLabel;
}

SliderStyle::SliderStyle() {
  trackSprite = UISprite("slider_track");
  fillSprite = UISprite("slider_fill");
  handleSprite = UISprite("slider_handle");
}

ScrimStyle::ScrimStyle() {
  sprite = UISprite("mask_dim");
  tint = engine::Color::White();
}

// ---- shapes -----------------------------------------------------------------------------------

DialogParts MakeDialog(engine::Node& root, const DialogStyle& style) {
  DialogParts parts;
  root.StretchToParent();
  // The mask is made first so that the panel draws over it.
  parts.mask = MakeScrim(root, ScrimStyle());
  const Place portrait = Place::Center(style.portraitSize, PortraitLift(style.portraitSize));
  parts.panel = MakeImage(root, "Panel", portrait, UISprite("panel_dialog"));
  // Both places are kept and UIView::Layout applies the one for the orientation; only the portrait
  // one is lifted.
  SetPlaces(*parts.panel, portrait, Place::Center(style.landscapeSize));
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
  // The default style leaves a portrait body of 660 - 56 = 604 by 1000 - 110 - 56 = 834.
  parts.body = MakeNode(*parts.panel, "Body", Place::Fill(pad, pad, style.topBarHeight + pad, pad));
  return parts;
}

}  // namespace app
