/*
 * Builds the row panels of the settings dialogs and works out where each one goes in both
 * orientations. A row is created with a plain square place, then OptionRowGrid::PlaceRow gives it
 * its portrait and landscape places from its slot. A plain row comes back as a node that still
 * needs its control, while a button row and a choice row come back complete, the latter as the
 * extension that holds its toggles. All three let their labels shrink through text_fit.
 */
#include "app/ui/option_rows.h"

#include <algorithm>

#include "app/ui/text_fit.h"
#include "app/ui/toggle_group_extension.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"

namespace app {
namespace {

constexpr float ICON_SIZE = 58.f;
constexpr float ICON_INSET = 24.f;
constexpr float LABEL_INSET = 94.f;
constexpr float SEGMENT_GAP = 8.f;
constexpr engine::Color ROW_LABEL_COLOUR{0.36f, 0.26f, 0.14f, 1.f};

}  // namespace

TextStyle OptionRowLabel() {
  return TextStyle::Body().Aligned(engine::TextAnchor::MiddleLeft).Colored(ROW_LABEL_COLOUR);
}

OptionRowGrid OptionRowGrid::ForDialog(engine::Vec2 portraitSize, engine::Vec2 landscapeSize, float bodyPadding,
                                       int slotsPerColumn) {
  OptionRowGrid g;
  // The padding comes off both sides: a dialog 700 wide with a padding of 30 leaves 640 for the
  // rows.
  g.portraitWidth = portraitSize.x - 2.f * bodyPadding;
  g.landscapeWidth = landscapeSize.x - 2.f * bodyPadding;
  g.slotsPerColumn = slotsPerColumn;
  return g;
}

void OptionRowGrid::PlaceRow(engine::Node& row, int slot, int span) const {
  const float step = rowHeight + rowGap;
  // A span also covers the gaps between its slots: two slots of 100 with a gap of 16 make 216, so
  // the row ends level with a single row in the second slot.
  const float height = rowHeight * float(span) + rowGap * float(span - 1);
  const Place portrait = Place::At(Anchor::Top, {portraitWidth, height}, {0.f, step * float(slot)});

  const float landscapeStep = landscapeRowHeight + rowGap;
  const float landscapeHeight = landscapeRowHeight * float(span) + rowGap * float(span - 1);
  // The gaps between columns come off before dividing: a width of 1028 with two columns and a gap
  // of 28 gives 500 each.
  const float columnWidth = (landscapeWidth - columnGap * float(columns - 1)) / float(columns);
  const int column = slot / slotsPerColumn;
  const int line = slot % slotsPerColumn;
  Place landscape = Place::At(Anchor::Top, {columnWidth, landscapeHeight}, {0.f, landscapeStep * float(line)});
  // x is measured from the middle of the body, so the columns spread evenly around it: with a
  // width of 500 and a gap of 28, column 0 stands at -264 and column 1 at 264.
  landscape.position.x = (columnWidth + columnGap) * (float(column) - float(columns - 1) * 0.5f);
  SetPlaces(row, portrait, landscape);
}

engine::Node* MakeOptionRow(engine::Node& body, const OptionRowGrid& grid, std::string name, int slot,
                            std::string_view icon, std::string_view key, float controlWidth) {
  engine::Node* row = MakeImage(body, std::move(name), Place::Center({grid.rowHeight, grid.rowHeight}),
                                UISprite("panel_row"));
  grid.PlaceRow(*row, slot);
  // The icon is no raycast target, so it does not catch pointer input itself.
  MakeImage(*row, "Icon", Place::At(Anchor::Left, {ICON_SIZE, ICON_SIZE}, {ICON_INSET, 0.f}), UISprite(icon),
            Palette::ICON_DARK)
      ->GetComponent<engine::Image>()->raycastTarget = false;
  // The right inset is the control's width plus its margin on both sides: a switch 120 wide keeps
  // 156 clear of the label.
  engine::Text* label = MakeLabel(*row, "Label", Place::Fill(LABEL_INSET, controlWidth + OPTION_CONTROL_INSET * 2.f, 0.f, 0.f),
                                  key, OptionRowLabel());
  ShrinkToFit(*label);
  return row;
}

engine::Button* MakeOptionRowButton(engine::Node& body, const OptionRowGrid& grid, std::string name, int slot,
                                    std::string_view icon, std::string_view key) {
  ButtonStyle style;
  style.sprite = UISprite("panel_row");
  style.icon = UISprite(icon);
  style.iconColor = Palette::ICON_DARK;
  style.iconSize = ICON_SIZE;
  style.labelKey = key;
  style.label = OptionRowLabel();
  engine::Button* b = MakeButton(body, std::move(name), Place::Center({grid.rowHeight, grid.rowHeight}), style);
  grid.PlaceRow(b->node(), slot);
  // The label's lower size limit comes from the font size the style gave it, so this follows
  // MakeButton; the same button is handed back.
  return ShrinkLabelToFit(b);
}

engine::Toggle* MakeOptionSwitch(engine::Node& row) {
  ToggleStyle style;
  style.look = ToggleLook::Switch;
  // To keep the label clear of the switch, the row must have been made with a controlWidth of at
  // least OPTION_SWITCH_SIZE.x.
  return MakeToggle(row, "Toggle", Place::At(Anchor::Right, OPTION_SWITCH_SIZE, {OPTION_CONTROL_INSET, 0.f}), style);
}

ToggleGroupExtension* MakeOptionChoiceRow(engine::Node& body, const OptionRowGrid& grid, std::string name, int slot,
                                          std::string_view icon, std::string_view key,
                                          std::initializer_list<std::string_view> choiceKeys) {
  engine::Node* row = MakeImage(body, std::move(name), Place::Center({grid.rowHeight, grid.rowHeight}),
                                UISprite("panel_row"));
  // The row takes `slot` and the one after it, so the next row belongs at slot + 2.
  grid.PlaceRow(*row, slot, 2);
  // the icon and label in the upper half, the segments in the lower
  Place upper = Place::Fill();
  upper.anchorMin = {0.f, 0.5f};
  engine::Node* head = MakeNode(*row, "Head", upper);
  MakeImage(*head, "Icon", Place::At(Anchor::Left, {ICON_SIZE, ICON_SIZE}, {ICON_INSET, 0.f}), UISprite(icon),
            Palette::ICON_DARK)
      ->GetComponent<engine::Image>()->raycastTarget = false;
  ShrinkToFit(*MakeLabel(*head, "Label", Place::Fill(LABEL_INSET, OPTION_CONTROL_INSET, 0.f, 0.f), key, OptionRowLabel()));

  Place lower = Place::Fill(OPTION_CONTROL_INSET, OPTION_CONTROL_INSET, 0.f, SEGMENT_GAP * 2.f);
  lower.anchorMax = {1.f, 0.5f};
  engine::Node* choices = MakeNode(*row, "Choices", lower);
  auto* layout = choices->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = SEGMENT_GAP;
  // The layout sizes the segments and stretches them over the lower half, so the 100 by 60 each
  // toggle is made with is only a starting size.
  layout->childControlWidth = layout->childControlHeight = true;
  layout->childForceExpandWidth = layout->childForceExpandHeight = true;
  auto* group = choices->AddComponent<engine::ToggleGroup>();
  auto* extension = row->AddComponent<ToggleGroupExtension>();
  int i = 0;
  for (std::string_view choice : choiceKeys) {
    ToggleStyle style;
    style.look = ToggleLook::Segment;
    style.labelKey = choice;
    // Sharing one group is what ties the segments together as a single choice.
    style.group = group;
    engine::Toggle* t = MakeToggle(*choices, "Toggle" + std::to_string(i++), Place::Center({100.f, 60.f}), style);
    for (engine::Text* text : t->node().GetComponentsInChildren<engine::Text>(true)) ShrinkToFit(*text);
    // Pushed in key order, so the index the extension reports is the position of the choice in
    // choiceKeys.
    extension->toggles.push_back(t);
  }
  return extension;
}

}  // namespace app
