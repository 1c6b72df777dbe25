#pragma once
// The kit dialogs' own look on the engine's template toolkit: colours, sizes and text styles.
// Units are those of the canvas's reference resolution.
#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/template_controls.h"
#include "engine/ui/template_kit.h"

namespace kit {

namespace DialogLook {
inline constexpr std::string_view ACCENT_COLOR = "#51C5C1";  // confirming buttons
inline constexpr std::string_view MUTED_COLOR = "#A9A9A9";   // cancelling buttons
inline constexpr engine::Color PANEL{1.f, 1.f, 1.f, 1.f};
inline constexpr engine::Color TEXT{0.2f, 0.2f, 0.2f, 1.f};
inline constexpr engine::Color BUTTON_TEXT{1.f, 1.f, 1.f, 1.f};
inline constexpr int TITLE_SIZE = 40;
inline constexpr int CONTENT_SIZE = 32;
inline constexpr int BUTTON_TEXT_SIZE = 35;
inline constexpr engine::Vec2 PANEL_SIZE{600.f, 460.f};
inline constexpr engine::Vec2 BUTTON_SIZE{170.f, 86.f};  // three fit side by side
inline constexpr engine::Vec2 PAIR_BUTTON_SIZE{230.f, 86.f};  // a row of two, one at each end
// Smallest share of its size a label that does not fit is drawn at.
inline constexpr float SHRINK_MIN_SCALE = 0.6f;
inline constexpr float TITLE_HEIGHT = 80.f;
inline constexpr float TITLE_TOP = 30.f;
inline constexpr float CONTENT_INSET = 40.f;
inline constexpr float CONTENT_TOP = 120.f;
inline constexpr float CONTENT_BOTTOM = 150.f;
inline constexpr float BUTTON_ROW_BOTTOM = 40.f;
inline constexpr float BUTTON_ROW_INSET = 30.f;
// the message dialog's button item, built again for every button it shows
inline constexpr std::string_view MSG_BUTTON_TEMPLATE = "Prefabs/PellCommonMsgDialog.Button";

engine::TextStyle TitleStyle();
engine::TextStyle ContentStyle();
engine::ButtonStyle ButtonStyle(std::string_view htmlColor, std::string_view text);

// Translations vary a lot in length: a title stays one line and a button's "Label" stays in its
// button, each drawn smaller (down to SHRINK_MIN_SCALE) where the text is too long.
engine::Text* FitLine(engine::Text* text);
engine::Button* FitLabel(engine::Button* button);
// A button of a two-button row: the confirming one on the right, the other on the left.
engine::Button* MakePairButton(engine::Node& row, std::string name, bool confirming, std::string_view text);

// The common frame of a kit dialog: a scrim over the canvas and a centred panel with a title
// and a content text. The root is stretched over its parent.
struct Frame {
  engine::Node* panel = nullptr;
  engine::Text* title = nullptr;
  engine::Text* content = nullptr;
};
Frame MakeFrame(engine::Node& root, std::string_view title, std::string_view content);
// The row of buttons along the panel's bottom edge.
engine::Node* MakeButtonRow(engine::Node& panel);
}  // namespace DialogLook

// Registers the kit dialogs' view templates ("Prefabs/PellCommonMsgDialog", "Prefabs/PellQuitWindow").
void RegisterDialogTemplates();

}  // namespace kit
