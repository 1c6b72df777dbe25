#pragma once
// The rows of the settings dialogs (home options, options, developer): a panel with an icon, a
// label and a control at its right, stacked in portrait and in columns in landscape. A choice row
// spans two slots: its label above, its segments below.
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/ui/widgets_builder.h"

namespace engine {
class Button;
class Node;
class Toggle;
}  // namespace engine

namespace app {

class ToggleGroupExtension;

// Where the rows of one dialog body go. Slots count from the top of the body; in landscape the
// slots fill `columns` columns of `slotsPerColumn`, left column first.
struct OptionRowGrid {
  static constexpr float ROW_HEIGHT = 100.f;
  static constexpr float ROW_GAP = 16.f;
  static constexpr float COLUMN_GAP = 28.f;

  float portraitWidth = 0.f;   // the body's width in portrait
  float landscapeWidth = 0.f;  // and in landscape
  int slotsPerColumn = 3;
  int columns = 2;
  float rowHeight = ROW_HEIGHT;
  float landscapeRowHeight = ROW_HEIGHT;
  float rowGap = ROW_GAP;
  float columnGap = COLUMN_GAP;

  // The body widths of a dialog of these sizes and padding.
  static OptionRowGrid ForDialog(engine::Vec2 portraitSize, engine::Vec2 landscapeSize, float bodyPadding,
                                 int slotsPerColumn);
  // Puts the row at `slot`, `span` slots high, in both orientations.
  void PlaceRow(engine::Node& row, int slot, int span = 1) const;
};

inline constexpr engine::Vec2 OPTION_SWITCH_SIZE{120.f, 64.f};
inline constexpr float OPTION_CONTROL_INSET = 18.f;

// A row panel with its icon and label, leaving `controlWidth` free at the right.
engine::Node* MakeOptionRow(engine::Node& body, const OptionRowGrid& grid, std::string name, int slot,
                            std::string_view icon, std::string_view key, float controlWidth);
// A whole row that is one button (icon and label on the row's panel).
engine::Button* MakeOptionRowButton(engine::Node& body, const OptionRowGrid& grid, std::string name, int slot,
                                    std::string_view icon, std::string_view key);
// The on/off switch at a row's right.
engine::Toggle* MakeOptionSwitch(engine::Node& row);
// A row of two slots: the label on top, one exclusive segment per key below, the toggles in key
// order on the returned extension.
ToggleGroupExtension* MakeOptionChoiceRow(engine::Node& body, const OptionRowGrid& grid, std::string name, int slot,
                                          std::string_view icon, std::string_view key,
                                          std::initializer_list<std::string_view> choiceKeys);

// The label style of the rows.
TextStyle OptionRowLabel();

}  // namespace app
