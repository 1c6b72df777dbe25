// The game program end to end: a game started from the home screen and the start box, played by
// drags and a stock deal, restored by the next start; a won game's result and statistics; the back
// key closing the start box, then saving and asking through the kit's quit window.
#include <sys/stat.h>

#include "e2e/e2e_fixture.h"

#include "app/screens/ui_home.h"
#include "app/screens/ui_menu.h"
#include "app/screens/ui_start_game_box.h"
#include "core/save/game_save_data.h"
#include "core/save/game_save_helper.h"
#include "engine/ui/button.h"
#include "kit/dialogs/pell_quit_window.h"
#include "kit/startup/ad_logic_manager.h"

namespace e2e {
namespace {

constexpr double HOME_AT = 2.8;  // the loading overlay has shown the home screen
constexpr double MOVE_GAP = 1.2; // a move's flight, flip and completed suit are over by then
constexpr int HINT_MOVES = 3;
constexpr int STOCK_PILE = 22;

std::vector<std::vector<int>> StacksOf(const engine::Prefs& p) {
  return nlohmann::json::parse(p.GetString(core::GameSaveData::KEY_STACKS, "[]")).get<std::vector<std::vector<int>>>();
}

TEST_F(E2eTest, AGameStartedFromTheStartBoxAndPlayedIsRestoredByTheNextStart) {
  // Plan the run on a twin of the program: the same seed deals the same two games.
  auto twin = Twin({});
  Script script;
  twin->Run(HOME_AT);
  auto* home = twin->ui().GetUIView<app::UIHome>();
  script.Tap(HOME_AT, Where(home->startBtn->node()));
  twin->TapNode(home->startBtn->node());
  ASSERT_TRUE(twin->WaitIdle());
  double t = 7.0;
  auto* menu = twin->ui().GetUIView<app::UIMenu>();
  script.Tap(t, Where(menu->startButton->node()));
  twin->TapNode(menu->startButton->node());
  auto* box = twin->ui().GetUIView<app::UIStartGameBox>();
  twin->Run(0.5);
  t += 0.5;
  script.Tap(t, Where(box->newGameButton->node()));
  twin->TapNode(box->newGameButton->node());
  ASSERT_TRUE(twin->WaitIdle());
  t += 4.0;
  int moves = 0;
  for (; moves < HINT_MOVES; ++moves, t += MOVE_GAP) {
    const auto hint = core::ShareData::currentGame->HintTest();
    if (!hint || hint->GetStackId() > 9) break;
    const engine::Vec2 from = GameHarness::GrabPoint(*hint->GetCard());
    const engine::Vec2 to = GameHarness::DropPoint(*hint->GetCard(), *hint->GetStack());
    script.Drag(t, from, to);
    twin->Drag(from, to);
    ASSERT_TRUE(twin->WaitIdle());
  }
  ASSERT_GT(moves, 0) << "the dealt game offers no move";
  const engine::Vec2 stock = Where(twin->StackAt(STOCK_PILE).GetTopCard()->node());
  script.Tap(t, stock);
  twin->Tap(stock);
  ASSERT_TRUE(twin->WaitIdle());
  t += 2.5;
  const fs::path shot = root_ / "played.png";
  script.Shot(t, shot);
  const int levelCode = twin->logic().GetLevelCode();
  const int score = twin->score().GetScore();
  const int steps = twin->score().GetStep();
  std::vector<std::vector<int>> expected;
  for (const core::Stack* s : core::ShareData::stacks) expected.push_back(s->GetSaveData());
  twin.reset();

  const fs::path data = Dir("data");
  const RunResult played = Spider(data, script, t + 0.2);
  ASSERT_EQ(played.exitCode, 0) << played.output;
  EXPECT_TRUE(fs::exists(shot));
  {
    const engine::Prefs saved = Stored(data);
    EXPECT_EQ(saved.GetInt(core::GameSaveData::KEY_LEVEL_CODE), levelCode) << "the twin dealt another game";
    EXPECT_EQ(StacksOf(saved), expected);
    EXPECT_EQ(saved.GetInt(core::GameSaveData::KEY_SCORE), score);
    EXPECT_EQ(saved.GetInt(core::GameSaveData::KEY_STEP), steps);
    EXPECT_EQ(steps, moves + 1);  // each drag and the stock deal
    EXPECT_EQ(saved.GetInt(core::GameSaveHelper::KEY_STATE), int(core::GameState::Playing));
    const auto stats = StoredJson(data, "Player_Statistics");
    EXPECT_EQ(stats["1"]["gamePlayed"], 1);  // the first game, left for the second
  }
  const std::string faces = Stored(data).GetString(core::GameSaveData::KEY_CARD_STATE);

  // The next start restores the game: stopping again stores exactly the same game.
  const fs::path restoredShot = root_ / "restored.png";
  Script look;
  look.Shot(HOME_AT, restoredShot);
  const RunResult restored = Spider(data, look, HOME_AT + 0.2);
  ASSERT_EQ(restored.exitCode, 0) << restored.output;
  const engine::Prefs again = Stored(data);
  EXPECT_EQ(StacksOf(again), expected);
  EXPECT_EQ(again.GetInt(core::GameSaveData::KEY_SCORE), score);
  EXPECT_EQ(again.GetInt(core::GameSaveData::KEY_STEP), steps);
  EXPECT_EQ(again.GetString(core::GameSaveData::KEY_CARD_STATE), faces);
  EXPECT_TRUE(fs::exists(restoredShot));
}

TEST_F(E2eTest, TheLastMoveOfAGameShowsTheResultAndStoresTheWin) {
  Script script;
  const fs::path data = OneMoveFromWin(HOME_AT, HOME_AT + 0.5, script);
  const fs::path shot = root_ / "won.png";
  script.Shot(HOME_AT + 3.5, shot);

  const RunResult run = Spider(data, script, HOME_AT + 3.7);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto stats = StoredJson(data, "Player_Statistics");
  EXPECT_EQ(stats["1"]["gameWin"], 1);
  EXPECT_EQ(stats["1"]["gamePlayed"], 1);
  EXPECT_EQ(stats["1"]["bestScore"], 130);  // the completed suit
  EXPECT_EQ(Stored(data).GetInt(core::GameSaveHelper::KEY_STATE), int(core::GameState::Complete));
  // the result dialog's warm white panel covers the middle of the table
  const auto middle = Pixel(shot, flowtest::SCREEN_W / 2, flowtest::SCREEN_H / 2 + 150);
  ASSERT_TRUE(middle);
  EXPECT_GT(middle->r, 200);
  EXPECT_GT(middle->b, 180);
}

TEST_F(E2eTest, BackKeyClosesTheStartBoxThenSavesAndAsksBeforeLeaving) {
  auto twin = Twin({});
  twin->Run(HOME_AT);
  const engine::Vec2 newGame = Where(twin->ui().GetUIView<app::UIHome>()->startBtn->node());
  const engine::Vec2 play = Where(twin->ui().GetUIView<app::UIMenu>()->startButton->node());
  kit::AdLogicManager::Instance().ShowQuit();  // where the kit's quit window puts its buttons
  twin->Frame();
  const kit::PellQuitWindow* window = kit::AdLogicManager::Instance().quitWindow();
  ASSERT_NE(window, nullptr);
  const engine::Vec2 cancel = Where(*window->node().Find("Panel/Buttons/Cancel"));
  const engine::Vec2 exit = Where(*window->node().Find("Panel/Buttons/Exit"));
  twin.reset();

  Script script;
  script.Tap(HOME_AT, newGame);
  script.Tap(7.0, play);
  script.Back(7.6);
  const fs::path closed = root_ / "closed.png";
  script.Shot(8.4, closed);
  script.Back(8.6);  // nothing open: saves, then the quit window asks
  const fs::path asking = root_ / "asking.png";
  script.Shot(9.2, asking);
  script.Tap(9.4, cancel);
  const fs::path cancelled = root_ / "cancelled.png";
  script.Shot(10.0, cancelled);
  script.Back(10.2);
  script.Tap(10.8, exit);  // saves and ends the program
  const fs::path gone = root_ / "gone.png";
  script.Shot(11.4, gone);
  const fs::path data = Dir("data");
  const RunResult run = Spider(data, script, 12.0);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(fs::exists(gone));
  EXPECT_TRUE(run.Said("Runner: the run ended before script line")) << run.output;
  EXPECT_EQ(Stored(data).GetInt(core::GameSaveHelper::KEY_STATE), int(core::GameState::Playing));
  EXPECT_EQ(StacksOf(Stored(data)).size(), 23u);
  // no box over the table any more: the felt shows where it stood; then the window's white
  // panel; then the felt again
  for (const auto& [shot, felt] : {std::pair{closed, true}, std::pair{asking, false}, std::pair{cancelled, true}}) {
    const auto middle = Pixel(shot, flowtest::SCREEN_W / 2, flowtest::SCREEN_H / 2);
    ASSERT_TRUE(middle) << shot;
    EXPECT_EQ(middle->g > middle->r + 30, felt) << shot;
  }
}

TEST_F(E2eTest, PipesWhereFilesBelongNeitherHangTheProgramNorAreReplaced) {
  const fs::path data = Dir("data");
  ASSERT_EQ(mkfifo((data / engine::Prefs::FILE_NAME).c_str(), 0644), 0);
  const fs::path shot = root_ / "shot.png";
  ASSERT_EQ(mkfifo(shot.c_str(), 0644), 0);
  auto run = [&](const std::string& extra) {
    // A hang would end at the timeout with its exit code 124.
    const std::string cmd = fmt::format(
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 '{}' --headless --data-dir '{}' --seconds 0.5 {} 2>&1",
        SPIDER.string(), data.string(), extra);
    RunResult r;
    FILE* pipe = popen(cmd.c_str(), "r");
    char buf[4096];
    size_t n;
    while (pipe && (n = fread(buf, 1, sizeof buf, pipe)) > 0) r.output.append(buf, n);
    const int status = pipe ? pclose(pipe) : -1;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
  };
  const RunResult settings = run("");
  EXPECT_EQ(settings.exitCode, 0) << settings.output;
  EXPECT_NE(settings.output.find("is not a regular file"), std::string::npos) << settings.output;
  // set aside unopened, so that the settings can be saved again
  EXPECT_TRUE(fs::is_fifo(data / (std::string(engine::Prefs::FILE_NAME) + engine::Prefs::DAMAGED_SUFFIX)));
  const RunResult picture = run("--screenshot '" + shot.string() + "'");
  EXPECT_EQ(picture.exitCode, 2) << picture.output;
  EXPECT_TRUE(fs::is_fifo(shot));
}

}  // namespace
}  // namespace e2e
