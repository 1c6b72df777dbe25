/*
 * Builds the theme dialog and fills its three previews from the stored settings. BuildTheme makes
 * the columns and hands their images and buttons to the view's weak fields, which must be set
 * before Init wires the clicks. Pictures are loaded by Refresh and by three message handlers. A
 * handler ignores the message's content and reads SettingManager again, so a choice has to be
 * stored before its change message is posted.
 */
#include "app/screens/ui_theme.h"

#include <fmt/format.h>

#include "app/screens/table_cover.h"
#include "app/screens/ui_pickers.h"
#include "app/screens/view_names.h"
#include "app/settings/setting_manager.h"
#include "app/ui/text_fit.h"
#include "app/ui/ui_manager.h"
#include "app/ui/widgets_builder.h"
#include "core/bus/event_manager.h"
#include "core/bus/msg_type.h"
#include "core/res/res_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace app {
namespace {

// A picture that is not found leaves the preview as it was.
void Put(const engine::Weak<engine::Image>& image, engine::SpritePtr sprite) {
  if (image && sprite) image->SetSprite(std::move(sprite));
}

void OpenOnClick(const engine::Weak<engine::Button>& button, std::string_view picker) {
  if (!button) return;
  // The lambda keeps only a view of the name, so the characters must outlive the button. The
  // ViewNames constants do; a temporary string would not.
  button->onClick.AddListener([picker] {
    if (UIManager* ui = UIManager::instance()) ui->Show(picker);
  });
}

}  // namespace

void UITheme::Init() {
  UIDialog::Init();
  OpenOnClick(backdropButton, ViewNames::UIBackdrop);
  OpenOnClick(frontStyleButton, ViewNames::UICardFrontStyle);
  OpenOnClick(backStyleButton, ViewNames::UICardBackStyle);
  // kept for the life of the view, which lasts the run
  auto& bus = core::EventManager::Instance();
  // The handlers stay on the bus and are not removed here. Through the weak reference, a message
  // that arrives after the view is gone does nothing.
  engine::Weak<UITheme> self = this;
  bus.AddListener(core::MsgType::UI_Backdrop_Changed, [self](const auto&) {
    if (self) self->ShowBackdrop();
  });
  bus.AddListener(core::MsgType::Game_CardBackStyleChange, [self](const auto&) {
    if (self) self->ShowCardBack();
  });
  bus.AddListener(core::MsgType::Game_CardFrontStyleChange, [self](const auto&) {
    if (self) self->ShowCardFront();
  });
}

void UITheme::Refresh() {
  ShowBackdrop();
  ShowCardBack();
  ShowCardFront();
}

void UITheme::ShowBackdrop() {
  Put(backdropImage, core::ResManager::LoadBackdropSprite(SettingManager::Instance().GetBackdropId()));
}

void UITheme::ShowCardBack() {
  Put(backStyleImage, core::ResManager::LoadCardBackSprite(SettingManager::Instance().GetCardBackStyleId()));
}

void UITheme::ShowCardFront() {
  // Stored ids count from 0, picture names from 1: id 0 gives style 1 and the name "card_s1_3_13".
  const int style = SettingManager::Instance().GetCardFrontStyleId() + 1;
  // fmt::runtime skips the compile-time check of the format, so placeholders that do not match the
  // arguments throw only when this line runs.
  const std::string name = fmt::format(fmt::runtime(FRONT_PREVIEW_FORMAT), style, PREVIEW_SUIT, PREVIEW_RANK);
  Put(frontStyleImage, core::ResManager::LoadCardSprite(style, name));
}

// ---- template -------------------------------------------------------------------------------------
namespace {

constexpr engine::Vec2 PORTRAIT_SIZE{660.f, 720.f};
constexpr engine::Vec2 LANDSCAPE_SIZE{1000.f, 620.f};
constexpr float BODY_PADDING = 24.f;
// Must match the number of MakeColumn calls in BuildTheme: with 3, an index of 3 would start at
// anchor 1.0, outside the body.
constexpr int COLUMNS = 3;
constexpr float COLUMN_GAP = 18.f;
constexpr float BUTTON_HEIGHT = 84.f;
constexpr float PREVIEW_GAP = 18.f;
constexpr float PREVIEW_INSET = 14.f;
constexpr int BUTTON_FONT = 26;

// Carries the two parts from MakeColumn to BuildTheme; the node tree owns them.
struct Column {
  engine::Image* preview;
  engine::Button* button;
};

// Column i of three: a framed preview with its button below.
Column MakeColumn(engine::Node& body, std::string name, int i, std::string_view labelKey) {
  engine::Node* column = MakeNode(body, std::move(name), Place::Fill());
  const float share = 1.f / float(COLUMNS);
  // Anchors are shares of the body, so the columns follow both dialog sizes: column 1 runs from
  // 1/3 to 2/3. The negative size delta then takes off the gap; in a body 600 wide, a column is
  // 200 - 18 = 182.
  column->SetAnchors({share * float(i), 0.f}, {share * float(i + 1), 1.f});
  column->SetSizeDelta({-COLUMN_GAP, 0.f});
  // The last inset, 84 + 18 = 102, keeps the frame clear of the button strip and the gap above it.
  engine::Node* frame = MakeImage(*column, "Frame", Place::Fill(0.f, 0.f, 0.f, BUTTON_HEIGHT + PREVIEW_GAP),
                                  UISprite("panel_inset"));
  engine::Node* preview = MakeImage(*frame, "Preview", Place::Inset(PREVIEW_INSET), "");
  auto* image = preview->GetComponent<engine::Image>();
  image->SetPreserveAspect(true);
  // The preview takes no pointer hits; the picker opens from the button below.
  image->raycastTarget = false;
  ButtonStyle style = ButtonStyle::Secondary(labelKey).Sized(BUTTON_FONT);
  engine::Button* button = MakeButton(*column, "Button", Place::BottomStrip(BUTTON_HEIGHT), style);
  if (engine::Node* label = button->node().FindChild("Label")) {
    // two lines where the name is long in a language
    auto* text = label->GetComponent<engine::Text>();
    text->SetHorizontalOverflow(engine::Text::HorizontalWrap::Wrap);
    ShrinkToFit(*text);
  }
  return {image, button};
}

// Every field of the view has to be assigned here. Put and OpenOnClick skip an empty one silently,
// so a forgotten line shows up as a blank preview or a dead button, not as an error.
void BuildTheme(engine::Node& root) {
  DialogStyle style;
  style.titleKey = "menu.theme";
  style.portraitSize = PORTRAIT_SIZE;
  style.landscapeSize = LANDSCAPE_SIZE;
  style.bodyPadding = BODY_PADDING;
  DialogParts parts = MakeDialog(root, style);
  auto* view = root.AddComponent<UITheme>();
  root.AddComponent<TableCover>();
  const Column backdrop = MakeColumn(*parts.body, "Backdrop", 0, "theme.backdrop");
  const Column front = MakeColumn(*parts.body, "CardFront", 1, "theme.cardFront");
  const Column back = MakeColumn(*parts.body, "CardBack", 2, "theme.cardBack");
  view->backdropImage = backdrop.preview;
  view->backdropButton = backdrop.button;
  view->frontStyleImage = front.preview;
  view->frontStyleButton = front.button;
  view->backStyleImage = back.preview;
  view->backStyleButton = back.button;
}

}  // namespace

void RegisterUIThemeTemplate() { engine::Templates::Instance().Register("Prefabs/UITheme", BuildTheme); }

}  // namespace app
