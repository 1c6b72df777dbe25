/*
 * Builds the bar at the top of the game screen and keeps its counters current by polling. BuildTop
 * creates the widgets and stores them in UITop's weak fields, which Init needs for wiring the two
 * buttons. Update then copies score, time and steps from the shared GameScore, while Layout shows
 * or hides the spacer by orientation.
 */
#include "app/screens/ui_top.h"

#include <string>

#include "app/flow/game_status.h"
#include "app/screens/screen_art.h"
#include "app/screens/view_names.h"
#include "app/ui/ui_manager.h"
#include "app/ui/widgets_builder.h"
#include "core/play/game_score.h"
#include "core/play/share_data.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace app {
namespace {

bool BoardBusy() { return GameStatus::BoardBusy(); }

void ShowView(std::string_view name) {
  if (UIManager* ui = UIManager::instance()) ui->Show(name);
}

void SetTextIfChanged(const engine::Weak<engine::Text>& text, const std::string& value) {
  // The values are polled, so the text is written only when it differs: a step count of 12 is set
  // once and left alone until it becomes 13.
  if (text && text->text() != value) text->SetText(value);
}

}  // namespace

// ---- behaviour ----------------------------------------------------------------------------------

void UITop::Init() {
  if (pauseBtn) {
    pauseBtn->onClick.AddListener([] {
      // The board is asked at the moment of the click, not when the listener is added. A click on
      // a busy board is dropped, not kept for later.
      if (!BoardBusy()) ShowView(ViewNames::UIPause);
    });
  }
  if (themeBtn) {
    themeBtn->onClick.AddListener([] {
      if (!BoardBusy()) ShowView(ViewNames::UITheme);
    });
  }
}

void UITop::Layout() {
  // The base runs first, so the spacer follows the isLandscape value that it leaves.
  UIView::Layout();
  if (spaceBtn) spaceBtn->SetActive(isLandscape);
}

void UITop::Update() {
  // Fetched again at every update and not kept, since ShareData owns the score and may hold
  // another one, or none, next time.
  const core::GameScore* score = core::ShareData::gameScore.get();
  // Without a score the counters keep their last text, which is "0" after the build.
  if (!score) return;
  SetTextIfChanged(pScoreText, std::to_string(score->GetScore()));
  SetTextIfChanged(pTimeText, score->TimeString());
  SetTextIfChanged(pStepText, std::to_string(score->GetStep()));
}

// ---- template -------------------------------------------------------------------------------------
namespace {

constexpr float BAR_HEIGHT = 76.f;
constexpr engine::Vec2 BAR_BUTTON_SIZE{62.f, 62.f};
constexpr float BAR_BUTTON_INSET = 14.f;
constexpr float BAR_BUTTON_GAP = 10.f;
constexpr float BAR_ICON_SIZE = 40.f;
constexpr engine::Color BAR_BUTTON_TINT{0.f, 0.f, 0.f, 0.32f};
constexpr engine::Vec2 COUNTER_SIZE{168.f, 52.f};
// Distance between counter centres: 176 - 168 leaves 8 between neighbours, and the three together
// take 2 * 176 + 168 = 520.
constexpr float COUNTER_STEP = 176.f;
constexpr float COUNTER_ICON = 32.f;
// The 32 wide icon plus a gap of 10; the value gets the remaining 168 - 42 = 126.
constexpr float COUNTER_TEXT_INSET = 42.f;
constexpr engine::Vec2 SPACER_SIZE{150.f, 60.f};

engine::Button* MakeBarButton(engine::Node& parent, std::string name, const Place& place, std::string_view icon) {
  ButtonStyle style;
  style.sprite = UISprite("button_round_white");
  style.tint = BAR_BUTTON_TINT;
  style.icon = UISprite(icon);
  style.iconSize = BAR_ICON_SIZE;
  return MakeButton(parent, std::move(name), place, style);
}

engine::Text* MakeCounter(engine::Node& parent, std::string name, float x, std::string_view icon) {
  engine::Node* group = MakeNode(parent, std::move(name), Place::Center(COUNTER_SIZE, {x, 0.f}));
  MakeImage(*group, "Icon", Place::At(Anchor::Left, {COUNTER_ICON, COUNTER_ICON}), UISprite(icon), Palette::GOLD)
      ->GetComponent<engine::Image>()->raycastTarget = false;
  return MakeText(*group, "Value", Place::Fill(COUNTER_TEXT_INSET, 0.f, 0.f, 0.f), "0", Screens::CounterStyle());
}

void BuildTop(engine::Node& root) {
  Place::TopStrip(BAR_HEIGHT).ApplyTo(root);
  auto* top = root.AddComponent<UITop>();

  const Place left = Place::At(Anchor::Left, BAR_BUTTON_SIZE, {BAR_BUTTON_INSET, 0.f});
  top->pauseBtn = MakeBarButton(root, "PauseButton", left, "icon_pause");
  engine::Button* theme = MakeBarButton(root, "ThemeButton", left, "icon_theme");
  // Replaces the place given at creation with one for each orientation: the right end, or beside
  // the pause button at 14 + 62 + 10 = 86 from the left, which leaves the right end to the spacer
  // in landscape.
  SetPlaces(theme->node(), Place::At(Anchor::Right, BAR_BUTTON_SIZE, {BAR_BUTTON_INSET, 0.f}),
            Place::At(Anchor::Left, BAR_BUTTON_SIZE, {BAR_BUTTON_INSET + BAR_BUTTON_SIZE.x + BAR_BUTTON_GAP, 0.f}));
  top->themeBtn = theme;

  engine::Node* counters = MakeNode(root, "Counters", Place::Fill());
  top->pScoreText = MakeCounter(*counters, "Score", -COUNTER_STEP, "icon_score");
  top->pTimeText = MakeCounter(*counters, "Time", 0.f, "icon_timer");
  top->pStepText = MakeCounter(*counters, "Moves", COUNTER_STEP, "icon_moves");

  engine::Node* spacer = MakeNode(root, "Space", Place::At(Anchor::Right, SPACER_SIZE, {BAR_BUTTON_INSET, 0.f}));
  top->spaceBtn = spacer;
  // Hidden until Layout has looked at the orientation.
  spacer->SetActive(false);
}

}  // namespace

void RegisterUITopTemplate() { engine::Templates::Instance().Register("Prefabs/UITop", BuildTop); }

}  // namespace app
