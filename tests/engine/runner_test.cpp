/*
 * Drives the game runner end to end. Options and scripts are first parsed alone, then whole runs
 * go through engine::Run with a fixture that supplies a temporary data and asset folder, a small
 * window size and a fixed seed. Run hands the new scene to a callback, where a test adds
 * components and timers that write into the test's own variables; these are checked after Run
 * returns, along with the exit code, the RunReport and the files left in the data folder. The
 * engine's singletons are shared by the whole process, so the fixture resets them after each test,
 * and loops that run the engine repeatedly clear preferences between passes.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "common/scoped_env.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/input/event_system.h"
#include "engine/log/log.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/stored_file.h"
#include "engine/res/resources.h"
#include "engine/runner/application.h"
#include "engine/runner/options.h"
#include "engine/runner/runner.h"
#include "engine/runner/script.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "render_fixture.h"

using engine::ParseOptions;
using engine::GameIdentity;
using engine::ParseScript;
using engine::ScriptEvent;

namespace {

// A game that is not the real one: the runner uses the names it is given.
const GameIdentity IDENTITY{"Test Game", "testgame", "testgame", "test.log", "test.lock"};

// The result holds either options or an error text. The first call passes each value option once
// with a value that differs from the others, so two mixed-up fields would show.
TEST(RunnerOptionsTest, ReadsEveryOptionAndRejectsBadValues) {
  const auto ok = ParseOptions({"--headless", "--data-dir", "d", "--assets", "a", "--size", "90x160", "--seconds",
                                "2.5", "--script", "s.txt", "--screenshot", "shot.png", "--seed", "42"});
  ASSERT_TRUE(ok.options) << ok.error;
  const engine::RunOptions& o = *ok.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.assetsDir, "a");
  EXPECT_EQ(o.width, 90);
  EXPECT_EQ(o.height, 160);
  EXPECT_DOUBLE_EQ(o.seconds, 2.5);
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_EQ(o.screenshot, "shot.png");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_TRUE(ParseOptions({"--help"}).help);

  // The second member is a text the error must contain. For bad values it is the option's name;
  // for sizes that are well formed but too large it is the limit, 8192, which either side may
  // break alone, as 720x8193 does.
  const struct {
    std::vector<std::string> args;
    const char* mentions;
  } bad[] = {
      {{"--size", "90"}, "--size"},      {{"--size", "0x10"}, "--size"}, {{"--size", "90x160x2"}, "--size"},
      {{"--seconds", "-1"}, "--seconds"}, {{"--seconds", "nan"}, "--seconds"}, {{"--seed", "x"}, "--seed"},
      {{"--seed", "-3"}, "--seed"},      {{"--script"}, "--script"},    {{"--fullscreen"}, "--fullscreen"},
      {{"--seconds", "1e18"}, "--seconds"},  // a clock of doubles would never reach it
      {{"--size", "16384x16384"}, "8192"},   // gigabytes of surfaces
      {{"--size", "720x8193"}, "8192"},
  };
  for (const auto& b : bad) {
    const auto r = ParseOptions(b.args);
    EXPECT_FALSE(r.options) << b.args[0];
    EXPECT_NE(r.error.find(b.mentions), std::string::npos) << r.error;
  }
}

// The rotate at 3 s stands before the tap at 1.0 s in the text, so the expected order below holds
// only if events are sorted by time. The sort must be stable, because the two keys at 2.0 s keep
// the order of their lines.
TEST(RunnerScriptTest, ReadsEveryEventInTimeOrder) {
  std::string error;
  const auto script = ParseScript(
      "# a comment line\n"
      "\n"
      "0.5 press 10 20\n"
      "0.6 move 11.5 21   # trailing comment\n"
      "0.7 release 12 22\r\n"
      "3 rotate Landscape\n"
      "1.0 tap 5 6\n"
      "2.0 key escape\n"
      "2.0 key f5\n"
      "4.0 screenshot out dir/shot.png\n",
      "s", &error);
  ASSERT_TRUE(script) << error;
  const auto& e = script->events;
  ASSERT_EQ(e.size(), 8u);
  using K = ScriptEvent::Kind;
  const K kinds[] = {K::Press, K::Move, K::Release, K::Tap, K::Key, K::Key, K::Rotate, K::Screenshot};
  for (size_t i = 0; i < e.size(); ++i) EXPECT_EQ(e[i].kind, kinds[i]) << i;
  EXPECT_EQ(e[1].position, engine::Vec2(11.5f, 21.f));
  EXPECT_EQ(e[4].key, ScriptEvent::KeyName::Back);
  EXPECT_EQ(e[5].key, ScriptEvent::KeyName::TurnDevice);  // same time: file order
  EXPECT_EQ(e[6].orientation, engine::DeviceOrientation::LandscapeLeft);
  EXPECT_EQ(e[6].line, 6);
  // A screenshot's name runs to the end of the line, so a space inside it is kept.
  EXPECT_EQ(e[7].file, "out dir/shot.png");
  EXPECT_DOUBLE_EQ(script->EndTime(), 4.0);
}

// Each message starts with the script's name and a line number that counts blank and comment
// lines, so the one-coordinate tap after two empty lines is reported as s:3. A single bad line
// refuses the whole script, even if good lines precede it.
TEST(RunnerScriptTest, ABadLineIsReportedWithItsNumber) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"0.5 press 1 2\nsoon tap 1 2\n", "s:2: the line must start with a time"},
      {"-1 tap 1 2\n", "s:1: the line must start with a time"},
      {"\n\n1 tap 1\n", "s:3: tap wants two coordinates"},
      {"1 tap 1 2 3\n", "s:1: tap wants two coordinates"},
      {"1 press x 2\n", "s:1: press wants two coordinates"},
      {"1 key space\n", "s:1: unknown key \"space\""},
      {"1 rotate sideways\n", "s:1: rotate wants portrait or landscape"},
      {"1 screenshot\n", "s:1: screenshot wants a file name"},
      {"# fine\n1 jump 1 2\n", "s:2: unknown event \"jump\""},
      {"1 tap 1 2\n1e300 tap 1 2\n", "s:2: the time must be at most"},  // a run without end
      {"1e9 key escape\n", "s:1: the time must be at most"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseScript(c.text, "s", &error)) << c.text;
    // rfind with position 0 matches only at the start, which makes this a prefix test. The message
    // may go on after the expected text, as with the time limit, whose value is not spelled out
    // here.
    EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
  }
  std::string error;
  EXPECT_FALSE(engine::LoadScript("/nonexistent/script.txt", &error));
  EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
}

// Counts what the runner delivers to the game.
class PauseCounter : public engine::Behaviour {
 public:
  // The counter belongs to the test and is held by reference, so it can be read after Run has
  // returned. It must outlive the component.
  explicit PauseCounter(int& pauses) : pauses_(pauses) {}
  // Only going into the pause counts; a resume adds nothing, so a pause and resume pair gives 1.
  void OnApplicationPause(bool paused) override { pauses_ += paused ? 1 : 0; }

 private:
  int& pauses_;
};

// Gives each test its own folder tree and options for a headless 90 by 160 run. Tests change
// single options before calling Run. The data folder is only named here, not created, which lets a
// test check that a refused run left none behind.
class RunnerRunTest : public ::testing::Test {
 protected:
  RunnerRunTest() {
    engine::Log::SetStderr(false);
    rendertest::WriteSolidPng(dir.path() / "assets", "Pic", 4, 4, {255, 255, 255, 255});
    options.headless = true;
    options.dataDir = dir.path() / "data";
    options.assetsDir = dir.path() / "assets";
    options.width = 90;
    options.height = 160;
    options.seed = 7;
  }
  // Singletons outlive a single test, so without these resets the next one would start with this
  // one's screen, preferences, resources and application state. The body runs before the members
  // are destroyed, so dir still exists during the resets.
  ~RunnerRunTest() override {
    engine::Screen::ResetInstance();
    engine::Prefs::ResetInstance();
    engine::Resources::ResetInstance();
    engine::Audio::ResetInstance();
    engine::Application::Reset();
    engine::Log::SetStderr(true);
  }
  void WriteScript(const std::string& text) {
    options.script = dir.path() / "script.txt";
    // The stream is a temporary that closes at the end of this statement, so the text is fully
    // written before Run opens the script.
    std::ofstream(options.script) << text;
  }
  // A file that cannot be opened gives an empty string, so a search for text in it fails the
  // expectation instead of throwing.
  static std::string Read(const std::filesystem::path& f) {
    std::ifstream in(f);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  rendertest::TempDir dir;
  engine::RunOptions options;
};

// One run checks the whole chain: scripted input reaches the UI, the changed UI reaches the
// pictures, and preferences and log reach the data folder.
TEST_F(RunnerRunTest, AScriptedHeadlessRunPlaysInputAndLeavesItsFilesBehind) {
  const auto mid = dir.path() / "mid.png";
  options.seconds = 2;
  options.screenshot = dir.path() / "end.png";
  // The times matter. The tap comes before the first shot, so that shot shows its effect, and the
  // rotation comes after it, so the first picture is upright and the one taken at the end is
  // turned.
  WriteScript("0.5 tap 25 135\n"  // window pixels: 25 up from the bottom of 160
              "1.0 key escape\n"
              "1.5 screenshot " + mid.string() + "\n"
              "1.6 rotate landscape\n");
  int clicks = 0, backs = 0, pauses = 0;
  uint64_t firstRandom = 0;
  engine::RunReport report;
  const int rc = engine::Run(IDENTITY, options, [&](engine::Scene& scene) {
    // With AutoRotation the screen follows the scripted device turn at 1.6 s, which the size of
    // the last picture depends on.
    engine::Screen::Instance().SetOrientation(engine::ScreenOrientation::AutoRotation);
    engine::Node* canvas = scene.CreateNode("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<PauseCounter>(pauses);
    engine::Node* button = canvas->AddChild("Button");
    // Anchor and pivot in the bottom-left corner put the button at 10 to 40 pixels from the left
    // and from the bottom. In window pixels, counted from the top of 160, that is y 120 to 150, so
    // the tap at (25, 135) hits its middle.
    button->SetAnchors({0, 0}, {0, 0});
    button->SetPivot({0, 0});
    button->SetAnchoredPosition({10, 10});
    button->SetSizeDelta({30, 30});
    auto* image = button->AddComponent<engine::Image>();
    image->SetSprite(engine::Resources::Instance().LoadSprite("Pic"));
    // The sprite is plain white, so the tint alone decides the pixel: red before the click, green
    // after it.
    image->SetColor(engine::Color(1, 0, 0));
    button->AddComponent<engine::Button>()->onClick.AddListener([&clicks, image] {
      ++clicks;
      image->SetColor(engine::Color(0, 1, 0));
    });
    engine::EventSystem::Current()->ClaimBackKey(engine::EventSystem::BackKeyLevel::Fallback, [&] { ++backs; });
    // Drawn inside the callback to prove that the shared generator is seeded from the options
    // before the game is built. It equals the first number of a new Random(7) only if nothing drew
    // from it earlier.
    firstRandom = engine::Random::Shared().NextU64();
    // No save is asked for here; finding the key in prefs.json afterwards shows that the run
    // writes preferences on its own.
    engine::Prefs::Instance().SetInt("runs", 1);
  }, &report);

  ASSERT_EQ(rc, 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(pauses, 1);  // at the end, before quitting
  EXPECT_EQ(report.frames, 120u);  // 2 s at a fixed 60 Hz
  // One from the script at 1.5 s and one from the screenshot option at the end.
  EXPECT_EQ(report.screenshots, 2);
  EXPECT_EQ(firstRandom, engine::Random(7).NextU64());

  SDL_Surface* shot = IMG_Load(mid.c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 90);
  EXPECT_EQ(rendertest::PixelAt(shot, 25, 135), (rendertest::Rgba{0, 255, 0, 255}));  // clicked: green
  // A point outside the button, where the empty scene is black.
  EXPECT_EQ(rendertest::PixelAt(shot, 60, 100), (rendertest::Rgba{0, 0, 0, 255}));
  SDL_FreeSurface(shot);
  shot = IMG_Load(options.screenshot.c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 160);  // turned to landscape
  EXPECT_EQ(shot->h, 90);
  // The button keeps its distance from the bottom edge. The window is now 90 high, so 25 up from
  // the bottom is y 65 instead of 135.
  EXPECT_EQ(rendertest::PixelAt(shot, 25, 65), (rendertest::Rgba{0, 255, 0, 255}));
  SDL_FreeSurface(shot);

  EXPECT_NE(Read(options.dataDir / "prefs.json").find("runs"), std::string::npos);  // saved at the end
  EXPECT_NE(Read(options.dataDir / IDENTITY.logFileName).find("Runner: seed 7"), std::string::npos);
}

TEST_F(RunnerRunTest, TheGameMayQuitEarlyAndIsPausedFirst) {
  options.seconds = 5;
  // The start value -1 tells a timer that did not fire from one that fired and saw no pause yet,
  // which gives 0.
  int pauses = 0, pausesBeforeQuit = -1;
  engine::RunReport report;
  const int rc = engine::Run(IDENTITY, options, [&](engine::Scene& scene) {
    scene.CreateNode("Root")->AddComponent<PauseCounter>(pauses);
    // At 60 frames a second 0.2 s is about 12 frames, which leaves room under the limit of 20
    // checked below.
    scene.timers().After(0.2, [&] {
      pausesBeforeQuit = pauses;
      engine::Application::Quit();
    });
  }, &report);
  EXPECT_EQ(rc, 0);
  EXPECT_LT(report.frames, 20u);  // not the 300 frames of 5 s
  EXPECT_EQ(pausesBeforeQuit, 0);
  EXPECT_EQ(pauses, 1);
}

// Notes the first frame's game time after coming back from the background.
class ResumeWatch : public engine::Behaviour {
 public:
  explicit ResumeWatch(float& firstDelta) : firstDelta_(firstDelta) {}
  // Once a resume has been seen the flag stays set, even if another pause follows.
  void OnApplicationPause(bool paused) override { resumed_ = resumed_ || !paused; }
  void Update() override {
    // A negative value means nothing is noted yet, so the caller must start with one. The first
    // Update after the resume overwrites it with a delta of zero or more, and later frames leave
    // it alone.
    if (resumed_ && firstDelta_ < 0) firstDelta_ = scene().clock().deltaTime();
  }

 private:
  float& firstDelta_;
  bool resumed_ = false;
};

using testcommon::ScopedEnv;

TEST_F(RunnerRunTest, TimeInTheBackgroundIsNoGameTime) {
  // A real window loop on SDL's dummy video driver, minimised and restored from outside. (The
  // off-screen driver loads the system's EGL, whose drivers keep allocations until exit.)
  ScopedEnv video("SDL_VIDEODRIVER", "dummy");
  ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
  constexpr auto AWAY = std::chrono::milliseconds(800);
  options.headless = false;
  // The player thread waits 0.2 s, then 0.8 s, so the restore comes about 1.0 s in and some 0.4 s
  // remain for frames after it.
  options.seconds = 1.4;  // of real time, in a window
  float firstDelta = -1.f;
  std::thread player;
  const int rc = engine::Run(IDENTITY, options, [&](engine::Scene& scene) {
    scene.CreateNode("Root")->AddComponent<ResumeWatch>(firstDelta);
    // Started from the callback, so the waits count from when the scene is built and not from
    // before Run's own setup.
    player = std::thread([AWAY] {
      auto send = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);  // thread-safe
      };
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      send(SDL_WINDOWEVENT_MINIMIZED);
      std::this_thread::sleep_for(AWAY);
      send(SDL_WINDOWEVENT_RESTORED);
    });
  });
  // Destroying a std::thread that is still joinable ends the process, so the join must stand
  // before the ASSERT lines, which return from the test on failure. The check covers a Run that
  // failed before its callback started the thread.
  if (player.joinable()) player.join();
  ASSERT_EQ(rc, 0);
  // Needed before the upper bound: the untouched start value -1 would pass the test for less than
  // 0.3.
  ASSERT_GE(firstDelta, 0.f) << "a frame ran after the restore";
  EXPECT_LT(firstDelta, 0.3f) << "the 0.8 s away must not land in the first frame back";
}

TEST_F(RunnerRunTest, LeavingForTheBackgroundPausesFirstThenEndsTheRunHeadlessAndInAWindow) {
  // On the desktop the exit buttons leave through here: the game must be saved, then gone.
  ScopedEnv video("SDL_VIDEODRIVER", "dummy");
  ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
  // Both kinds of run must behave alike, so the same body runs once without and once with a
  // window.
  for (const bool headless : {true, false}) {
    SCOPED_TRACE(headless ? "headless" : "window");
    options.headless = headless;
    options.seconds = 5;
    int pauses = 0, pausesRightAfter = -1;
    engine::RunReport report;
    const int rc = engine::Run(IDENTITY, options, [&](engine::Scene& scene) {
      scene.CreateNode("Root")->AddComponent<PauseCounter>(pauses);
      scene.timers().After(0.2, [&] {
        engine::Prefs::Instance().SetInt("left", 1);
        engine::Application::MoveToBack();
        // Read on the line after MoveToBack, so the pause has to be delivered inside that call. A
        // pause sent on a later frame would leave 0 here.
        pausesRightAfter = pauses;
      });
    }, &report);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(pausesRightAfter, 1);  // paused at once, not at the end of the run
    EXPECT_EQ(pauses, 1);
    EXPECT_LT(report.gameSeconds, 1.0);  // not the 5 s asked for
    EXPECT_NE(Read(options.dataDir / "prefs.json").find("left"), std::string::npos);
    // The second pass uses the same folder. Without clearing the file and the loaded preferences,
    // the key saved by the first pass would satisfy the second pass's check.
    std::filesystem::remove_all(options.dataDir);
    engine::Prefs::ResetInstance();
  }
}

// The default action of these three signals is to end the process, so the test itself survives
// only if the run has its own handler in place when the signal is raised.
TEST_F(RunnerRunTest, TermHangUpAndInterruptEndTheRunAsANormalExitThatSaves) {
  ScopedEnv video("SDL_VIDEODRIVER", "dummy");
  ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
  for (const int sig : {SIGTERM, SIGHUP, SIGINT}) {
    for (const bool headless : {true, false}) {
      SCOPED_TRACE(std::string(strsignal(sig)) + (headless ? ", headless" : ", window"));
      struct sigaction before {};
      // With a null new action sigaction only reads the present handler. It is compared after the
      // run, which must put it back.
      sigaction(sig, nullptr, &before);
      options.headless = headless;
      options.seconds = 5;
      int pauses = 0;
      engine::RunReport report;
      engine::Log::Capture log;
      const int rc = engine::Run(IDENTITY, options, [&](engine::Scene& scene) {
        scene.CreateNode("Root")->AddComponent<PauseCounter>(pauses);
        scene.timers().After(0.2, [&] {
          engine::Prefs::Instance().SetInt("moved", 1);
          // raise runs the handler on this thread before it returns, so the signal arrives in the
          // middle of a frame, right after the preference was set.
          raise(sig);
        });
      }, &report);
      EXPECT_EQ(rc, 0);
      EXPECT_EQ(pauses, 1) << "the game saves on its pause";
      EXPECT_LT(report.gameSeconds, 1.0);  // not the 5 s asked for
      EXPECT_NE(Read(options.dataDir / "prefs.json").find("moved"), std::string::npos);
      EXPECT_TRUE(log.Contains("quitting, the game is saved"));
      struct sigaction after {};
      sigaction(sig, nullptr, &after);
      EXPECT_EQ(after.sa_handler, before.sa_handler) << "the handler the run found is back";
      // Each of the six passes must find its own saved key and not one left by the pass before.
      std::filesystem::remove_all(options.dataDir);
      engine::Prefs::ResetInstance();
    }
  }
}

// No seconds are set, so the script's end time decides the length. Frame n starts at (n - 1) / 60
// s, so 60 frames cover the time before 1.0 s and one more is needed to take the shot.
TEST_F(RunnerRunTest, WithoutATimeLimitARunLastsThroughTheScriptsLastEvent) {
  WriteScript("1.0 screenshot " + (dir.path() / "last.png").string() + "\n");
  engine::RunReport report;
  EXPECT_EQ(engine::Run(IDENTITY, options, [](engine::Scene&) {}, &report), 0);
  EXPECT_EQ(report.screenshots, 1);
  EXPECT_EQ(report.frames, 61u);  // the frame starting at 1.0 s is the 61st
}

// The first line is valid, yet nothing of the script is played: the callback is not called, and
// the data folder is not even created.
TEST_F(RunnerRunTest, ABadScriptStopsTheRunBeforeAnythingStarts) {
  WriteScript("0.5 tap 1 2\n0.7 tickle 3 4\n");
  bool built = false;
  testing::internal::CaptureStderr();
  EXPECT_EQ(engine::Run(IDENTITY, options, [&](engine::Scene&) { built = true; }), 2);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(built);
  EXPECT_NE(err.find("script.txt:2: unknown event \"tickle\""), std::string::npos) << err;
  EXPECT_FALSE(std::filesystem::exists(options.dataDir));
}

// Paths are checked before the scene is built, because opening a pipe for writing blocks until
// someone reads from it, which would hang the run.
TEST_F(RunnerRunTest, AScriptThatIsAFolderOrAShotOverAnythingButAFileIsAnErrorBeforeTheRun) {
  const auto fifo = dir.path() / "pipe.png";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  const auto folder = dir.path() / "folder.png";
  std::filesystem::create_directory(folder);
  struct Case {
    const char* name;
    std::function<void(engine::RunOptions&)> set;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"a folder as the script", [&](engine::RunOptions& o) { o.script = dir.path(); }, "not a regular file"},
      {"a pipe as the screenshot", [&](engine::RunOptions& o) { o.screenshot = fifo; }, "not a regular file"},
      {"a folder as the screenshot", [&](engine::RunOptions& o) { o.screenshot = folder; }, "not a regular file"},
      {"a pipe in the script", [&](engine::RunOptions& o) {
         // The script itself is a regular file here and only the shot named inside it is a pipe,
         // so the runner has to look at the targets of the script's events up front too.
         o.script = dir.path() / "shots.txt";
         std::ofstream(o.script) << "0.1 screenshot " << fifo.string() << "\n";
       }, "not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case changes its own copy, so a bad path from one case cannot be the reason the next
    // one fails.
    engine::RunOptions o = options;
    c.set(o);
    bool built = false;
    // Only one stderr capture may be active at a time, so each pass ends its own before the next
    // begins.
    testing::internal::CaptureStderr();
    EXPECT_EQ(engine::Run(IDENTITY, o, [&](engine::Scene&) { built = true; }), engine::Runner::EXIT_USAGE);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(built);
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
  }
  // The refusals must also leave the targets as they were, neither replaced by a picture nor
  // removed.
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // the picture writer itself refuses too
  engine::Log::Capture log;
  // The surface is null, yet the complaint is about the path, so the path is checked before the
  // surface is needed.
  EXPECT_FALSE(engine::SavePng(nullptr, fifo));
  EXPECT_TRUE(log.Contains("not a regular file"));
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

}  // namespace

namespace {

// The lock is taken by hand to play the first program. Both holders live in one process here, so
// the lock has to keep out a second taker in the same process as well.
TEST_F(RunnerRunTest, ASecondProgramOnTheSameDataFolderSaysItIsInUseAndStops) {
  std::filesystem::create_directories(options.dataDir);
  std::ofstream(options.dataDir / "prefs.json") << "{}";
  bool inUse = false;
  std::string error;
  auto first = engine::FolderLock::Take(options.dataDir, IDENTITY.lockFileName, inUse, error);  // the program already running
  ASSERT_TRUE(first) << error;
  options.seconds = 1;
  bool built = false;
  testing::internal::CaptureStderr();
  EXPECT_EQ(engine::Run(IDENTITY, options, [&](engine::Scene&) { built = true; }), engine::Runner::EXIT_FAILED);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(built);
  EXPECT_NE(err.find("is in use by another Test Game that is running"), std::string::npos) << err;
  // A refused run must not touch what belongs to the holder: no log file is opened, and the
  // preferences keep their exact text.
  EXPECT_FALSE(std::filesystem::exists(options.dataDir / IDENTITY.logFileName)) << "the first one's log";
  EXPECT_EQ(Read(options.dataDir / "prefs.json"), "{}");

  // The lock is held as long as this object lives. Letting go of it is enough for the next run on
  // the folder to succeed, whatever files are still there.
  first.reset();  // the first one ended
  options.seconds = 0.1;
  EXPECT_EQ(engine::Run(IDENTITY, options, [&](engine::Scene&) { built = true; }), engine::Runner::EXIT_OK);
  EXPECT_TRUE(built);
}

}  // namespace
