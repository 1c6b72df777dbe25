/*
 * Shows the result of a won game, awards the day's crown or a medal for a daily win and leads on
 * to the next screen. The result comes in as the view's UDGameScore; Refresh writes it into the
 * texts, picks the normal or the daily button group and keeps the award in dailyData. The daily
 * button passes that award on to the calendar, while the new game button requests a deal, directly
 * or after the rating dialog. Both ways out end in Hide, which clears the shown score in
 * GameStatus.
 */
#include "app/screens/ui_game_complete.h"

#include <string>

#include "app/audio/sound_res.h"
#include "app/flow/game_status.h"
#include "app/records/player_manager.h"
#include "app/records/data_daily.h"
#include "app/screens/deal_request.h"
#include "app/screens/screen_art.h"
#include "app/screens/ui_rate.h"
#include "app/screens/view_names.h"
#include "app/ui/ui_manager.h"
#include "app/audio/sound_manager.h"
#include "app/ui/text_fit.h"
#include "app/ui/widgets_builder.h"
#include "core/bus/msg_type.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/rate/rate_controller.h"
#include "kit/selfad/ui_gift_icon.h"

namespace app {
namespace {

constexpr float POP_FROM = 0.75f;
constexpr double POP_TIME = 0.35;

void SetNumber(const engine::Weak<engine::Text>& text, int value) {
  if (text) text->SetText(std::to_string(value));
}

}  // namespace

// ---- behaviour ----------------------------------------------------------------------------------

void UIGameComplete::Init() {
  UIView::Init();
  if (newGameButton) newGameButton->onClick.AddListener([this] { OnNewGameClick(); });
  if (dailyCompleteButton) dailyCompleteButton->onClick.AddListener([this] { OnDailyCompleteClick(); });
}

// The panel is found by the name the template gives it, so the two must change together. It is set
// to 0.75 first and then grows to 1; OutBack overshoots a little before it settles.
void UIGameComplete::Active() {
  UIView::Active();
  if (engine::Node* panel = node().FindChild("Panel")) {
    panel->SetLocalScale(POP_FROM);
    engine::Tween::Scale(panel, 1.f, POP_TIME).SetEase(engine::Ease::OutBack);
  }
}

// More than a redraw: a call plays the victory sound and, for a daily win, may store the day's
// score. Without a result it returns before touching anything.
void UIGameComplete::Refresh() {
  const UDGameScore* result = Result();
  if (!result) return;
  SetNumber(scoreText, result->score);
  SetNumber(moveText, result->steps);
  if (timeText) timeText->SetText(result->time);
  SetNumber(recordScoreText, result->record);
  SetNumber(todayText, result->today);
  SoundManager::Instance().PlaySound(SoundRes::victory);
  // Both groups are hidden first and then one is shown, so a view used again for another type of
  // game does not keep the old buttons.
  if (nomalBtns) nomalBtns->SetActive(false);
  if (dailyBtns) dailyBtns->SetActive(false);
  if (result->type == core::GameType::Daily) {
    if (dailyBtns) dailyBtns->SetActive(true);
    dailyData = CheckDailyMedal(PlayerManager::Instance().GetDataDaily(), result->date, result->score);
  } else {
    if (nomalBtns) nomalBtns->SetActive(true);
    if (removeAdsButton) removeAdsButton->node().SetActive(false);
  }
  if (giftIcon) giftIcon->ShowAdIcon();
}

UDDaily UIGameComplete::CheckDailyMedal(DataDaily& daily, const engine::LocalDateTime& date, int score) {
  UDDaily award;
  award.showMedalIndex = UDDaily::NO_MEDAL;
  // Just the calendar day is copied; the time of the win is left out.
  award.date = engine::LocalDateTime{};
  award.date.year = date.year;
  award.date.month = date.month;
  award.date.day = date.day;
  // A day that was solved before earns nothing again and keeps its stored score.
  if (daily.Solved(date.year, date.month, date.day)) return award;
  // The count is taken before this win is stored, so it leaves today out: 9 solved days make this
  // the 10th, and in a 30 day month 29 make it the last. No month has 10 or 20 days, so the three
  // cases cannot meet.
  const int count = daily.GetCompleteCount(date.year, date.month);
  const int days = DataDaily::DaysInMonth(date.year, date.month);
  if (count == FIRST_MEDAL_COUNT) {
    award.showMedalIndex = FIRST_MEDAL;
  } else if (count == SECOND_MEDAL_COUNT) {
    award.showMedalIndex = SECOND_MEDAL;
  } else if (count + 1 == days) {
    award.showMedalIndex = MONTH_MEDAL;
  }
  // A win on a new day gets a medal or the crown, not both.
  if (award.showMedalIndex != UDDaily::NO_MEDAL) {
    award.showMedalAnim = true;
  } else {
    award.showCrownAnim = true;
  }
  // Must stay after the count is read. Stored earlier, the 10th win would be counted as 10, miss
  // FIRST_MEDAL_COUNT and get a crown in place of the medal.
  daily.SetTodayScore(date.year, date.month, date.day, score);
  return award;
}

// When the rating dialog is due, the deal waits for its callback and goes without an interstitial.
// That callback captures nothing, as StartNewGame is static, so it does not depend on this view,
// which is hidden at once.
void UIGameComplete::OnNewGameClick() {
  if (kit::RateController::Instance().IsShowRate()) {
    UIRate::Show([] { StartNewGame(false); });
  } else {
    StartNewGame(true);
  }
  Hide();
}

// The won game is left and its score cleared before the new deal is requested. Without a current
// GameStatus there is nothing to clean up and the request still goes out.
void UIGameComplete::StartNewGame(bool withInterstitial) {
  if (GameStatus* status = GameStatus::Current()) {
    status->LeaveWonGame();
    status->ClearShownScore();
  }
  RequestDeal(core::MsgType::UI_Menu_NewGame, nullptr, withInterstitial);
}

// The result is read before Hide clears the shown score. The game is left just for a daily result,
// but the calendar opens in any case, with the award that Refresh put into dailyData.
void UIGameComplete::OnDailyCompleteClick() {
  const UDGameScore* result = Result();
  GameStatus* status = GameStatus::Current();
  if (result && result->type == core::GameType::Daily && status) status->LeaveWonGame();
  if (UIManager* ui = UIManager::instance()) ui->Show(ViewNames::UIDaily, dailyData);
  Hide();
}

void UIGameComplete::Hide() {
  if (GameStatus* status = GameStatus::Current()) status->ClearShownScore();
  UIView::Hide();
}

// ---- template -------------------------------------------------------------------------------------
namespace {

constexpr engine::Vec2 PORTRAIT_PANEL{620.f, 900.f};
constexpr engine::Vec2 LANDSCAPE_PANEL{1000.f, 580.f};
constexpr engine::Vec2 RIBBON_SIZE{640.f, 130.f};
// The ribbon stands 46 above the panel's top edge, so 130 - 46 = 84 of it lies inside, just short
// of the trophy at 86.
constexpr float RIBBON_RISE = 46.f;
constexpr engine::Vec2 TROPHY_SIZE{170.f, 170.f};
constexpr engine::Vec2 WON_SIZE{520.f, 64.f};
// The height holds the five result rows: 15 on top plus 5 * 62 = 325 of 330. A sixth row needs a
// taller box.
constexpr engine::Vec2 INSET_SIZE{540.f, 330.f};
constexpr float ROW_HEIGHT = 62.f;
constexpr float ROW_INSET = 30.f;
constexpr engine::Vec2 BUTTON_SIZE{440.f, 104.f};
constexpr float BUTTONS_BOTTOM = 56.f;
constexpr float LANDSCAPE_BUTTONS_BOTTOM = 40.f;
constexpr int BUTTON_FONT = 36;
// The gift icon sits in the top left corner, below the ribbon in portrait and beside it in
// landscape, clear of the buttons and the results.
constexpr engine::Vec2 GIFT_INSET{36.f, 100.f};
constexpr engine::Vec2 LANDSCAPE_GIFT_INSET{20.f, 20.f};

// Returns the value's text alone, since the label does not change. Row index starts at 15 + 62 *
// index, so row 4 runs from 263 to 325.
engine::Text* MakeResultRow(engine::Node& inset, std::string name, int index, std::string_view key) {
  const float top = ROW_INSET * 0.5f + ROW_HEIGHT * float(index);
  engine::Node* row = MakeNode(inset, std::move(name), Place::TopStrip(ROW_HEIGHT, top, ROW_INSET));
  MakeLabel(*row, "Label", Place::Fill(), key,
            TextStyle::Body().Aligned(engine::TextAnchor::MiddleLeft).Colored(Screens::PANEL_TEXT));
  TextStyle value = TextStyle::Body().Aligned(engine::TextAnchor::MiddleRight).Colored(Screens::VALUE_TEXT);
  value.style = engine::Text::FontStyle::Bold;
  value.size = FontSize::BODY + 4;
  return MakeText(*row, "Value", Place::Fill(), "0", value);
}

constexpr float BUTTON_ICON = 60.f;

ButtonStyle BigButton(const ButtonStyle& style, std::string_view icon) {
  return style.WithIcon(icon).Sized(BUTTON_FONT, BUTTON_ICON);
}

void BuildGameComplete(engine::Node& root) {
  root.StretchToParent();
  auto* view = root.AddComponent<UIGameComplete>();
  MakeScrim(root, ScrimStyle());

  engine::Node* panel = MakeImage(root, "Panel", Place::Center(PORTRAIT_PANEL), UISprite("panel_dialog"));
  SetPlaces(*panel, Place::Center(PORTRAIT_PANEL), Place::Center(LANDSCAPE_PANEL));

  engine::Node* ribbon = MakeDecor(*panel, "Ribbon", Place::At(Anchor::Top, RIBBON_SIZE, {0.f, -RIBBON_RISE}),
                                   UISprite("ribbon_banner"));
  MakeLabel(*ribbon, "Title", Place::Fill(112.f, 112.f, 10.f, 34.f), "complete.title", TextStyle::Title());

  engine::Node* trophy = MakeDecor(*panel, "Trophy", Place::At(Anchor::Top, TROPHY_SIZE, {0.f, 86.f}), UISprite("trophy"));
  // The first place is for portrait, the second for landscape, where the trophy and the line below
  // it move to the left and the results to the right.
  SetPlaces(*trophy, Place::At(Anchor::Top, TROPHY_SIZE, {0.f, 86.f}),
            Place::At(Anchor::Left, TROPHY_SIZE, {150.f, 50.f}));

  TextStyle wonStyle = TextStyle::Title().Colored(Screens::PANEL_TEXT);
  engine::Text* won = MakeLabel(*panel, "Won", Place::At(Anchor::Top, WON_SIZE, {0.f, 262.f}), "complete.won", wonStyle);
  SetPlaces(won->node(), Place::At(Anchor::Top, WON_SIZE, {0.f, 262.f}),
            Place::At(Anchor::Left, {440.f, WON_SIZE.y}, {20.f, -100.f}));

  engine::Node* inset = MakeImage(*panel, "Results", Place::At(Anchor::Top, INSET_SIZE, {0.f, 340.f}),
                                  UISprite("panel_inset"));
  SetPlaces(*inset, Place::At(Anchor::Top, INSET_SIZE, {0.f, 340.f}),
            Place::At(Anchor::Right, {500.f, INSET_SIZE.y}, {50.f, 45.f}));
  view->scoreText = MakeResultRow(*inset, "Score", 0, "menu.score");
  view->moveText = MakeResultRow(*inset, "Moves", 1, "menu.moves");
  view->timeText = MakeResultRow(*inset, "Time", 2, "menu.time");
  view->recordScoreText = MakeResultRow(*inset, "Best", 3, "game.bestScore");
  view->todayText = MakeResultRow(*inset, "Today", 4, "complete.today");

  // The two button groups share these places, as Refresh shows one of them at a time.
  const Place buttons = Place::At(Anchor::Bottom, BUTTON_SIZE, {0.f, BUTTONS_BOTTOM});
  const Place landscapeButtons = Place::At(Anchor::Bottom, BUTTON_SIZE, {0.f, LANDSCAPE_BUTTONS_BOTTOM});
  engine::Node* normal = MakeNode(*panel, "NormalButtons", buttons);
  SetPlaces(*normal, buttons, landscapeButtons);
  view->nomalBtns = normal;
  view->newGameButton = ShrinkLabelToFit(
      MakeButton(*normal, "NewGameButton", Place::Fill(), BigButton(ButtonStyle::Primary("game.newGame"), "icon_newgame")));
  // The negative offset puts the button outside the group's right edge, with 110 - 96 = 14 between
  // them.
  view->removeAdsButton = MakeButton(*normal, "RemoveAdsButton", Place::At(Anchor::Right, {96.f, 96.f}, {-110.f, 0.f}),
                                     ButtonStyle::Round("icon_remove_ads", "white"));
  view->removeAdsButton->node().SetActive(false);

  engine::Node* daily = MakeNode(*panel, "DailyButtons", buttons);
  SetPlaces(*daily, buttons, landscapeButtons);
  view->dailyBtns = daily;
  ButtonStyle dailySpec = BigButton(ButtonStyle::Primary("game.daily"), "icon_daily");
  dailySpec.sprite = UISprite("button_orange");
  view->dailyCompleteButton = ShrinkLabelToFit(MakeButton(*daily, "DailyCompleteButton", Place::Fill(), dailySpec));
  daily->SetActive(false);

  // The icon keeps the size from its own template. If none can be made, giftIcon stays empty and
  // Refresh skips it.
  if (engine::Node* gift = engine::Instantiate("Prefabs/" + std::string(kit::UIGiftIcon::TEMPLATE_NAME), panel)) {
    const engine::Vec2 size = gift->sizeDelta();
    SetPlaces(*gift, Place::At(Anchor::TopLeft, size, GIFT_INSET),
              Place::At(Anchor::TopLeft, size, LANDSCAPE_GIFT_INSET));
    view->giftIcon = gift->GetComponent<kit::UIGiftIcon>();
  }
}

}  // namespace

void RegisterUIGameCompleteTemplate() {
  engine::Templates::Instance().Register("Prefabs/UIGameComplete", BuildGameComplete);
}

}  // namespace app
