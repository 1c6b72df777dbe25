/*
 * Shows which deal is running and lets three stored switches be changed. The template builds the
 * rows and hands their controls to the view; Init then connects each switch to its setter in
 * SettingManager, and Refresh copies the stored values and the state of the deal back into the
 * controls. The settings are the one lasting copy, so the view keeps no values of its own.
 */
#include "app/screens/ui_developer.h"

#include <fmt/format.h>

#include "app/flow/game_status.h"
#include "app/settings/setting_manager.h"
#include "app/ui/option_rows.h"
#include "app/ui/toggle_group_extension.h"
#include "app/ui/widgets_builder.h"
#include "core/play/game_logic.h"
#include "core/play/share_data.h"
#include "core/save/game_save_helper.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"

namespace app {

void UIDeveloper::Init() {
  UIDialog::Init();
  SettingManager& s = SettingManager::Instance();
  // A row that was not built is skipped. The callbacks hold the settings by reference, which
  // relies on the singleton outliving the view.
  if (winToggle) winToggle->onToggleChanged = [&s](int v) { s.SetDeveloperWin(v); };
  if (moveCardToggle) moveCardToggle->onToggleChanged = [&s](int v) { s.SetDeveloperMoveCard(v); };
  if (playCardToggle) playCardToggle->onToggleChanged = [&s](int v) { s.SetDeveloperPlayCard(v); };
}

void UIDeveloper::Refresh() {
  const GameStatus* status = GameStatus::Current();
  // Without a current game the state counts as UnStart, which leads to the NO_PLAY_INFO line
  // below.
  const core::GameState state = status ? status->GetGameState() : core::GameState::UnStart;
  if (playInfoText) {
    const bool running = state == core::GameState::Started || state == core::GameState::Playing;
    const int levelCode = core::ShareData::gameLogic ? core::ShareData::gameLogic->GetLevelCode() : 0;
    // Argument 0 is the difficulty and 1 the level code, which is 0 when there is no game logic.
    // With fmt::runtime the format is checked when it runs, so a malformed one throws then instead
    // of failing the build.
    playInfoText->SetText(running ? fmt::format(fmt::runtime(PLAY_INFO_FORMAT),
                                                core::GameSaveHelper::GetGameDifficulty(), levelCode)
                                  : std::string(NO_PLAY_INFO));
  }
  const SettingManager& s = SettingManager::Instance();
  if (winToggle) winToggle->SetToggleOn(s.GetDeveloperWin());
  if (moveCardToggle) moveCardToggle->SetToggleOn(s.GetDeveloperMoveCard());
  if (playCardToggle) playCardToggle->SetToggleOn(s.GetDeveloperPlayCard());
}

namespace {

constexpr engine::Vec2 PORTRAIT_SIZE{660.f, 760.f};
constexpr engine::Vec2 LANDSCAPE_SIZE{1100.f, 560.f};
constexpr float BODY_PADDING = 28.f;
// Eight slots make two landscape columns of four: the deal line and the win row in the first, the
// other two rows in the second.
constexpr int SLOTS_PER_LANDSCAPE_COLUMN = 4;
constexpr float ROW_HEIGHT = 66.f;
constexpr float ROW_GAP = 8.f;
// every row takes two slots: the deal line, then the three switches
constexpr int INFO_SLOT = 0;
constexpr int INFO_SPAN = 2;
constexpr int WIN_SLOT = 2;
constexpr int MOVE_CARD_SLOT = 4;
constexpr int PLAY_CARD_SLOT = 6;

void BuildDeveloper(engine::Node& root) {
  DialogStyle style;
  style.titleKey = "developer.title";
  style.portraitSize = PORTRAIT_SIZE;
  style.landscapeSize = LANDSCAPE_SIZE;
  style.bodyPadding = BODY_PADDING;
  DialogParts parts = MakeDialog(root, style);
  auto* view = root.AddComponent<UIDeveloper>();
  engine::Node& body = *parts.body;
  OptionRowGrid grid = OptionRowGrid::ForDialog(PORTRAIT_SIZE, LANDSCAPE_SIZE, BODY_PADDING, SLOTS_PER_LANDSCAPE_COLUMN);
  grid.rowHeight = grid.landscapeRowHeight = ROW_HEIGHT;
  grid.rowGap = ROW_GAP;

  // The square size is provisional: PlaceRow gives the row its real place right after.
  engine::Node* info = MakeImage(body, "PlayInfo", Place::Center({grid.rowHeight, grid.rowHeight}), UISprite("panel_row"));
  grid.PlaceRow(*info, INFO_SLOT, INFO_SPAN);
  view->playInfoText = MakeText(*info, "Text", Place::Inset(OPTION_CONTROL_INSET), "", OptionRowLabel());
  // The order matters, as Init stores the number of the choice and not its text: no comes first,
  // yes second.
  const std::initializer_list<std::string_view> values = {"common.no", "common.yes"};
  view->winToggle = MakeOptionChoiceRow(body, grid, "WinRow", WIN_SLOT, "icon_check", "developer.win", values);
  view->moveCardToggle = MakeOptionChoiceRow(body, grid, "MoveCardRow", MOVE_CARD_SLOT, "icon_moves", "developer.moveCard", values);
  view->playCardToggle = MakeOptionChoiceRow(body, grid, "PlayCardRow", PLAY_CARD_SLOT, "icon_play", "developer.playCard", values);
}

}  // namespace

void RegisterUIDeveloperTemplate() { engine::Templates::Instance().Register("Prefabs/UIDeveloper", BuildDeveloper); }

}  // namespace app
