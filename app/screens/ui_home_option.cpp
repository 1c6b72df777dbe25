#include "app/screens/ui_home_option.h"

#include "app/audio/i18n_manager.h"
#include "app/glue/game_services_mgr.h"
#include "app/screens/screen_art.h"
#include "app/screens/view_names.h"
#include "app/settings/setting_manager.h"
#include "app/ui/ui_manager.h"
#include "app/ui/widgets_builder.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "kit/notifications/notification_manager.h"
#include "kit/util/utils.h"

namespace app {

// ---- behaviour ----------------------------------------------------------------------------------

void UIHomeOption::Init() {
  UIDialog::Init();
  if (soundToggle) soundToggle->onValueChanged.AddListener([](bool on) { SettingManager::Instance().SetSound(on); });
  if (notificationToggle) {
    notificationToggle->onValueChanged.AddListener([](bool on) {
      SettingManager::Instance().SetNotificationOn(on);
      kit::NotificationManager::Instance().SetNotificationsEnabled(on);
    });
  }
  if (languageButton) {
    languageButton->onClick.AddListener([] {
      if (UIManager* ui = UIManager::instance()) ui->Show(ViewNames::UILanguages);
    });
  }
  if (quitGameButton) {
    quitGameButton->onClick.AddListener([this] {
      Hide();
      kit::Utils::SentToBack();
    });
  }
  if (leaderboardButton) leaderboardButton->onClick.AddListener([] { GameServicesMgr::Instance().ShowLeaderboards(); });
  if (achementButton) achementButton->onClick.AddListener([] { GameServicesMgr::Instance().ShowAchievements(); });
  // removeAdsButton: nothing to remove in this game
}

void UIHomeOption::Refresh() {
  if (quitGameCell) quitGameCell->SetActive(false);
  const SettingManager& settings = SettingManager::Instance();
  if (notificationToggle) notificationToggle->SetIsOn(settings.GetNotificationOn());
  if (soundToggle) soundToggle->SetIsOn(settings.GetSound());
  if (languageText) {
    const I18NManager& i18n = I18NManager::Instance();
    languageText->SetText(i18n.GetSuportLanguageDesc(i18n.GetLanguage()));
  }
}

// ---- template -------------------------------------------------------------------------------------
namespace {

constexpr engine::Vec2 PORTRAIT_SIZE{640.f, 860.f};
constexpr engine::Vec2 LANDSCAPE_SIZE{1040.f, 530.f};
constexpr float ROW_HEIGHT = 100.f;
constexpr float ROW_GAP = 16.f;
constexpr float COLUMN_GAP = 28.f;
constexpr int ROWS_PER_LANDSCAPE_COLUMN = 3;
constexpr float BODY_PADDING = 28.f;
constexpr float ICON_SIZE = 58.f;
constexpr float ICON_INSET = 24.f;
constexpr float LABEL_INSET = 94.f;
constexpr engine::Vec2 SWITCH_SIZE{120.f, 64.f};
constexpr engine::Vec2 LANGUAGE_BUTTON_SIZE{170.f, 70.f};
constexpr float CONTROL_INSET = 18.f;

// Row i: stacked in portrait; two columns in landscape.
void PlaceRow(engine::Node& row, int i) {
  const float portraitWidth = PORTRAIT_SIZE.x - 2.f * BODY_PADDING;
  const float landscapeWidth = (LANDSCAPE_SIZE.x - 2.f * BODY_PADDING - COLUMN_GAP) * 0.5f;
  const float step = ROW_HEIGHT + ROW_GAP;
  const Place portrait = Place::At(Anchor::Top, {portraitWidth, ROW_HEIGHT}, {0.f, step * float(i)});
  const int column = i / ROWS_PER_LANDSCAPE_COLUMN;
  const int line = i % ROWS_PER_LANDSCAPE_COLUMN;
  const float x = (landscapeWidth + COLUMN_GAP) * (float(column) - 0.5f);
  Place landscape = Place::At(Anchor::Top, {landscapeWidth, ROW_HEIGHT}, {0.f, step * float(line)});
  landscape.position.x = x;
  SetPlaces(row, portrait, landscape);
}

TextStyle RowLabel() { return TextStyle::Body().Aligned(engine::TextAnchor::MiddleLeft).Colored(Screens::PANEL_TEXT); }

// A row with an icon, its label and room at the right for a control `controlWidth` wide.
engine::Node* MakeRow(engine::Node& body, std::string name, int index, std::string_view icon, std::string_view key,
                      float controlWidth) {
  engine::Node* row = MakeImage(body, std::move(name), Place::Center({ROW_HEIGHT, ROW_HEIGHT}), UISprite("panel_row"));
  PlaceRow(*row, index);
  MakeImage(*row, "Icon", Place::At(Anchor::Left, {ICON_SIZE, ICON_SIZE}, {ICON_INSET, 0.f}), UISprite(icon),
            Palette::ICON_DARK)
      ->GetComponent<engine::Image>()->raycastTarget = false;
  MakeLabel(*row, "Label", Place::Fill(LABEL_INSET, controlWidth + CONTROL_INSET * 2.f, 0.f, 0.f), key, RowLabel());
  return row;
}

engine::Button* MakeRowButton(engine::Node& body, std::string name, int index, std::string_view icon,
                              std::string_view key) {
  ButtonStyle style;
  style.sprite = UISprite("panel_row");
  style.icon = UISprite(icon);
  style.iconColor = Palette::ICON_DARK;
  style.iconSize = ICON_SIZE;
  style.labelKey = key;
  style.label = RowLabel();
  engine::Button* b = MakeButton(body, std::move(name), Place::Center({ROW_HEIGHT, ROW_HEIGHT}), style);
  PlaceRow(b->node(), index);
  return b;
}

engine::Toggle* MakeSwitch(engine::Node& row) {
  ToggleStyle style;
  style.look = ToggleLook::Switch;
  return MakeToggle(row, "Toggle", Place::At(Anchor::Right, SWITCH_SIZE, {CONTROL_INSET, 0.f}), style);
}

void BuildHomeOption(engine::Node& root) {
  DialogStyle style;
  style.titleKey = "game.options";
  style.portraitSize = PORTRAIT_SIZE;
  style.landscapeSize = LANDSCAPE_SIZE;
  style.bodyPadding = BODY_PADDING;
  DialogParts parts = MakeDialog(root, style);
  auto* view = root.AddComponent<UIHomeOption>();
  engine::Node& body = *parts.body;

  view->soundToggle = MakeSwitch(*MakeRow(body, "SoundRow", 0, "icon_sound_on", "option.sound", SWITCH_SIZE.x));
  view->notificationToggle = MakeSwitch(*MakeRow(body, "NotificationRow", 1, "icon_notification", "option.notification",
                                                    SWITCH_SIZE.x));

  engine::Node* language = MakeRow(body, "LanguageRow", 2, "icon_language", "option.language", LANGUAGE_BUTTON_SIZE.x);
  ButtonStyle langSpec = ButtonStyle::Secondary("");
  langSpec.text = " ";
  langSpec.label = langSpec.label.Sized(FontSize::BODY - 2);
  engine::Button* langButton =
      MakeButton(*language, "LanguageButton", Place::At(Anchor::Right, LANGUAGE_BUTTON_SIZE, {CONTROL_INSET, 0.f}),
                 langSpec);
  view->languageButton = langButton;
  if (engine::Node* label = langButton->node().FindChild("Label")) view->languageText = label->GetComponent<engine::Text>();

  view->leaderboardButton = MakeRowButton(body, "LeaderboardButton", 3, "icon_leaderboard", "option.leaderboard");
  view->achementButton = MakeRowButton(body, "AchievementButton", 4, "icon_achievement", "option.achievement");
  view->removeAdsButton = MakeRowButton(body, "RemoveAdsButton", 5, "icon_remove_ads", "option.removeAds");

  engine::Node* quitCell = MakeNode(body, "QuitGameCell", Place::Center({ROW_HEIGHT, ROW_HEIGHT}));
  PlaceRow(*quitCell, 6);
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
