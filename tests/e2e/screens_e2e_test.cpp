// The settings, theme, language, daily and statistics screens end to end: each run is planned on
// a twin of the program (the same scene in this process, pressed the same way), played by the
// program headless, and judged by what it stored and drew. Screenshots stay with
// SPIDER_E2E_KEEP=1.
#include "e2e/e2e_fixture.h"

#include "app/screens/ui_home.h"
#include "app/screens/ui_menu.h"
#include "app/screens/ui_home_option.h"
#include "app/screens/ui_daily.h"
#include "app/screens/ui_daily_parts.h"
#include "app/screens/ui_game_complete.h"
#include "app/screens/ui_option.h"
#include "app/screens/ui_pause.h"
#include "app/screens/ui_start_game_box.h"
#include "app/screens/ui_statistics.h"
#include "app/screens/ui_top.h"
#include "core/save/game_save_data.h"
#include "app/screens/ui_theme.h"
#include "app/screens/view_names.h"
#include "app/ui/localized_text.h"
#include "app/ui/ui_picker.h"
#include "engine/ui/text.h"
#include "app/ui/toggle_group_extension.h"
#include "app/ui/ui_message_box.h"
#include "core/save/game_save_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace e2e {
namespace {

// The twin and the program are both left alone for this long before the first press. It also
// starts the script's clock, so a script time and the twin's time name the same moment.
constexpr double HOME_AT = 2.8;
constexpr double SLIDE = 0.5;  // a dialog or box has slid or popped in
// Game time that one Plan::Tap puts on the plan's clock: three frames at 60 Hz, 0.05 s. It has to
// equal what Frame() and the harness's Tap use up together, or every later script time drifts away
// from the twin.
constexpr double TAP_FRAMES = 3.0 / 60.0;

// Does on the twin what the script will make the program do, at the same game times.
class Plan {
 public:
  // t_ is set to HOME_AT and not read from the scene's clock, so the twin should come here without
  // any time run on it.
  explicit Plan(GameHarness& twin) : twin_(twin) {
    twin_.Run(HOME_AT);
    t_ = HOME_AT;
  }
  // The twin moves one frame first, so the press is scripted 1/60 s after t_: a first tap is
  // written at about 2.817 s and leaves t_ at 2.85. The position is read after that frame and
  // before the press, because the press may move or hide the node.
  void Tap(const engine::Node& n) {
    twin_.Frame();
    script_.Tap(t_ + 1.0 / 60.0, Where(n));
    twin_.Tap(Where(n));
    t_ += TAP_FRAMES;
  }
  // For the views' weak button references. ASSERT_TRUE leaves only this function: a dead reference
  // marks the test as failed, adds no tap and moves no time, and the calling test runs on.
  template <class W>
  void Tap(const engine::Weak<W>& w) {
    ASSERT_TRUE(w);
    Tap(w->node());
  }
  void Wait(double seconds) {
    twin_.Run(seconds);
    t_ += seconds;
  }
  // How long the cards take is not known beforehand, so the time is measured on the twin's scene
  // clock and added to t_. The script then leaves the program the same pause before its next
  // press.
  void WaitIdle() {
    const double before = twin_.scene().clock().time();
    twin_.WaitIdle();
    t_ += twin_.scene().clock().time() - before;
  }
  // Takes no time on the plan and draws nothing on the twin; the program writes the file. A Tap
  // planned right after it comes one frame later, so the picture still shows the state before that
  // press.
  void Shot(const fs::path& file) { script_.Shot(t_, file); }
  const Script& script() const { return script_; }
  // The program has to outlive its last scripted step; 0.3 s more lets a final shot or tap be
  // carried out.
  double end() const { return t_ + 0.3; }

 private:
  GameHarness& twin_;
  Script script_;
  // Game seconds since the start. A test that runs the twin directly, past Plan, leaves this
  // behind and shifts all later steps.
  double t_ = 0.0;
};

class ScreensE2eTest : public E2eTest {
 protected:
  // Uses only the recorded script and the end time, so it also works once the twin is gone.
  RunResult Play(const Plan& plan, const fs::path& data) { return Spider(data, plan.script(), plan.end()); }
  // Only for views whose node tree holds this exact path, since the found node is dereferenced at
  // once.
  static engine::Node& CloseButtonOf(const app::UIView& view) {
    return *view.node().Find("Panel/TopBar/CloseButton");
  }
  // Null both when no view of that name exists and when it is not a picker, so callers assert the
  // result before they use it.
  static app::UIPicker* Picker(GameHarness& twin, std::string_view name) {
    return dynamic_cast<app::UIPicker*>(twin.ui().GetUIViewByName(name));
  }
  // The game stored in the data folder (or a new one) left one move before its win.
  static void ArrangeNearWin(const fs::path& data, bool newGame) {
    // The arranged table is saved when this harness stops at the end of the function. A twin or a
    // program that should see it must be started after the return.
    GameHarness prepare(data);
    prepare.Start();
    prepare.Run(HOME_AT);
    if (newGame) prepare.NewGame();
    prepare.ArrangeNearWin();
  }
  // On the twin: continue the arranged game and win it; where the program must be pressed.
  struct Win {
    // Plain coordinates, not references to nodes, so they stay usable after the twin is reset.
    engine::Vec2 resume, from, to;
  };
  static Win WinOnTwin(GameHarness& twin) {
    twin.Run(HOME_AT);
    Win win;
    const engine::Node& resume = twin.ui().GetUIView<app::UIHome>()->continueBtn->node();
    // Read before the press, as the home screen goes away with it.
    win.resume = Where(resume);
    twin.TapNode(resume);
    twin.Run(SLIDE);
    // The arranged table has its last card on top of stack 1, and dropping it on stack 0 wins the
    // game.
    const core::Card& ace = *twin.StackAt(1).GetTopCard();
    win.from = GameHarness::GrabPoint(ace);
    win.to = GameHarness::DropPoint(ace, twin.StackAt(0));
    twin.Drag(win.from, win.to);
    twin.WaitIdle();
    // Gives the result dialog time to come up; both callers look for it, and one of its buttons,
    // right after this returns.
    twin.Run(1.0);
    return win;
  }
  // Sum over the three colour channels, from 0 for equal colours to 765 for black against white;
  // alpha is left out. The bytes are widened to int before the subtraction, so a negative step
  // does not wrap.
  static int Difference(const SDL_Color& a, const SDL_Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  }
};

TEST_F(ScreensE2eTest, OptionsChangeTheSuitCountAndTheNextDealUsesIt) {
  auto twin = Twin({});
  Plan plan(*twin);
  plan.Tap(twin->ui().GetUIView<app::UIHome>()->startBtn);
  plan.WaitIdle();
  plan.Tap(twin->ui().GetUIView<app::UIMenu>()->settingButton);
  plan.Wait(SLIDE);
  auto* options = twin->ui().GetUIView<app::UIOption>();
  ASSERT_NE(options, nullptr);
  plan.Shot(root_ / "options.png");
  // The second toggle, index 1, stands for two suits.
  plan.Tap(options->colorCountToggle->toggles[1]);
  plan.Wait(SLIDE);
  plan.Shot(root_ / "suit_box.png");
  // Changing the suit count during a game brings up this question first. Its OK button gives up
  // the running game and deals a new one.
  auto* box = dynamic_cast<app::UIMessageBox*>(twin->ui().GetUIViewByName(app::UIMessageBox::TEMPLATE_NY));
  ASSERT_TRUE(box && box->isShown);
  plan.Tap(box->okButton);
  plan.Wait(SLIDE);
  plan.WaitIdle();
  plan.Shot(root_ / "two_suits.png");
  // Checks the plan itself before a program run is spent on it: had the twin missed a button, the
  // script would miss it too.
  ASSERT_EQ(core::GameSaveHelper::GetGameDifficulty(), 2) << "the twin did not deal two suits";
  // From here on plan holds a reference to a destroyed twin. Only script() and end() may still be
  // called, as neither touches it.
  twin.reset();

  const fs::path data = Dir("data");
  const RunResult run = Play(plan, data);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(fs::exists(root_ / "options.png"));
  EXPECT_TRUE(fs::exists(root_ / "suit_box.png"));
  const engine::Prefs stored = Stored(data);
  // The setting keeps the toggle's index, 1, while the game's save keeps the number of suits, 2.
  // The default of -1 makes a missing entry fail instead of looking like index 0.
  EXPECT_EQ(stored.GetInt("Setting_Difficulty", -1), 1);
  EXPECT_EQ(stored.GetInt(core::GameSaveHelper::KEY_DIFFICULTY), 2);
  EXPECT_EQ(StoredJson(data, "Player_Statistics")["1"]["gamePlayed"], 1);  // the first game, given up
}

TEST_F(ScreensE2eTest, ThemePickersChangeTheBackdropAndTheCardFacesOnTheTable) {
  auto twin = Twin({});
  Plan plan(*twin);
  plan.Tap(twin->ui().GetUIView<app::UIHome>()->startBtn);
  plan.WaitIdle();
  const fs::path before = root_ / "theme_before.png", after = root_ / "theme_after.png";
  plan.Shot(before);
  // Copied as a value in world units, since it is needed after the twin has gone; ToWindow turns
  // its points into picture pixels below.
  const engine::Rect face = twin->StackAt(1).GetTopCard()->node().worldRect();
  // Has to be a spot where the bare table shows in both pictures, with no card or button over it.
  const engine::Vec2 felt{float(flowtest::SCREEN_W) / 2.f, 900.f};

  plan.Tap(twin->ui().GetUIView<app::UIMenu>()->themeButton);
  plan.Wait(SLIDE);
  auto* theme = twin->ui().GetUIView<app::UITheme>();
  ASSERT_NE(theme, nullptr);
  plan.Shot(root_ / "theme.png");
  plan.Tap(theme->backdropButton);
  plan.Wait(SLIDE);
  app::UIPicker* backdrops = Picker(*twin, app::ViewNames::UIBackdrop);
  ASSERT_NE(backdrops, nullptr);
  plan.Shot(root_ / "backdrops.png");
  const std::string stored = app::SettingManager::Instance().GetBackdropId();
  const auto& list = app::SettingManager::Instance().GetBackdropList();
  // Takes the last backdrop, or the first when the last is already in use, so the choice is a real
  // change as long as the list holds two different ones. The id is copied and outlives the list.
  const std::string other = list.back() == stored ? list.front() : list.back();
  plan.Tap(backdrops->Item(other)->selectedButton);
  plan.Tap(CloseButtonOf(*backdrops));
  plan.Wait(SLIDE);
  // The theme dialog stayed open beneath the picker, so the same pointer serves for the second
  // picker and for closing it at the end.
  plan.Tap(theme->frontStyleButton);
  plan.Wait(SLIDE);
  app::UIPicker* faces = Picker(*twin, app::ViewNames::UICardFrontStyle);
  ASSERT_NE(faces, nullptr);
  plan.Shot(root_ / "faces.png");
  plan.Tap(faces->Item("3")->selectedButton);
  plan.Tap(CloseButtonOf(*faces));
  plan.Wait(SLIDE);
  // With all dialogs closed the second picture shows the same bare table as the first, and the two
  // can be compared pixel by pixel.
  plan.Tap(CloseButtonOf(*theme));
  plan.Wait(SLIDE);
  plan.Shot(after);
  ASSERT_EQ(app::SettingManager::Instance().GetCardFrontStyleId(), 3) << "the twin missed a picker";
  twin.reset();

  const fs::path data = Dir("data");
  const RunResult run = Play(plan, data);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const engine::Prefs stored2 = Stored(data);
  EXPECT_EQ(stored2.GetString("Setting_Backdrop"), other);
  EXPECT_EQ(stored2.GetInt("Setting_CardFrontStyle", -1), 3);
  const auto feltBefore = Pixel(before, int(felt.x), int(felt.y)), feltAfter = Pixel(after, int(felt.x), int(felt.y));
  ASSERT_TRUE(feltBefore && feltAfter);
  EXPECT_GT(Difference(*feltBefore, *feltAfter), 30) << "the table kept its backdrop";
  int changed = 0, sampled = 0;  // over the face of a top card
  // Samples a grid with steps of 8 units, keeping 8 units away from the card's edges. A face 100
  // units wide gives 11 columns, at 8, 16 and so on up to 88.
  for (float y = face.yMin() + 8.f; y < face.yMax() - 8.f; y += 8.f) {
    for (float x = face.xMin() + 8.f; x < face.xMax() - 8.f; x += 8.f) {
      const engine::Vec2 p = GameHarness::ToWindow({x, y});
      const auto a = Pixel(before, int(p.x), int(p.y)), b = Pixel(after, int(p.x), int(p.y));
      ASSERT_TRUE(a && b);
      changed += Difference(*a, *b) > 25;
      ++sampled;
    }
  }
  // More than half of the points must differ: of 100 samples 51 pass and 50 fail. With no samples
  // at all 0 > 0 is false, so an empty grid fails as well.
  EXPECT_GT(changed * 2, sampled) << "the card faces kept their style";
}

TEST_F(ScreensE2eTest, LanguagePickerSwitchesEveryVisibleText) {
  auto twin = Twin({});
  Plan plan(*twin);
  plan.Tap(twin->ui().GetUIView<app::UIHome>()->settingBtn);
  plan.Wait(SLIDE);
  auto* homeOption = twin->ui().GetUIView<app::UIHomeOption>();
  ASSERT_NE(homeOption, nullptr);
  plan.Tap(homeOption->languageButton);
  plan.Wait(SLIDE);
  app::UIPicker* languages = Picker(*twin, app::ViewNames::UILanguages);
  ASSERT_NE(languages, nullptr);
  plan.Shot(root_ / "languages.png");
  plan.Tap(languages->Item("German")->selectedButton);
  plan.Tap(CloseButtonOf(*languages));
  plan.Wait(SLIDE);
  plan.Shot(root_ / "german.png");
  ASSERT_EQ(app::I18NManager::Instance().GetLanguage(), "German");
  // every text on screen that shows a key now shows its German text
  int checked = 0;
  // Gathered from all root nodes of the scene, so texts outside the language picker and the option
  // dialog are checked too.
  std::vector<app::LocalizedText*> labels;
  for (const auto& root : twin->scene().roots()) {
    for (app::LocalizedText* label : root->GetComponentsInChildren<app::LocalizedText>()) labels.push_back(label);
  }
  for (app::LocalizedText* label : labels) {
    const auto* text = label->node().GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    // The expected text is looked up in the current language, which the assertion above has fixed
    // as German. The comparison therefore has to come before the twin is reset.
    EXPECT_EQ(text->text(), app::I18NManager::Instance().Localize(label->key())) << label->node().Path();
    ++checked;
  }
  // The loop would pass without checking anything if no label were found.
  EXPECT_GT(checked, 10);
  EXPECT_EQ(homeOption->languageText->text(), "Deutsch");
  twin.reset();

  const fs::path data = Dir("data");
  const RunResult run = Play(plan, data);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The stored value is the picker's id, not the name "Deutsch" shown on screen.
  EXPECT_EQ(Stored(data).GetString("Setting_Language"), "German");
  EXPECT_TRUE(fs::exists(root_ / "german.png"));
}

TEST_F(ScreensE2eTest, ADailyGameStartedFromTheCalendarAndWonShowsItsAwardAndTheCrown) {
  const fs::path data = Dir("data");
  const engine::LocalDateTime today = engine::WallClock::Now();
  {  // the first run: the calendar's Play deals today's game
    auto twin = Twin({});
    Plan plan(*twin);
    plan.Tap(twin->ui().GetUIView<app::UIHome>()->dailyBtn);
    plan.Wait(SLIDE);
    auto* calendar = twin->ui().GetUIView<app::UIDaily>();
    ASSERT_NE(calendar, nullptr);
    plan.Shot(root_ / "calendar.png");
    plan.Tap(calendar->playButton);
    plan.Wait(SLIDE);
    plan.WaitIdle();
    ASSERT_EQ(twin->logic().GetGameType(), core::GameType::Daily);
    twin.reset();
    const RunResult run = Play(plan, data);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The default of -1 tells a missing entry apart from a stored game type.
    EXPECT_EQ(Stored(data).GetInt(core::GameSaveData::KEY_TYPE, -1), int(core::GameType::Daily));
  }
  ArrangeNearWin(data, false);  // the same game, one move before its win
  auto twin = Twin(data);
  const Win win = WinOnTwin(*twin);
  const engine::Vec2 resume = win.resume, from = win.from, to = win.to;
  auto* complete = twin->ui().GetUIView<app::UIGameComplete>();
  ASSERT_TRUE(complete && complete->isShown);
  // The award and crown pictures below depend on this flag, so it is checked before the program is
  // run.
  ASSERT_TRUE(complete->dailyData.showCrownAnim);
  const engine::Vec2 dailyComplete = Where(complete->dailyCompleteButton->node());
  twin.reset();

  Script script;
  script.Tap(HOME_AT, resume);
  script.Drag(HOME_AT + SLIDE + 0.1, from, to);
  // The card is dropped from 3.4 s on and the result button is pressed at 5.8 s, which leaves the
  // win over two seconds to play out and the dialog to open.
  const double won = HOME_AT + SLIDE + 2.5;
  script.Tap(won, dailyComplete);
  const fs::path award = root_ / "award.png", crown = root_ / "crown.png";
  script.Shot(won + 1.5, award);
  script.Shot(won + 5.0, crown);
  const RunResult run = Spider(data, script, won + 5.2);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.Said("DoShowUIDailyWinCrownAni DateTime = ")) << run.output;
  const auto month = StoredJson(data, fmt::format("Player_Daily_Month_{0}_{1}", today.year, today.month));
  // The month's list starts at index 0, so the 15th is entry 14. Any value above zero counts as a
  // win for that day.
  EXPECT_GT(month[today.day - 1].get<int>(), 0);
  EXPECT_EQ(Stored(data).GetInt("Player_Daily_TotoalCrown"), 1);
  // the crown overlay darkens the screen while it shows; afterwards the calendar is back
  const auto dim = Pixel(award, 20, 640), back = Pixel(crown, 20, 640);
  ASSERT_TRUE(dim && back);
  // Compares the summed channels of one point near the left edge in two pictures taken 3.5 s
  // apart; the earlier one, under the overlay, must be darker.
  EXPECT_LT(int(dim->r) + dim->g + dim->b, int(back->r) + back->g + back->b);
}

TEST_F(ScreensE2eTest, StatisticsAfterAWinAndALossShowThem) {
  const fs::path data = Dir("data");
  ArrangeNearWin(data, true);
  auto twin = Twin(data);
  const Win win = WinOnTwin(*twin);
  const engine::Vec2 resume = win.resume, from = win.from, to = win.to;
  auto* complete = twin->ui().GetUIView<app::UIGameComplete>();
  ASSERT_TRUE(complete && complete->isShown);
  const engine::Vec2 next = Where(complete->newGameButton->node());
  twin->Tap(next);  // a new game: played, then given up for another
  ASSERT_TRUE(twin->WaitIdle());
  twin->Run(1.0);
  auto* top = twin->ui().GetUIView<app::UITop>();
  const engine::Vec2 pause = Where(top->pauseBtn->node());
  twin->Tap(pause);
  twin->Run(SLIDE);
  auto* box = twin->ui().GetUIView<app::UIPause>();
  ASSERT_NE(box, nullptr);
  // Starting a new game from the pause box ends the second game as a loss.
  const engine::Vec2 giveUp = Where(box->newGameButton->node());
  twin->Tap(giveUp);
  ASSERT_TRUE(twin->WaitIdle());
  twin->Run(1.0);
  const engine::Vec2 start = Where(twin->ui().GetUIView<app::UIMenu>()->startButton->node());
  twin->Tap(start);
  twin->Run(SLIDE);
  const engine::Vec2 stats = Where(twin->ui().GetUIView<app::UIStartGameBox>()->statisticsButton->node());
  twin->Tap(stats);
  twin->Run(SLIDE);
  auto* view = twin->ui().GetUIView<app::UIStatistics>();
  ASSERT_TRUE(view && view->isShown);
  auto* one = view->gridTrans->FindChild("1")->GetComponent<app::UIStatisticsItem>();
  // Two games count: the one won and the one given up, hence 1 of 2 and 50.00%. The game dealt
  // after giving up is not in the total.
  EXPECT_EQ(one->gameTimeText->text(), "2");
  EXPECT_EQ(one->winText->text(), "1");
  EXPECT_EQ(one->winRateText->text(), "50.00%");
  EXPECT_EQ(one->bestScoreText->text(), "130");
  twin.reset();

  // the program is pressed the same way, with time for each step
  Script script;
  script.Tap(HOME_AT, resume);
  double t = HOME_AT + SLIDE + 0.1;
  script.Drag(t, from, to);
  // Each call moves t on before using it, so the order of these lines is the timetable: drag at
  // 3.4 s, then presses at 6.4, 11.4, 12.4, 17.4 and 18.4 s, and the picture at 19.4 s. The 5 s
  // gaps follow the presses that deal new cards.
  script.Tap(t += 3.0, next);
  script.Tap(t += 5.0, pause);
  script.Tap(t += 1.0, giveUp);
  script.Tap(t += 5.0, start);
  script.Tap(t += 1.0, stats);
  const fs::path shot = root_ / "statistics.png";
  script.Shot(t += 1.0, shot);
  const RunResult run = Spider(data, script, t + 0.2);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(fs::exists(shot));
  const auto stored = StoredJson(data, "Player_Statistics");
  EXPECT_EQ(stored["1"]["gamePlayed"], 2);
  EXPECT_EQ(stored["1"]["gameWin"], 1);
}

}  // namespace
}  // namespace e2e
