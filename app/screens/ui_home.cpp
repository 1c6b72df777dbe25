/*
 * Builds the start screen and turns its buttons into deal requests or other views. Portrait and
 * landscape each have a full set of logo, title and main buttons; Init wires both sets alike,
 * Refresh updates both, and Layout shows the one that fits, so turning the screen needs no
 * rebuild. Backdrop and corner buttons exist once and serve both.
 */
#include "app/screens/ui_home.h"

#include "app/flow/game_status.h"
#include "app/glue/game_services_mgr.h"
#include "app/screens/deal_request.h"
#include "app/screens/screen_art.h"
#include "app/screens/table_cover.h"
#include "app/screens/view_names.h"
#include "app/settings/setting_manager.h"
#include "app/ui/ui_manager.h"
#include "app/ui/text_fit.h"
#include "app/ui/widgets_builder.h"
#include "core/bus/event_manager.h"
#include "core/bus/msg_type.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"

namespace app {

// ---- behaviour ----------------------------------------------------------------------------------

void UIHome::Init() {
  UIView::Init();
  // The braces copy the weak references, but a copy still leads to the same button, so the
  // listener ends up on the real one.
  for (auto& b : {startBtn, startBtn_horizontal}) {
    if (b) b->onClick.AddListener([this] { OnStartClick(); });
  }
  for (auto& b : {continueBtn, continueBtn_horizontal}) {
    if (b) b->onClick.AddListener([this] { OnContinueClick(); });
  }
  for (auto& b : {dailyBtn, dailyBtn_horizontal}) {
    if (b) b->onClick.AddListener([this] { OnDailyClick(); });
  }
  if (statisticsBtn) statisticsBtn->onClick.AddListener([this] { OnStatisticsClick(); });
  if (settingBtn) settingBtn->onClick.AddListener([this] { OnSettingClick(); });
  // The event manager can outlive this view, so the listener holds it weakly. It hides the home
  // screen when a daily game is requested, and does nothing if the view is gone or already
  // inactive.
  engine::Weak<UIHome> self = this;
  core::EventManager::Instance().AddListener(core::MsgType::UI_Menu_DailyGame, [self](const auto&) {
    if (self && self->node().activeSelf()) self->Hide();
  });
  GameServicesMgr::Instance().Auth();
}

// Both continue buttons are set, the one in the hidden set too, so that they agree after the
// screen turns.
void UIHome::Refresh() {
  const bool canContinue = GameStatus::CanReplay();
  for (auto& b : {continueBtn, continueBtn_horizontal}) {
    if (b) b->node().SetActive(canContinue);
  }
  if (backdrop) {
    // If the chosen backdrop cannot be loaded, the sprite already shown stays.
    if (engine::SpritePtr bg = LoadBackdrop(SettingManager::Instance().GetBackdropId())) backdrop->SetSprite(bg);
  }
}

void UIHome::Layout() {
  if (verticalGo) verticalGo->SetActive(!isLandscape);
  if (horizontalGo) horizontalGo->SetActive(isLandscape);
}

void UIHome::OnStartClick() { RequestDeal(core::MsgType::UI_Menu_NewGame, this); }

// Requests no deal: the game goes on as it was once this view is out of the way.
void UIHome::OnContinueClick() { Hide(); }

// The home screen stays open behind the calendar, so closing that leads back here; the listener
// from Init hides it when a daily game is requested.
void UIHome::OnDailyClick() {
  if (UIManager* ui = UIManager::instance()) ui->Show(ViewNames::UIDaily);
}

void UIHome::OnStatisticsClick() {
  if (UIManager* ui = UIManager::instance()) ui->Show(ViewNames::UIStatistics);
}

void UIHome::OnSettingClick() {
  if (UIManager* ui = UIManager::instance()) ui->Show(ViewNames::UIHomeOption);
}

// ---- template -------------------------------------------------------------------------------------
namespace {

constexpr engine::Vec2 MAIN_BUTTON_SIZE{500.f, 118.f};
constexpr float MAIN_BUTTON_SPACING = 30.f;
// Must match the number of buttons made in MakeMainButtons, as ColumnHeight is worked out from it.
constexpr int MAIN_BUTTON_COUNT = 3;
constexpr int MAIN_BUTTON_FONT = 38;
constexpr engine::Vec2 LOGO_SIZE{480.f, 320.f};
constexpr engine::Vec2 CORNER_BUTTON_SIZE{104.f, 104.f};
constexpr float CORNER_INSET = 30.f;
constexpr float SHADE_ALPHA = 0.28f;

// Carries one set of buttons back to BuildHome, which stores it in the portrait or the landscape
// fields. The continue button is called resume because continue is a C++ keyword.
struct MainButtons {
  engine::Button* start = nullptr;
  engine::Button* resume = nullptr;
  engine::Button* daily = nullptr;
};

constexpr float MAIN_BUTTON_ICON = 64.f;

ButtonStyle MainButton(const ButtonStyle& style, std::string_view icon) {
  return style.WithIcon(icon).Sized(MAIN_BUTTON_FONT, MAIN_BUTTON_ICON);
}

// The column of the three main buttons; a hidden continue button leaves no gap.
MainButtons MakeMainButtons(engine::Node& parent, const Place& place, engine::TextAnchor align) {
  engine::Node* column = MakeNode(parent, "Buttons", place);
  auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = MAIN_BUTTON_SPACING;
  layout->childAlignment = align;
  // The layout places the buttons but leaves them at MAIN_BUTTON_SIZE.
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  const Place cell = Place::Center(MAIN_BUTTON_SIZE);
  MainButtons b;
  // The order of creation is the order on screen: continue, new game, daily.
  b.resume = ShrinkLabelToFit(MakeButton(*column, "ContinueButton", cell, MainButton(ButtonStyle::Primary("game.continue"), "icon_play")));
  b.start = ShrinkLabelToFit(MakeButton(*column, "StartButton", cell, MainButton(ButtonStyle::Secondary("game.newGame"), "icon_newgame")));
  ButtonStyle daily = MainButton(ButtonStyle::Primary("game.daily"), "icon_daily");
  daily.sprite = UISprite("button_orange");
  b.daily = ShrinkLabelToFit(MakeButton(*column, "DailyButton", cell, daily));
  return b;
}

// Gives 3 * 118 + 2 * 30 = 414, room for all three buttons. With continue hidden the other two
// need 266: they move to the top in portrait and to the middle in landscape.
float ColumnHeight() {
  return MAIN_BUTTON_SIZE.y * MAIN_BUTTON_COUNT + MAIN_BUTTON_SPACING * (MAIN_BUTTON_COUNT - 1);
}

void BuildHome(engine::Node& root) {
  root.StretchToParent();
  auto* home = root.AddComponent<UIHome>();
  root.AddComponent<TableCover>();

  // The negative inset lets the backdrop and the shade reach past the edges of the root. The shade
  // comes straight after the backdrop, so it darkens that and not the logo or buttons.
  engine::Node* bg = MakeImage(root, "Backdrop", Place::Fill(-Screens::OVERHANG), DefaultBackdropPath());
  home->backdrop = bg->GetComponent<engine::Image>();
  MakeImage(root, "Shade", Place::Fill(-Screens::OVERHANG), "", engine::Color{0.f, 0.f, 0.f, SHADE_ALPHA});

  // portrait: logo and title above the button column
  engine::Node* v = MakeNode(root, "Vertical", Place::Fill());
  home->verticalGo = v;
  MakeImage(*v, "Logo", Place::At(Anchor::Top, LOGO_SIZE, {0.f, 200.f}), UISprite("logo"))
      ->GetComponent<engine::Image>()->raycastTarget = false;
  MakeLabel(*v, "Title", Place::At(Anchor::Top, {660.f, 100.f}, {0.f, 535.f}), "app.title", Screens::HeadlineStyle());
  // Each part starts below the one before: the logo ends at 200 + 320 = 520, the title runs from
  // 535 to 635 and the buttons start at 665.
  MainButtons pv = MakeMainButtons(*v, Place::At(Anchor::Top, {MAIN_BUTTON_SIZE.x, ColumnHeight()}, {0.f, 665.f}),
                                   engine::TextAnchor::UpperCenter);
  home->startBtn = pv.start;
  home->continueBtn = pv.resume;
  home->dailyBtn = pv.daily;

  // landscape: logo and title on the left, the buttons on the right
  engine::Node* h = MakeNode(root, "Horizontal", Place::Fill());
  home->horizontalGo = h;
  MakeImage(*h, "Logo", Place::At(Anchor::Left, LOGO_SIZE, {90.f, 70.f}), UISprite("logo"))
      ->GetComponent<engine::Image>()->raycastTarget = false;
  MakeLabel(*h, "Title", Place::At(Anchor::Left, {580.f, 100.f}, {40.f, -170.f}), "app.title",
            Screens::HeadlineStyle().Sized(FontSize::HEADLINE));
  MainButtons pl = MakeMainButtons(*h, Place::At(Anchor::Right, {MAIN_BUTTON_SIZE.x, ColumnHeight()}, {90.f, 0.f}),
                                   engine::TextAnchor::MiddleCenter);
  home->startBtn_horizontal = pl.start;
  home->continueBtn_horizontal = pl.resume;
  home->dailyBtn_horizontal = pl.daily;
  // Until Layout first runs, just the portrait set is visible; otherwise the two would overlap.
  h->SetActive(false);

  // Children of the root and not of either set, so they stay in their corners when Layout
  // switches.
  home->statisticsBtn = MakeButton(root, "StatisticsButton",
                                   Place::At(Anchor::TopLeft, CORNER_BUTTON_SIZE, {CORNER_INSET, CORNER_INSET}),
                                   ButtonStyle::Round("icon_statistics", "blue"));
  home->settingBtn = MakeButton(root, "SettingButton",
                                Place::At(Anchor::TopRight, CORNER_BUTTON_SIZE, {CORNER_INSET, CORNER_INSET}),
                                ButtonStyle::Round("icon_settings", "blue"));
}

}  // namespace

void RegisterUIHomeTemplate() { engine::Templates::Instance().Register("Prefabs/UIHome", BuildHome); }

}  // namespace app
