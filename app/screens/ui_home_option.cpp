/*
 * Keeps a small dialog's switches and language caption in step with the stored settings, and
 * builds the dialog's nodes. The builder fills the view's weak handles, Init hangs listeners on
 * them, and Refresh copies the stored values back into the controls. Init therefore has to come
 * after the builder; a handle left unset is skipped.
 */
#include "app/screens/ui_home_option.h"

#include "app/audio/i18n_manager.h"
#include "app/screens/option_buttons.h"
#include "app/screens/screen_art.h"
#include "app/settings/setting_manager.h"
#include "app/ui/option_rows.h"
#include "app/ui/text_fit.h"
#include "app/ui/widgets_builder.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "kit/notifications/notification_manager.h"

namespace app {

// ---- behaviour ----------------------------------------------------------------------------------

void UIHomeOption::Init() {
  UIDialog::Init();
  if (soundToggle) soundToggle->onValueChanged.AddListener([](bool on) { SettingManager::Instance().SetSound(on); });
  if (notificationToggle) {
    // The same value goes to the stored setting and to the notification manager; updating only one
    // would let the two disagree.
    notificationToggle->onValueChanged.AddListener([](bool on) {
      SettingManager::Instance().SetNotificationOn(on);
      kit::NotificationManager::Instance().SetNotificationsEnabled(on);
    });
  }
  BindOptionButtons(*this, {languageButton, quitGameButton, leaderboardButton, achementButton});
  // the caption names the current language, also after the picker above changed it
  I18NManager::Instance().HandleLocalizationChanged([self = engine::Weak<UIHomeOption>(this)] {
    // The listener is registered with the I18NManager singleton and may be called after this
    // dialog is gone; the weak handle turns such a call into a no-op.
    if (self) self->ShowLanguage();
  });
  // removeAdsButton: nothing to remove in this game
}

// Reads everything from SettingManager again, so a change made elsewhere, such as in the larger
// options dialog, shows up here.
void UIHomeOption::Refresh() {
  if (quitGameCell) quitGameCell->SetActive(false);
  const SettingManager& settings = SettingManager::Instance();
  if (notificationToggle) notificationToggle->SetIsOn(settings.GetNotificationOn());
  if (soundToggle) soundToggle->SetIsOn(settings.GetSound());
  ShowLanguage();
}

void UIHomeOption::ShowLanguage() {
  if (!languageText) return;
  const I18NManager& i18n = I18NManager::Instance();
  languageText->SetText(i18n.GetSuportLanguageDesc(i18n.GetLanguage()));
}

// ---- template -------------------------------------------------------------------------------------
namespace {

constexpr engine::Vec2 PORTRAIT_SIZE{640.f, 860.f};
constexpr engine::Vec2 LANDSCAPE_SIZE{1040.f, 530.f};
// Rows 0 to 2 make the first landscape column and rows 3 to 5 the second. The hidden quit cell
// takes index 6, after the visible rows.
constexpr int ROWS_PER_LANDSCAPE_COLUMN = 3;
constexpr float BODY_PADDING = 28.f;
constexpr engine::Vec2 LANGUAGE_BUTTON_SIZE{170.f, 70.f};

void BuildHomeOption(engine::Node& root) {
  DialogStyle style;
  style.titleKey = "game.options";
  style.portraitSize = PORTRAIT_SIZE;
  style.landscapeSize = LANDSCAPE_SIZE;
  style.bodyPadding = BODY_PADDING;
  DialogParts parts = MakeDialog(root, style);
  auto* view = root.AddComponent<UIHomeOption>();
  engine::Node& body = *parts.body;
  // The grid is worked out from the same sizes and padding as the dialog style above; a different
  // value in one of them would put the rows out of step with the body.
  const OptionRowGrid grid =
      OptionRowGrid::ForDialog(PORTRAIT_SIZE, LANDSCAPE_SIZE, BODY_PADDING, ROWS_PER_LANDSCAPE_COLUMN);

  view->soundToggle = MakeOptionSwitch(
      *MakeOptionRow(body, grid, "SoundRow", 0, "icon_sound_on", "option.sound", OPTION_SWITCH_SIZE.x));
  view->notificationToggle = MakeOptionSwitch(*MakeOptionRow(body, grid, "NotificationRow", 1, "icon_notification",
                                                             "option.notification", OPTION_SWITCH_SIZE.x));

  engine::Node* language =
      MakeOptionRow(body, grid, "LanguageRow", 2, "icon_language", "option.language", LANGUAGE_BUTTON_SIZE.x);
  ButtonStyle langSpec = ButtonStyle::Secondary("");
  // A single space stands in until ShowLanguage writes the language's name, which comes from
  // I18NManager and not from a text key.
  langSpec.text = " ";
  langSpec.label = langSpec.label.Sized(FontSize::BODY - 2);
  engine::Button* langButton =
      MakeButton(*language, "LanguageButton",
                 Place::At(Anchor::Right, LANGUAGE_BUTTON_SIZE, {OPTION_CONTROL_INSET, 0.f}), langSpec);
  view->languageButton = langButton;
  // The caption is found by its node name. If no child is called Label, languageText stays unset
  // and ShowLanguage returns early.
  if (engine::Node* label = langButton->node().FindChild("Label")) {
    view->languageText = label->GetComponent<engine::Text>();
    // Language names differ in length while the button stays 170 wide.
    ShrinkToFit(*view->languageText);
  }

  view->leaderboardButton =
      MakeOptionRowButton(body, grid, "LeaderboardButton", 3, "icon_leaderboard", "option.leaderboard");
  view->achementButton =
      MakeOptionRowButton(body, grid, "AchievementButton", 4, "icon_achievement", "option.achievement");
  view->removeAdsButton = MakeOptionRowButton(body, grid, "RemoveAdsButton", 5, "icon_remove_ads", "option.removeAds");

  // The button fills a cell of its own, so switching the cell off hides all of it.
  engine::Node* quitCell = MakeNode(body, "QuitGameCell", Place::Center({grid.rowHeight, grid.rowHeight}));
  grid.PlaceRow(*quitCell, 6);
  view->quitGameCell = quitCell;
  view->quitGameButton = MakeButton(*quitCell, "QuitGameButton", Place::Fill(),
                                    ButtonStyle::Warning("option.quitGame").WithIcon("icon_quit"));
  quitCell->SetActive(false);
}

}  // namespace

void RegisterUIHomeOptionTemplate() {
  engine::Templates::Instance().Register("Prefabs/UIHomeOption", BuildHomeOption);
}

}  // namespace app
