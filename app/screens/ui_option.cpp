/*
 * Shows the game's settings and stores each change, telling other parts through the bus or the
 * analytics log where needed. The suit count is the exception: it is stored only after a message
 * box confirms it, and the new game it calls for waits until the dialog closes. newGameOnClose
 * carries that request from ConfirmSuitChange to OnClose, and suitAnswered_ tells a waiting
 * routine whether the box got an answer. The builder has to fill the handles before Init attaches
 * the listeners.
 */
#include "app/screens/ui_option.h"

#include <string>

#include "app/audio/i18n_manager.h"
#include "app/glue/my_game_analytics.h"
#include "app/screens/option_buttons.h"
#include "app/screens/table_cover.h"
#include "app/settings/setting_manager.h"
#include "app/ui/option_rows.h"
#include "app/ui/toggle_group_extension.h"
#include "app/ui/ui_manager.h"
#include "app/ui/ui_message_box.h"
#include "app/ui/widgets_builder.h"
#include "core/bus/event_manager.h"
#include "core/bus/msg_type.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "kit/notifications/notification_manager.h"
#include "kit/util/bool_text.h"

namespace app {
namespace {

core::EventManager& Bus() { return core::EventManager::Instance(); }
SettingManager& Settings() { return SettingManager::Instance(); }

// An unset handle is skipped, so a template without one of the switches still works with the rest.
void OnChanged(const engine::Weak<engine::Toggle>& toggle, std::function<void(bool)> handler) {
  if (toggle) toggle->onValueChanged.AddListener(std::move(handler));
}

void SetFrom(const engine::Weak<engine::Toggle>& toggle, bool on) {
  if (toggle) toggle->SetIsOn(on);
}

}  // namespace

// ---- behaviour ----------------------------------------------------------------------------------

void UIOption::Init() {
  UIDialog::Init();
  AddListeners();
}

void UIOption::AddListeners() {
  OnChanged(hintToggle, [](bool on) {
    Settings().SetAutoHint(on);
    Bus().PostMessage(core::MsgType::UI_Setting_AutoHint_Changed);
  });
  OnChanged(soundToggle, [](bool on) { Settings().SetSound(on); });
  OnChanged(musicToggle, [](bool on) {
    Settings().SetMuiscOn(on);
    // The payload has to be a plain bool, because UIMenu reads it with any_cast, which doesn't
    // convert between types.
    Bus().PostMessageData(core::MsgType::Game_BgMusic, on);
  });
  OnChanged(leftHandToggle, [](bool on) {
    // Stored before the message goes out: UIMenu answers by reading the hand back from
    // SettingManager, and would place its buttons for the old one if the order were reversed.
    Settings().SetLeftHand(on);
    Bus().PostMessage(core::MsgType::UI_Setting_LeftHand_Changed);
  });
  OnChanged(restrictedDealToggle, [](bool on) {
    Settings().SetRestrictedDeal(on);
    MyGameAnalytics::LogEvent(SETTING_DEAL_EVENT, kit::BoolText(on));
  });
  OnChanged(notificationToggle, [](bool on) {
    Settings().SetNotificationOn(on);
    kit::NotificationManager::Instance().SetNotificationsEnabled(on);
  });
  if (colorCountToggle) colorCountToggle->onToggleChanged = [this](int v) { OnSuitChosen(v); };
  if (orientationToggle) {
    orientationToggle->onToggleChanged = [](int v) {
      Settings().SetScreenOrientation(v);
      Bus().PostMessageData(core::MsgType::UI_Setting_Orientation_Changed, v);
      MyGameAnalytics::LogEvent(SETTING_ORIENTATION_EVENT, std::to_string(v));
    };
  }
  BindOptionButtons(*this, {languageButton, quitGameButton, leaderboardButton, achementButton});
  // removeAdsButton: nothing to remove in this game
}

void UIOption::Refresh() {
  // Drops a request left from an earlier opening, so that only a suit change confirmed this time
  // can start a new game.
  newGameOnClose = false;
  if (removeAdsCell) removeAdsCell->SetActive(false);
  if (quitGameCell) quitGameCell->SetActive(false);
  const SettingManager& s = Settings();
  SetFrom(hintToggle, s.GetAutoHint());
  if (colorCountToggle) colorCountToggle->SetToggleOn(s.GetDifficulty());
  SetFrom(leftHandToggle, s.GetLeftHand());
  SetFrom(musicToggle, s.GetMuiscOn());
  SetFrom(notificationToggle, s.GetNotificationOn());
  SetFrom(soundToggle, s.GetSound());
  SetFrom(restrictedDealToggle, s.GetRestrictedDeal());
  if (orientationToggle) orientationToggle->SetToggleOn(s.GetScreenOrientation());
}

void UIOption::OnSuitChosen(int v) {
  const int d = Settings().GetDifficulty();
  // Choosing the stored value needs no question. This also ends the matter quietly if SetToggleOn,
  // when it puts the stored value back, reports a change.
  if (d == v) return;
  // Cleared before the box appears, since either of its callbacks may set it.
  suitAnswered_ = false;
  engine::Weak<UIOption> self = this;
  // The first callback confirms, the second restores the toggle. With 0 stored and 2 picked, the
  // first stores 2 and the second sets the toggle back to 0. Both hold the view weakly, as the box
  // may outlive it.
  UIMessageBox::Show(
      UIMessageBoxStyle::NY, I18NManager::Instance().Localize(SUIT_CHANGED_KEY),
      [self, v] {
        if (!self) return;
        self->suitAnswered_ = true;
        self->ConfirmSuitChange(v);
      },
      [self, d] {
        if (!self) return;
        self->suitAnswered_ = true;
        if (self->colorCountToggle) self->colorCountToggle->SetToggleOn(d);
      });
  UIManager* ui = UIManager::instance();
  // The box is fetched by name after Show so that it can be watched. If it can't be found, no
  // routine starts and only the two callbacks settle the choice.
  auto* box = ui ? dynamic_cast<UIMessageBox*>(ui->GetUIViewByName(UIMessageBox::TEMPLATE_NY)) : nullptr;
  if (!box) return;
  suitBox_ = engine::Weak<UIMessageBox>(box);
  StartRoutine(CancelUnansweredSuitBox(d));
}

// Covers a box that goes away without either callback, which would leave the toggle on a value
// that was never stored.
engine::Routine UIOption::CancelUnansweredSuitBox(int stored) {
  // The weak handle is tested first, so the box is only asked about its state while it exists.
  co_await engine::WaitUntil([this] { return !suitBox_ || !suitBox_->isShown || suitBox_->IsClosing(); });
  // Relies on a callback having set suitAnswered_ by now; otherwise a confirmed choice would be
  // shown as the old value.
  if (!suitAnswered_ && colorCountToggle) colorCountToggle->SetToggleOn(stored);
}

void UIOption::ConfirmSuitChange(int v) {
  Settings().SetDifficulty(v);
  // Set before Hide, because OnClose reads it and may run as part of hiding.
  newGameOnClose = true;
  Hide();
  MyGameAnalytics::LogEvent(SETTING_SUIT_EVENT, SuitEventValue(v));
}

// Turns the toggle's index into the number of suits: 0 gives 1, 1 gives 2 and 2 gives 4. Any other
// value also counts as 1.
std::string_view UIOption::SuitEventValue(int v) {
  if (v == 1) return "2";
  if (v == 2) return "4";
  return "1";
}

void UIOption::OnClose() {
  if (!newGameOnClose) return;
  Bus().PostMessage(core::MsgType::UI_Menu_NewGame);
  // Cleared once used, so that one confirmation starts one game.
  newGameOnClose = false;
}

// ---- template -------------------------------------------------------------------------------------
namespace {

constexpr engine::Vec2 PORTRAIT_SIZE{660.f, 1180.f};
constexpr engine::Vec2 LANDSCAPE_SIZE{1220.f, 700.f};
constexpr float BODY_PADDING = 24.f;
// Slots 0 to 6 form the first landscape column and 7 to 12 the second, which starts with sound.
// The two choice rows take slots 0 to 1 and 2 to 3, so neither is split between columns.
constexpr int SLOTS_PER_LANDSCAPE_COLUMN = 7;
// In portrait, 13 slots need 13 * 70 + 12 * 9 = 1018 of the dialog's 1180. A landscape column of
// seven needs 7 * 68 + 6 * 9 = 530 of 700.
constexpr float ROW_HEIGHT = 70.f;
constexpr float LANDSCAPE_ROW_HEIGHT = 68.f;
constexpr float ROW_GAP = 9.f;
// the slots of the rows; a choice row takes two
constexpr int SUIT_SLOT = 0;
constexpr int ORIENTATION_SLOT = 2;
constexpr int HINT_SLOT = 4;
constexpr int LEFT_HAND_SLOT = 5;
constexpr int RESTRICTED_DEAL_SLOT = 6;
constexpr int SOUND_SLOT = 7;
constexpr int MUSIC_SLOT = 8;
constexpr int NOTIFICATION_SLOT = 9;
constexpr int LANGUAGE_SLOT = 10;
constexpr int LEADERBOARD_SLOT = 11;
constexpr int ACHIEVEMENT_SLOT = 12;
// One past the last visible slot. The hidden cells all share it; as they are inactive, their
// overlap doesn't show.
constexpr int HIDDEN_SLOT = 13;

engine::Toggle* SwitchRow(engine::Node& body, const OptionRowGrid& grid, std::string name, int slot,
                          std::string_view icon, std::string_view key) {
  return MakeOptionSwitch(*MakeOptionRow(body, grid, std::move(name), slot, icon, key, OPTION_SWITCH_SIZE.x));
}

// A row that is never shown, holding a control no operation shows.
engine::Node* HiddenCell(engine::Node& body, const OptionRowGrid& grid, std::string name) {
  engine::Node* cell = MakeNode(body, std::move(name), Place::Center({grid.rowHeight, grid.rowHeight}));
  grid.PlaceRow(*cell, HIDDEN_SLOT);
  cell->SetActive(false);
  return cell;
}

void BuildOption(engine::Node& root) {
  DialogStyle style;
  style.titleKey = "menu.settings";
  style.portraitSize = PORTRAIT_SIZE;
  style.landscapeSize = LANDSCAPE_SIZE;
  style.bodyPadding = BODY_PADDING;
  DialogParts parts = MakeDialog(root, style);
  auto* view = root.AddComponent<UIOption>();
  root.AddComponent<TableCover>();
  engine::Node& body = *parts.body;
  OptionRowGrid grid = OptionRowGrid::ForDialog(PORTRAIT_SIZE, LANDSCAPE_SIZE, BODY_PADDING, SLOTS_PER_LANDSCAPE_COLUMN);
  // These replace the heights and gap that ForDialog chose, and have to be set before the first
  // row is placed with the grid.
  grid.rowHeight = ROW_HEIGHT;
  grid.landscapeRowHeight = LANDSCAPE_ROW_HEIGHT;
  grid.rowGap = ROW_GAP;

  // The order of the captions fixes the stored difficulty: one, two and four suits are 0, 1 and 2,
  // as SuitEventValue expects. Reordering them would change the meaning of values already saved.
  view->colorCountToggle = MakeOptionChoiceRow(body, grid, "SuitRow", SUIT_SLOT, "icon_cards", "option.suits",
                                               {"option.suit1", "option.suit2", "option.suit4"});
  view->orientationToggle =
      MakeOptionChoiceRow(body, grid, "OrientationRow", ORIENTATION_SLOT, "icon_auto_rotate", "option.orientation",
                          {"option.portrait", "option.landscape", "option.auto"});
  view->hintToggle = SwitchRow(body, grid, "HintRow", HINT_SLOT, "icon_hint", "option.autoHint");
  view->leftHandToggle = SwitchRow(body, grid, "LeftHandRow", LEFT_HAND_SLOT, "icon_left_hand", "option.leftHand");
  view->restrictedDealToggle =
      SwitchRow(body, grid, "RestrictedDealRow", RESTRICTED_DEAL_SLOT, "icon_lock", "option.restrictedDeal");
  view->soundToggle = SwitchRow(body, grid, "SoundRow", SOUND_SLOT, "icon_sound_on", "option.sound");
  view->musicToggle = SwitchRow(body, grid, "MusicRow", MUSIC_SLOT, "icon_music", "option.music");
  view->notificationToggle =
      SwitchRow(body, grid, "NotificationRow", NOTIFICATION_SLOT, "icon_notification", "option.notification");
  view->languageButton =
      MakeOptionRowButton(body, grid, "LanguageButton", LANGUAGE_SLOT, "icon_language", "option.language");
  view->leaderboardButton =
      MakeOptionRowButton(body, grid, "LeaderboardButton", LEADERBOARD_SLOT, "icon_leaderboard", "option.leaderboard");
  view->achementButton =
      MakeOptionRowButton(body, grid, "AchievementButton", ACHIEVEMENT_SLOT, "icon_achievement", "option.achievement");

  engine::Node* skip = HiddenCell(body, grid, "SkipWinAnimCell");
  view->skipWinAnimToggle = MakeOptionSwitch(*skip);
  engine::Node* removeAds = HiddenCell(body, grid, "RemoveAdsCell");
  view->removeAdsCell = removeAds;
  view->removeAdsButton = MakeButton(*removeAds, "RemoveAdsButton", Place::Fill(),
                                     ButtonStyle::Secondary("option.removeAds").WithIcon("icon_remove_ads"));
  // The button is still passed to BindOptionButtons in Init although its cell is inactive, and
  // Refresh switches the cell off again.
  engine::Node* quit = HiddenCell(body, grid, "QuitGameCell");
  view->quitGameCell = quit;
  view->quitGameButton =
      MakeButton(*quit, "QuitGameButton", Place::Fill(), ButtonStyle::Warning("option.quitGame").WithIcon("icon_quit"));
}

}  // namespace

void RegisterUIOptionTemplate() { engine::Templates::Instance().Register("Prefabs/UIOption", BuildOption); }

}  // namespace app
