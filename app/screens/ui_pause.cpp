/*
 * Assembles the pause box from the shared tip box frame and gives its home and close buttons their
 * actions. BuildPause stores the buttons in the view's fields, and Init later attaches listeners
 * to the two that the shown class declares itself. The options button takes the statistics slot of
 * the tip box, so its tap arrives at the OnStatisticsClick override. The builder is registered
 * under the prefab name, so registration has to come before the first time the box is shown.
 */
#include "app/screens/ui_pause.h"

#include "app/screens/screen_art.h"
#include "app/screens/table_cover.h"
#include "app/screens/view_names.h"
#include "app/ui/ui_manager.h"
#include "app/ui/text_fit.h"
#include "app/ui/widgets_builder.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"

namespace app {

void UIPause::Init() {
  TipBoxView::Init();
  if (settingButton) {
    settingButton->onClick.AddListener([this] {
      // The home screen is asked for first and the box hides after it; without a UI manager the
      // tap only closes the box.
      if (UIManager* ui = UIManager::instance()) ui->Show(ViewNames::UIHome);
      Hide();
    });
  }
  if (closeButton) closeButton->onClick.AddListener([this] { Hide(); });
}

void UIPause::OnStatisticsClick() {
  if (UIManager* ui = UIManager::instance()) ui->Show(ViewNames::UIOption);
}

namespace {

constexpr engine::Vec2 BOX_SIZE{560.f, 620.f};
constexpr engine::Vec2 RIBBON_SIZE{430.f, 112.f};
// Negative offsets from an anchor push outward: the ribbon starts 40 above the box and, being 112
// high, ends 72 inside it. The buttons start at 100, which leaves a gap of 28.
constexpr float RIBBON_RISE = 40.f;
constexpr engine::Vec2 CLOSE_SIZE{84.f, 84.f};
constexpr float CLOSE_OVERHANG = 22.f;
constexpr engine::Vec2 BUTTON_SIZE{440.f, 80.f};
constexpr float BUTTON_SPACING = 13.f;
constexpr float BUTTONS_TOP = 100.f;
constexpr int BUTTON_FONT = 32;
// Must match the number of buttons made in BuildPause, because the height of the list is worked
// out from it.
constexpr int BUTTON_COUNT = 5;

ButtonStyle Entry(const ButtonStyle& style, std::string_view icon) {
  return style.WithIcon(icon).Sized(BUTTON_FONT);
}

void BuildPause(engine::Node& root) {
  auto* view = root.AddComponent<UIPause>();
  root.AddComponent<TableCover>();  // game time stands still while the box is open
  engine::Node* box = MakeTipBoxFrame(root, *view);
  Place::Center(BOX_SIZE).ApplyTo(*box);
  AddImage(*box, UISprite("bg_tipwindow_medium"));

  engine::Node* ribbon = MakeImage(*box, "Ribbon", Place::At(Anchor::Top, RIBBON_SIZE, {0.f, -RIBBON_RISE}),
                                   UISprite("ribbon_banner"));
  // The ribbon is decoration and takes no touches.
  ribbon->GetComponent<engine::Image>()->raycastTarget = false;
  ShrinkToFit(*MakeLabel(*ribbon, "Title", Place::Fill(90.f, 90.f, 8.f, 30.f), "pause.title", TextStyle::Title()));

  ButtonStyle close;
  close.sprite = UISprite("button_close");
  view->closeButton = MakeButton(*box, "CloseButton",
                                 Place::At(Anchor::TopRight, CLOSE_SIZE, {-CLOSE_OVERHANG, -CLOSE_OVERHANG}), close);

  // Five buttons and four gaps: 80 * 5 + 13 * 4 = 452. Starting at 100, the list ends at 552 in a
  // box 620 high.
  const float height = BUTTON_SIZE.y * BUTTON_COUNT + BUTTON_SPACING * (BUTTON_COUNT - 1);
  engine::Node* list = MakeNode(*box, "Buttons", Place::At(Anchor::Top, {BUTTON_SIZE.x, height}, {0.f, BUTTONS_TOP}));
  auto* layout = list->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = BUTTON_SPACING;
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  // The group only positions the buttons; they keep the size given by their own place.
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;

  const Place cell = Place::Center(BUTTON_SIZE);
  view->newGameButton = MakeButton(*list, "NewGameButton", cell, Entry(ButtonStyle::Primary("game.newGame"), "icon_newgame"));
  view->replayButton = MakeButton(*list, "ReplayButton", cell, Entry(ButtonStyle::Secondary("game.replay"), "icon_replay"));
  ButtonStyle daily = Entry(ButtonStyle::Primary("game.daily"), "icon_daily");
  daily.sprite = UISprite("button_orange");
  view->dailyButton = MakeButton(*list, "DailyButton", cell, daily);
  // labelled for where they lead: the options screen and the home screen
  ButtonStyle options = Entry(ButtonStyle::Primary("game.options"), "icon_settings");
  options.sprite = UISprite("button_gold");
  view->statisticsButton = MakeButton(*list, "OptionsButton", cell, options);
  view->settingButton = MakeButton(*list, "HomeButton", cell, Entry(ButtonStyle::Neutral("game.home"), "icon_home"));
}

}  // namespace

void RegisterUIPauseTemplate() { engine::Templates::Instance().Register("Prefabs/UIPause", BuildPause); }

}  // namespace app
