#pragma once
// The game's look on the engine's template toolkit: its palette, font sizes, pictures and the
// styles that carry them, translated labels and the dialog skeleton. The toolkit's names are
// brought in here, so screens call them unqualified. Units are those of the 720 x 1280 portrait
// reference canvas. Pictures are resource paths ("Texture/UI/button_green", see UISprite).
//
//   engine::Node* box = MakeImage(root, "Box", Place::Center({520, 360}), UISprite("panel_dialog"));
//   MakeLabel(*box, "Title", Place::TopStrip(80, 20), "rate.title", TextStyle::Title());
//   auto* ok = MakeButton(*box, "OkButton", Place::At(Anchor::Bottom, {220, 96}, {0, 40}),
//                         ButtonStyle::Primary("common.ok"));
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/template_controls.h"
#include "engine/ui/template_kit.h"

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

// ---- the toolkit -----------------------------------------------------------------------------------
namespace Anchor = engine::Anchor;
using engine::AddDecor;
using engine::AddImage;
using engine::ApplyLayoutVariants;
using engine::LayoutVariant;
using engine::MakeButton;
using engine::MakeDecor;
using engine::MakeImage;
using engine::MakeNode;
using engine::MakeScrim;
using engine::MakeScrollList;
using engine::MakeSlider;
using engine::MakeText;
using engine::MakeToggle;
using engine::Place;
using engine::ScrollList;
using engine::SetPlaces;
using engine::ShowOnlyIn;
using engine::ToggleLook;

// ---- the game's styles ---------------------------------------------------------------------------
// Each is the toolkit's style with the game's look as its defaults; a toolkit style converts back
// (what TextStyle::Sized and the like return).
struct TextStyle : engine::TextStyle {
  TextStyle();  // body text
  TextStyle(const engine::TextStyle& s) : engine::TextStyle(s) {}

  static TextStyle Body() { return {}; }
  static TextStyle Title();
  static TextStyle ButtonLabel();
};

// A text showing the translation of `key`, kept up to date when the language changes.
engine::Text* MakeLabel(engine::Node& parent, std::string name, const Place& place, std::string_view key,
                        const engine::TextStyle& style = TextStyle());

struct ButtonStyle : engine::ButtonStyle {
  ButtonStyle();  // green, light bold label, translated
  ButtonStyle(const engine::ButtonStyle& s) : engine::ButtonStyle(s) {}

  static ButtonStyle Primary(std::string_view key);    // green
  static ButtonStyle Secondary(std::string_view key);  // blue
  static ButtonStyle Neutral(std::string_view key);    // grey
  static ButtonStyle Warning(std::string_view key);    // red
  // A round button carrying a glyph.
  static ButtonStyle Round(std::string_view iconName, std::string_view colour = "green");
  ButtonStyle WithIcon(std::string_view iconName) const;
};

struct ToggleStyle : engine::ToggleStyle {
  ToggleStyle();  // every look in the game's pictures; a switch unless `look` is set
};

struct SliderStyle : engine::SliderStyle {
  SliderStyle();
};

struct ScrimStyle : engine::ScrimStyle {
  ScrimStyle();
};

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

}  // namespace app
