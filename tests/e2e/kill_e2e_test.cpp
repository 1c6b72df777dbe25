// A run that ends without a pause: killed once the board has rested after its moves, the next
// start finds every move; ended by SIGTERM or SIGHUP, it quits as a normal exit that saves.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "e2e/e2e_fixture.h"

#include "app/screens/ui_home.h"
#include "app/screens/ui_menu.h"
#include "app/screens/ui_start_game_box.h"
#include "core/save/game_save_data.h"

namespace e2e {
namespace {

constexpr double HOME_AT = 2.8;
constexpr double MOVE_GAP = 1.2;
constexpr double RESTED = 1.5;  // past the board's rest and the save it makes
constexpr int HINT_MOVES = 3;
constexpr int STOCK_PILE = 22;

struct Played {
  Script script;
  std::vector<std::vector<int>> stacks;
  int steps = 0;
  fs::path rested;  // a screenshot the run takes once its moves have rested
};

class KillE2eTest : public E2eTest {
 protected:
  // A new game from the start box, three moves and a stock deal, planned on a twin.
  Played Plan() {
    Played p;
    auto twin = Twin({});
    twin->Run(HOME_AT);
    auto* home = twin->ui().GetUIView<app::UIHome>();
    p.script.Tap(HOME_AT, Where(home->startBtn->node()));
    twin->TapNode(home->startBtn->node());
    EXPECT_TRUE(twin->WaitIdle());
    double t = 7.0;
    auto* menu = twin->ui().GetUIView<app::UIMenu>();
    p.script.Tap(t, Where(menu->startButton->node()));
    twin->TapNode(menu->startButton->node());
    auto* box = twin->ui().GetUIView<app::UIStartGameBox>();
    twin->Run(0.5);
    t += 0.5;
    p.script.Tap(t, Where(box->newGameButton->node()));
    twin->TapNode(box->newGameButton->node());
    EXPECT_TRUE(twin->WaitIdle());
    t += 4.0;
    for (int moves = 0; moves < HINT_MOVES; ++moves, t += MOVE_GAP) {
      const auto hint = core::ShareData::currentGame->HintTest();
      if (!hint || hint->GetStackId() > 9) break;
      const engine::Vec2 from = GameHarness::GrabPoint(*hint->GetCard());
      const engine::Vec2 to = GameHarness::DropPoint(*hint->GetCard(), *hint->GetStack());
      p.script.Drag(t, from, to);
      twin->Drag(from, to);
      EXPECT_TRUE(twin->WaitIdle());
    }
    const engine::Vec2 stock = Where(twin->StackAt(STOCK_PILE).GetTopCard()->node());
    p.script.Tap(t, stock);
    twin->Tap(stock);
    EXPECT_TRUE(twin->WaitIdle());
    p.rested = root_ / "rested.png";
    p.script.Shot(t + 0.6 + RESTED, p.rested);  // the deal's flight, then the rest
    p.steps = twin->score().GetStep();
    for (const core::Stack* s : core::ShareData::stacks) p.stacks.push_back(s->GetSaveData());
    return p;
  }

  // Starts the program headless with no end of its own; its output goes to `out`.
  pid_t Launch(const fs::path& data, const Script& script, const fs::path& out) {
    const fs::path scriptFile = root_ / "kill.script";
    std::ofstream(scriptFile) << script.Text();
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      if (!freopen(out.c_str(), "w", stderr)) _exit(127);
      execl(SPIDER.c_str(), SPIDER.c_str(), "--headless", "--data-dir", data.c_str(), "--script",
            scriptFile.c_str(), "--seconds", "100000", "--seed", std::to_string(SEED).c_str(), nullptr);
      _exit(127);
    }
    return pid;
  }

  // Waits for a file the run writes; false after a minute.
  static bool WaitFor(const fs::path& file) {
    for (int i = 0; i < 600 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return fs::exists(file);
  }
};

std::vector<std::vector<int>> StacksOf(const engine::Prefs& p) {
  return nlohmann::json::parse(p.GetString(core::GameSaveData::KEY_STACKS, "[]")).get<std::vector<std::vector<int>>>();
}

TEST_F(KillE2eTest, SigkillAfterTheBoardRestedLosesNoMove) {
  const Played plan = Plan();
  ASSERT_GT(plan.steps, 1);
  const fs::path data = Dir("data");
  const pid_t pid = Launch(data, plan.script, root_ / "out.txt");
  ASSERT_GT(pid, 0);
  const bool rested = WaitFor(plan.rested);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(rested) << ReadText(root_ / "out.txt");
  ASSERT_TRUE(WIFSIGNALED(status));
  const engine::Prefs saved = Stored(data);
  EXPECT_EQ(StacksOf(saved), plan.stacks);
  EXPECT_EQ(saved.GetInt(core::GameSaveData::KEY_STEP), plan.steps);
}

TEST_F(KillE2eTest, SigtermAndSighupSaveAndEnd) {
  const Played plan = Plan();
  for (const int sig : {SIGTERM, SIGHUP}) {
    const std::string name = sig == SIGTERM ? "SIGTERM" : "SIGHUP";
    SCOPED_TRACE(name);
    fs::remove(plan.rested);
    const fs::path data = Dir("data-" + name), out = root_ / (name + ".txt");
    const pid_t pid = Launch(data, plan.script, out);
    ASSERT_GT(pid, 0);
    const bool rested = WaitFor(plan.rested);
    kill(pid, sig);
    int status = 0;
    waitpid(pid, &status, 0);
    const std::string said = ReadText(out);
    ASSERT_TRUE(rested) << said;
    ASSERT_TRUE(WIFEXITED(status)) << said;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const size_t quit = said.find("Runner: " + name + ": quitting, the game is saved");
    ASSERT_NE(quit, std::string::npos) << said;
    EXPECT_NE(said.find("[GameSaveData]  Save", quit), std::string::npos) << "saved on the way out";
    const engine::Prefs saved = Stored(data);
    EXPECT_EQ(StacksOf(saved), plan.stacks);
    EXPECT_EQ(saved.GetInt(core::GameSaveData::KEY_STEP), plan.steps);
  }
}

}  // namespace
}  // namespace e2e
