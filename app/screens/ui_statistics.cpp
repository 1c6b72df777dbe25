/*
 * Shows one row of figures for each suit count and lets the player clear them after a
 * confirmation. Refresh starts CreateItems, which discards the old rows, loads a new one per
 * record from the item template and has it write its own texts. Resetting clears the records and
 * takes the same route, so the rows are rebuilt and not edited in place. The lower half builds the
 * dialog and the row, with a table of member pointers linking each figure's text to its field.
 * Both templates must be registered before the dialog is shown.
 */
#include "app/screens/ui_statistics.h"

#include <string>
#include <vector>

#include "app/audio/i18n_manager.h"
#include "app/records/data_statistics.h"
#include "app/records/player_manager.h"
#include "app/screens/screen_art.h"
#include "app/screens/table_cover.h"
#include "app/ui/text_fit.h"
#include "app/ui/ui_message_box.h"
#include "app/ui/widgets_builder.h"
#include "core/res/res_manager.h"
#include "core/res/tr_tools.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

namespace app {
namespace {

// Writes plain decimal digits; a text that is not there is skipped.
void SetNumber(const engine::Weak<engine::Text>& text, int value) {
  if (text) text->SetText(std::to_string(value));
}

}  // namespace

// ---- behaviour ----------------------------------------------------------------------------------

std::string UIStatisticsItem::SuitTitle(int difficulty) {
  // The localized word comes first, then the number, so difficulty 4 gives that word followed by "
  // 4".
  return fmt::format("{0} {1}", I18NManager::Instance().Localize("statistice.suit"), difficulty);
}

void UIStatisticsItem::SetStatistics(const SuitStatistics& record) {
  if (suitTitleText) suitTitleText->SetText(SuitTitle(record.difficulty));
  SetNumber(gameTimeText, record.gamePlayed);
  SetNumber(winText, record.gameWin);
  SetNumber(continuousWinText, record.winningStreak);
  if (winRateText) winRateText->SetText(record.WinRateText());
  SetNumber(bestStepText, record.bestSteps);
  SetNumber(bestScoreText, record.bestScore);
  SetNumber(totalScoreText, record.totalScore);
  if (bestTimeText) bestTimeText->SetText(core::TRTools::TimeString(record.bestTime));
}

void UIStatistics::Init() {
  UIDialog::Init();
  // A plain pointer taken once and used for each later show, so the records must stay at the same
  // address while the dialog lives.
  dataStatistics = &PlayerManager::Instance().GetDataStatistics();
  if (resetButton) resetButton->onClick.AddListener([this] { ConfirmReset(); });
}

void UIStatistics::Refresh() { StartRoutine(CreateItems()); }

void UIStatistics::Layout() {
  UIDialog::Layout();
  if (!gridLayout) return;
  // Resizes the cells only; the places inside a row are chosen by ApplyLayoutVariants when the row
  // is made.
  gridLayout->cellSize = isLandscape ? LANDSCAPE_ROW : PORTRAIT_ROW;
  gridLayout->SetLayout();
}

engine::Routine UIStatistics::CreateItems() {
  if (gridTrans && dataStatistics) {
    // Destruction waits for the end of the frame: the old rows leave the grid at once, so a
    // second show in the same frame still leaves three rows.
    std::vector<engine::Node*> old;
    // The children are copied to a separate list first, because SetParent below changes the list
    // being walked.
    for (const auto& child : gridTrans->children()) old.push_back(child.get());
    for (engine::Node* row : old) {
      row->SetActive(false);
      row->SetParent(&node(), false);
      row->Destroy();
    }
    for (const auto& [suits, record] : dataStatistics->GetSuitStatistics()) {
      engine::Node* row = core::ResManager::Load(ITEM_TEMPLATE, gridTrans.Get());
      // If the template cannot be loaded, the remaining rows would fail as well, so the loop ends.
      if (!row) break;
      row->SetActive(true);
      row->SetName(std::to_string(suits));
      // The template lays a row out for portrait, so a row made in landscape has to be switched
      // here.
      ApplyLayoutVariants(*row, isLandscape);
      if (auto* item = row->GetComponent<UIStatisticsItem>()) item->SetStatistics(record);
    }
  }
  // All the work is done by now; the wait makes this function a coroutine, as its return type
  // requires.
  co_await engine::NextFrame();
}

void UIStatistics::ConfirmReset() {
  UIMessageBox::Show(UIMessageBoxStyle::YN, I18NManager::Instance().Localize("statistice.resetConfirm"),
                     [self = engine::Weak<UIStatistics>(this)] {
                       if (self) self->ResetStatistics();
                     },
                     nullptr);
}

void UIStatistics::ResetStatistics() {
  if (dataStatistics) dataStatistics->Reset();
  // Rebuilds the rows so that they show the cleared records.
  Refresh();
}

// ---- templates ------------------------------------------------------------------------------------
namespace {

constexpr engine::Vec2 PORTRAIT_SIZE{660.f, 1000.f};
constexpr engine::Vec2 LANDSCAPE_SIZE{1120.f, 690.f};
constexpr float BODY_PADDING = 24.f;
constexpr float GRID_SPACING = 14.f;
constexpr engine::Vec2 RESET_SIZE{300.f, 84.f};
constexpr float RESET_GAP = 12.f;
// a row: the title strip, then the eight figures (two columns in portrait, one in landscape)
constexpr engine::Vec2 PORTRAIT_ROW = UIStatistics::PORTRAIT_ROW;
constexpr engine::Vec2 LANDSCAPE_ROW = UIStatistics::LANDSCAPE_ROW;
constexpr float TITLE_HEIGHT = 48.f;
constexpr float ROW_INSET = 14.f;
constexpr float VALUE_WIDTH = 108.f;
constexpr int FIGURES = 8;
constexpr int PORTRAIT_LINES = 4;

// Ties a figure's node name and label key to the field of UIStatisticsItem that receives its text.
struct Figure {
  const char* name;
  const char* key;
  engine::Weak<engine::Text> UIStatisticsItem::*member;
};
// The order fills columns from top to bottom: in portrait the first four entries form the left
// column and the last four the right. A new entry needs FIGURES raised, and PORTRAIT_LINES must
// still divide it evenly.
constexpr Figure FIGURE_LIST[FIGURES] = {
    {"Played", "statistice.played", &UIStatisticsItem::gameTimeText},
    {"Won", "statistice.won", &UIStatisticsItem::winText},
    {"Streak", "statistice.streak", &UIStatisticsItem::continuousWinText},
    {"WinRate", "statistice.winRate", &UIStatisticsItem::winRateText},
    {"BestMoves", "statistice.bestMoves", &UIStatisticsItem::bestStepText},
    {"BestTime", "statistice.bestTime", &UIStatisticsItem::bestTimeText},
    {"BestScore", "game.bestScore", &UIStatisticsItem::bestScoreText},
    {"TotalScore", "statistice.totalScore", &UIStatisticsItem::totalScoreText},
};

Place FigurePlace(engine::Vec2 row, int index, int lines) {
  // Integer division, so lines must divide FIGURES. With 3 lines it would give two columns, yet
  // index 6 would land in a third.
  const int columns = FIGURES / lines;
  const float width = (row.x - ROW_INSET * float(columns + 1)) / float(columns);
  // The title strip and one inset at the bottom are taken off before the height is shared out.
  const float height = (row.y - TITLE_HEIGHT - ROW_INSET) / float(lines);
  const int column = index / lines;
  const int line = index % lines;
  return Place::At(Anchor::TopLeft, {width, height},
                   {ROW_INSET + (width + ROW_INSET) * float(column), TITLE_HEIGHT + height * float(line)});
}

void BuildStatisticsItem(engine::Node& root) {
  Place::Center(PORTRAIT_ROW).ApplyTo(root);
  AddImage(root, UISprite("panel_inset"));
  auto* item = root.AddComponent<UIStatisticsItem>();
  TextStyle title = TextStyle::Title().Sized(FontSize::BODY).Colored(Screens::PANEL_TEXT);
  item->suitTitleText = MakeText(root, "SuitTitle", Place::TopStrip(TITLE_HEIGHT, 0.f, ROW_INSET), "", title);
  const TextStyle label = TextStyle::Body().Sized(FontSize::SMALL).Aligned(engine::TextAnchor::MiddleLeft)
                              .Colored(Screens::PANEL_TEXT);
  TextStyle value = label.Aligned(engine::TextAnchor::MiddleRight).Colored(Screens::VALUE_TEXT);
  value.style = engine::Text::FontStyle::Bold;
  value.wrap = false;
  for (int i = 0; i < FIGURES; ++i) {
    const Figure& f = FIGURE_LIST[i];
    engine::Node* cell = MakeNode(root, f.name, FigurePlace(PORTRAIT_ROW, i, PORTRAIT_LINES));
    // Both places are stored with the cell: two columns of four lines for portrait, one column of
    // eight for landscape.
    SetPlaces(*cell, FigurePlace(PORTRAIT_ROW, i, PORTRAIT_LINES), FigurePlace(LANDSCAPE_ROW, i, FIGURES));
    // The label stops VALUE_WIDTH short of the right edge, where the number sits, so a long
    // translation shrinks and does not run into it.
    ShrinkToFit(*MakeLabel(*cell, "Label", Place::Fill(0.f, VALUE_WIDTH, 0.f, 0.f), f.key, label));
    engine::Text* number = MakeText(*cell, "Value", Place::At(Anchor::Right, {VALUE_WIDTH, 40.f}), "0", value);
    ShrinkToFit(*number);
    // Stores the text in the field this entry names, the one SetStatistics writes to later.
    item->*f.member = number;
  }
  SetPlaces(root, Place::Center(PORTRAIT_ROW), Place::Center(LANDSCAPE_ROW));
}

void BuildStatistics(engine::Node& root) {
  DialogStyle style;
  style.titleKey = "game.statistics";
  style.portraitSize = PORTRAIT_SIZE;
  style.landscapeSize = LANDSCAPE_SIZE;
  style.bodyPadding = BODY_PADDING;
  DialogParts parts = MakeDialog(root, style);
  auto* view = root.AddComponent<UIStatistics>();
  root.AddComponent<TableCover>();
  engine::Node& body = *parts.body;

  // Keeps 84 + 12 = 96 free at the bottom for the reset button and its gap.
  engine::Node* grid = MakeNode(body, "Grid", Place::Fill(0.f, 0.f, 0.f, RESET_SIZE.y + RESET_GAP));
  auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = PORTRAIT_ROW;
  layout->spacing = {GRID_SPACING, GRID_SPACING};
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  view->gridTrans = grid;
  view->gridLayout = layout;
  view->resetButton = ShrinkLabelToFit(
      MakeButton(body, "ResetButton", Place::At(Anchor::Bottom, RESET_SIZE), ButtonStyle::Warning("statistice.reset")));
}

}  // namespace

void RegisterUIStatisticsTemplates() {
  engine::Templates::Instance().Register("Prefabs/UIStatistics", BuildStatistics);
  // CreateItems loads rows by this name; without this entry it has no row to add.
  engine::Templates::Instance().Register(std::string(UIStatistics::ITEM_TEMPLATE), BuildStatisticsItem);
}

}  // namespace app
