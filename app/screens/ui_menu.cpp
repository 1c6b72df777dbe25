/*
 * Drives the in-game button bar and the table's backdrop, and builds their nodes. Buttons don't
 * touch the game themselves: they post messages on the event bus or open another view, while
 * messages coming back update the backdrop, the button order and the start pulse. Init hooks up
 * the handles the builder filled; Active does what depends on the current scene and game state.
 * Layout slides the bar in again, and after that barShown records which way a tap on the table
 * moves it.
 */
#include "app/screens/ui_menu.h"

#include <fmt/format.h>

#include "app/audio/i18n_manager.h"
#include "app/flow/game_status.h"
#include "app/screens/click_trigger.h"
#include "app/screens/screen_art.h"
#include "app/screens/view_names.h"
#include "app/settings/setting_manager.h"
#include "app/ui/text_fit.h"
#include "app/ui/ui_manager.h"
#include "app/ui/widgets_builder.h"
#include "core/bus/event_manager.h"
#include "core/bus/msg_type.h"
#include "core/play/game_score.h"
#include "core/play/share_data.h"
#include "core/res/tr_tools.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/screen/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace app {
namespace {

// Start, settings and theme ignore a click while this is true. Hint and undo don't ask: their
// messages are posted even then, so whoever receives them has to cope with a busy board.
bool BoardBusy() { return GameStatus::BoardBusy(); }

// Without a UIManager the request is dropped.
void ShowView(std::string_view name) {
  if (UIManager* ui = UIManager::instance()) ui->Show(name);
}

// Compares first, so a text that is refreshed again and again is only set when its content
// differs.
void SetTextIfChanged(engine::Text* text, const std::string& value) {
  if (text && text->text() != value) text->SetText(value);
}

}  // namespace

// ---- behaviour ----------------------------------------------------------------------------------

void UIMenu::Init() {
  // The labels are kept as plain strings, so they have to be fetched again whenever the language
  // changes.
  LoadLabels();
  I18NManager::Instance().HandleLocalizationChanged([self = engine::Weak<UIMenu>(this)] {
    if (self) self->LoadLabels();
  });
  if (startButton) {
    startButton->onClick.AddListener([] {
      if (!BoardBusy()) ShowView(ViewNames::UIStartGameBox);
    });
  }
  // The button on the bar and its twin in the landscape corner post the same message, so a
  // receiver can't tell them apart.
  for (auto& b : {hitButton, hitButton2}) {
    if (b) b->onClick.AddListener([] { core::EventManager::Instance().PostMessage(core::MsgType::UI_Menu_Hit); });
  }
  for (auto& b : {undoButton, undoButton2}) {
    if (b) b->onClick.AddListener([] { core::EventManager::Instance().PostMessage(core::MsgType::UI_Menu_Undo); });
  }
  if (settingButton) {
    settingButton->onClick.AddListener([] {
      if (!BoardBusy()) ShowView(ViewNames::UIOption);
    });
  }
  if (themeButton) {
    themeButton->onClick.AddListener([] {
      if (!BoardBusy()) ShowView(ViewNames::UITheme);
    });
  }
  auto& bus = core::EventManager::Instance();
  // The bus is a singleton and may still hold these listeners after the menu is gone, so each one
  // tests a weak handle before using the view.
  engine::Weak<UIMenu> self = this;
  bus.AddListener(core::MsgType::UI_Backdrop_Changed, [self](const auto&) {
    if (self) self->ApplyBackdrop();
  });
  bus.AddListener(core::MsgType::UI_Setting_LeftHand_Changed, [self](const auto&) {
    if (self) self->PlaceRightButtons();
  });
  bus.AddListener(core::MsgType::Game_StateChange, [self](const core::EventManager::Message& m) {
    if (!self) return;
    // The pointer form of any_cast gives null when the payload is of another type; such a message
    // is ignored instead of throwing.
    if (const auto* state = std::any_cast<core::GameState>(&m.data)) self->UpdateStartAnim(*state);
  });
  bus.AddListener(core::MsgType::Game_BgMusic, [](const core::EventManager::Message& m) {
    [[maybe_unused]] const bool* musicOn = std::any_cast<bool>(&m.data);  // no music plays in this game
  });
}

void UIMenu::LoadLabels() {
  const I18NManager& i18n = I18NManager::Instance();
  scoreLabel = i18n.Localize("menu.score");
  timeLabel = i18n.Localize("menu.time");
  movesLabel = i18n.Localize("menu.moves");
}

// Game_StateChange only tells of changes, so the pulse is set here from the state the game is
// already in. With no current GameStatus it is left as it was.
void UIMenu::Active() {
  UIView::Active();
  FindBackground();
  if (GameStatus* gm = GameStatus::Current()) UpdateStartAnim(gm->GetGameState());
}

// The background isn't among the nodes BuildMenu creates, so it is looked up in the scene by its
// tag. If there is none, backgroundImage becomes null and ApplyBackdrop does nothing.
void UIMenu::FindBackground() {
  engine::Node* bg = scene().FindWithTag(BACKGROUND_TAG);
  backgroundImage = bg ? bg->GetComponent<engine::Image>() : nullptr;
  if (auto* trigger = bg ? bg->GetComponent<ClickTrigger>() : nullptr) {
    // Active can run more than once on the same background. Without this, a second run would leave
    // two listeners, and one tap would toggle the bar twice and end where it began. It also drops
    // listeners that others added to this trigger.
    trigger->onClick.RemoveAllListeners();
    trigger->onClick.AddListener([self = engine::Weak<UIMenu>(this)] {
      if (self) self->OnTouchBackground();
    });
  }
  ApplyBackdrop();
}

void UIMenu::ApplyBackdrop() {
  if (!backgroundImage) return;
  // When no sprite comes back for the stored id, the picture already on the table stays.
  if (engine::SpritePtr sprite = LoadBackdrop(SettingManager::Instance().GetBackdropId())) {
    backgroundImage->SetSprite(std::move(sprite));
  }
}

void UIMenu::Layout() {
  if (barTrans) barTrans->SetAnchoredPosition({0.f, isLandscape ? GetSafeAreaOffset() : PORTRAIT_BAR_Y});
  UIView::Layout();
  PlaceRightButtons();
  // Brings back a bar that was hidden in landscape. In portrait a tap on the table doesn't toggle
  // it, so it could otherwise stay out of reach after a turn of the screen.
  ShowBar(true);
}

float UIMenu::GetSafeAreaOffset() {
  // Only an iPhone with a shifted safe area needs the bar lifted; this desktop build never does.
  return 0.f;
}

// Entry i of the table belongs to buttonsRight[i], and the two tables mirror each other. Undo, at
// index 4, stands at 280 for the right hand and at -280 for the left, while theme, at index 2,
// stays at 0.
void UIMenu::PlaceRightButtons() {
  const auto& table = SettingManager::Instance().GetLeftHand() ? leftHandPositions : rightHandPositions;
  for (size_t i = 0; i < buttonsRight.size(); ++i) {
    if (buttonsRight[i]) buttonsRight[i]->SetAnchoredPosition({table[i], 0.f});
  }
}

void UIMenu::ShowBar(bool show) {
  // Set when the slide starts, not when it ends, so a tap during the 0.2 seconds of movement
  // already asks for the opposite direction.
  barShown = show;
  if (buttonsGo) {
    auto seq = engine::Sequence::New(scene());
    seq.Append(engine::Tween::LocalMove(buttonsGo.Get(), show ? BAR_SHOWN_POSITION : BAR_HIDDEN_POSITION,
                                        BAR_MOVE_DURATION));
  }
  if (bottomScoreGo) bottomScoreGo->SetActive(false);
}

void UIMenu::OnTouchBackground() {
  if (isLandscape) ShowBar(!barShown);
}

void UIMenu::UpdateStartAnim(core::GameState state) {
  engine::TweenAnimation* anim = startAnim.Get();
  if (!anim) return;
  // Rewinding comes first in both cases; pausing alone could leave the icon enlarged at whatever
  // point of the pulse it had reached.
  anim->Rewind();
  if (state == core::GameState::UnStart) {
    anim->Play();
  } else {
    anim->Pause();
  }
}

void UIMenu::Update() {
  if (!isLandscape || !bottomScoreGo || !bottomScoreGo->activeSelf()) return;
  const core::GameScore* score = core::ShareData::gameScore.get();
  if (!score) return;
  SetTextIfChanged(lScoreText.Get(), fmt::format(fmt::runtime(SCORE_FORMAT), scoreLabel, score->GetScore()));
  SetTextIfChanged(lTimeText.Get(), fmt::format(fmt::runtime(SCORE_FORMAT), timeLabel, score->TimeString()));
  SetTextIfChanged(lStepText.Get(), fmt::format(fmt::runtime(SCORE_FORMAT), movesLabel, score->GetStep()));
}

// ---- template -------------------------------------------------------------------------------------
namespace {

constexpr engine::Vec2 BAR_SIZE{720.f, 150.f};
constexpr engine::Vec2 BUTTON_ROW_SIZE{706.f, 136.f};
// Buttons 132 wide at steps of 140 leave gaps of 8. The outer ones reach 280 + 66 = 346 from the
// middle, just inside the row's half width of 353.
constexpr engine::Vec2 MENU_BUTTON_SIZE{132.f, 126.f};
constexpr float MENU_ICON_SIZE = 62.f;
// Raised by 18, the 62 high glyph covers -13 to 49 of a button that spans -63 to 63, which leaves
// the lower part to the label.
constexpr float MENU_ICON_RISE = 18.f;
constexpr float MENU_LABEL_HEIGHT = 36.f;
constexpr float MENU_LABEL_DROP = 10.f;
constexpr int MENU_LABEL_FONT = 22;
constexpr float START_PULSE_SCALE = 1.18f;
constexpr double START_PULSE_TIME = 0.55;
constexpr engine::Vec2 SIDE_BUTTON_SIZE{60.f, 60.f};
constexpr float SIDE_BUTTON_TOP = 8.f;
constexpr float SIDE_BUTTON_RIGHT = 14.f;
constexpr float SIDE_BUTTON_GAP = 10.f;
constexpr engine::Vec2 BOTTOM_SCORE_SIZE{640.f, 48.f};

// A button of the bar: a glyph with its name underneath; the glyph dims while pressed.
engine::Button* MakeMenuButton(engine::Node& row, std::string name, std::string_view icon, std::string_view key,
                               engine::Node** iconNode = nullptr) {
  engine::Node* n = MakeNode(row, std::move(name), Place::Center(MENU_BUTTON_SIZE));
  AddImage(*n, "", engine::Color::Clear());
  engine::Node* glyph = MakeDecor(*n, "Icon", Place::Center({MENU_ICON_SIZE, MENU_ICON_SIZE}, {0.f, MENU_ICON_RISE}),
                                  UISprite(icon), Palette::TEXT_LIGHT);
  ShrinkToFit(*MakeLabel(*n, "Label",
                         Place::At(Anchor::Bottom, {MENU_BUTTON_SIZE.x, MENU_LABEL_HEIGHT}, {0.f, MENU_LABEL_DROP}), key,
                         TextStyle::ButtonLabel().Sized(MENU_LABEL_FONT)));
  auto* button = n->AddComponent<engine::Button>();
  button->targetGraphic = glyph->GetComponent<engine::Image>();
  // Only the start button asks for its glyph, to hang the pulse on it.
  if (iconNode) *iconNode = glyph;
  return button;
}

// Each text gets a third of the strip, about 213 of 640, and the callers centre them at -213, 0
// and 213.
engine::Text* MakeScoreText(engine::Node& parent, std::string name, float x) {
  return MakeText(parent, std::move(name), Place::Center({BOTTOM_SCORE_SIZE.x / 3.f, BOTTOM_SCORE_SIZE.y}, {x, 0.f}),
                  "", Screens::CounterStyle().Aligned(engine::TextAnchor::MiddleCenter));
}

void BuildMenu(engine::Node& root) {
  root.StretchToParent();
  auto* menu = root.AddComponent<UIMenu>();

  engine::Node* bar = MakeNode(root, "Bar", Place::At(Anchor::Bottom, BAR_SIZE, {0.f, UIMenu::PORTRAIT_BAR_Y}));
  menu->barTrans = bar;
  engine::Node* row = MakeImage(*bar, "Buttons", Place::At(Anchor::Bottom, BUTTON_ROW_SIZE), UISprite("bar_menu"));
  // The bar positions used by ShowBar refer to the row's centre, so the pivot is moved there
  // before the position is set.
  row->SetPivot(Anchor::Center);
  // This is also where ShowBar(true) slides the row, so the first Layout causes no visible jump.
  row->SetLocalPosition(UIMenu::BAR_SHOWN_POSITION);
  menu->buttonsGo = row;

  engine::Node* startIcon = nullptr;
  // All five buttons are created on the row's centre, one over another; PlaceRightButtons spreads
  // them out during Layout.
  menu->startButton = MakeMenuButton(*row, "StartButton", "icon_newgame", "menu.start", &startIcon);
  menu->settingButton = MakeMenuButton(*row, "SettingButton", "icon_settings", "menu.settings");
  menu->themeButton = MakeMenuButton(*row, "ThemeButton", "icon_theme", "menu.theme");
  menu->hitButton = MakeMenuButton(*row, "HintButton", "icon_hint", "menu.hint");
  menu->undoButton = MakeMenuButton(*row, "UndoButton", "icon_undo", "menu.undo");
  // The order matters: it is matched by index with the position tables, and reads from left to
  // right for the right hand.
  menu->buttonsRight = {&menu->startButton->node(), &menu->settingButton->node(), &menu->themeButton->node(),
                        &menu->hitButton->node(), &menu->undoButton->node()};
  menu->startAnim = startIcon->AddComponent<engine::TweenAnimation>(
      [](engine::Node& n) {
        // Grows the glyph to 1.18 in 0.55 seconds and back in the same time, without end until it
        // is paused. Label and button keep their size.
        return engine::Tween::Scale(&n, START_PULSE_SCALE, START_PULSE_TIME)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo);
      },
      false);

  // landscape: hint and undo stay at hand in the top corner while the bar is away
  const float undoRight = SIDE_BUTTON_RIGHT;
  // 14 + 60 + 10 = 84 from the right edge, which puts hint to the left of undo with a gap of 10.
  const float hintRight = SIDE_BUTTON_RIGHT + SIDE_BUTTON_SIZE.x + SIDE_BUTTON_GAP;
  menu->undoButton2 = MakeButton(root, "UndoButton2", Place::At(Anchor::TopRight, SIDE_BUTTON_SIZE,
                                                               {undoRight, SIDE_BUTTON_TOP}),
                                 ButtonStyle::Round("icon_undo", "blue"));
  menu->hitButton2 = MakeButton(root, "HintButton2", Place::At(Anchor::TopRight, SIDE_BUTTON_SIZE,
                                                              {hintRight, SIDE_BUTTON_TOP}),
                                ButtonStyle::Round("icon_hint", "orange"));
  ShowOnlyIn(menu->undoButton2->node(), true);
  ShowOnlyIn(menu->hitButton2->node(), true);

  engine::Node* scores = MakeImage(root, "BottomScore", Place::At(Anchor::Bottom, BOTTOM_SCORE_SIZE, {0.f, 8.f}),
                                   UISprite("panel_toast"));
  menu->bottomScoreGo = scores;
  menu->lScoreText = MakeScoreText(*scores, "ScoreText", -BOTTOM_SCORE_SIZE.x / 3.f);
  menu->lTimeText = MakeScoreText(*scores, "TimeText", 0.f);
  menu->lStepText = MakeScoreText(*scores, "StepText", BOTTOM_SCORE_SIZE.x / 3.f);
  scores->SetActive(false);
}

}  // namespace

void RegisterUIMenuTemplate() { engine::Templates::Instance().Register("Prefabs/UIMenu", BuildMenu); }

}  // namespace app
