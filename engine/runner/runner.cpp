#include "engine/runner/runner.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <system_error>

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/input/event_system.h"
#include "engine/log/log.h"
#include "engine/platform/headless.h"
#include "engine/platform/window.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/stored_file.h"
#include "engine/render/picture_check.h"
#include "engine/render/renderer.h"
#include "engine/res/resources.h"
#include "engine/runner/application.h"
#include "engine/runner/quit_signals.h"
#include "engine/runner/script.h"
#include "engine/scene/scene.h"
#include "engine/screen/screen.h"
#include "engine/thread/main_thread.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds HEADLESS_CHECK_WAIT{5000};
// Blocks from this size up are mapped on their own and unmapped when freed.
[[maybe_unused]] constexpr int LARGE_BLOCK_BYTES = 256 * 1024;

double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Taken while the program loads, before main: the start of the start-up time.
const double g_processStart = Now();

class Session {
 public:
  Session(const GameIdentity& identity, const RunOptions& options, Script script, const PrepareFirstFrame& prepare)
      : id_(identity), o_(options), script_(std::move(script)), prepare_(prepare), runStart_(Now()) {}
  ~Session() {
    Audio::Instance().FinishOpening();  // its worker posts through the wake handler
    MainThread::SetWakeHandler(nullptr);
    Screen::Instance().SetResizeHandler(nullptr);
    Application::SetMoveToBackHandler(nullptr);
  }

  int Execute(const BuildScene& build, RunReport* report) {
    if (!Setup()) return Runner::EXIT_FAILED;
    build(*scene_);
    if (platform_->headless()) {
      RunHeadless();
    } else {
      RunWindow();
    }
    if (const int sig = QuitSignals::Received())
      Log::Info(std::string("Runner: ") + QuitSignals::Name(sig) + ": quitting, the game is saved");
    Finish();
    if (report) {
      report->frames = scene_->clock().frameCount();
      report->gameSeconds = scene_->clock().time();
      report->screenshots = shots_;
      report->renders = renderer_->stats().frames;
      report->firstFrameMs = firstFrameMs_;
      report->runToFirstFrameMs = runToFirstFrameMs_;
    }
    return failedShots_ ? Runner::EXIT_FAILED : Runner::EXIT_OK;
  }

 private:
  bool Setup() {
    MainThread::BindToThisThread();
    Application::Reset();

    std::error_code ec;
    // Absolute once, here: paths built from it later (file addresses of cached pictures) must not
    // depend on the working folder.
    fs::path data = o_.dataDir.empty() ? DefaultDataDir(id_.folderName) : o_.dataDir;
    if (const fs::path full = fs::absolute(data, ec); !ec) data = full.lexically_normal();
    ec.clear();
    fs::create_directories(data, ec);
    if (ec) {
      Log::Error("Runner: cannot make the data folder " + data.string() + ": " + ec.message() +
                 "; settings will not be kept");
    } else {
      if (!LockDataFolder(data)) return false;
      std::string why;
      if (!Log::OpenFile((data / id_.logFileName).string(), Runner::LOG_KEEP_BYTES, &why)) {
        Log::Warning("Runner: cannot write the log file in " + data.string() + ": " + why);
      }
      Prefs::Instance().Open(data);  // a damaged file is logged and set aside there
    }

    const fs::path assets = o_.assetsDir.empty() ? fs::path(SPIDER_ASSETS_DIR) : o_.assetsDir;
    if (!fs::is_directory(assets, ec)) {
      Log::Error("Runner: no assets folder at " + assets.string() + " (build the project, or pass --assets DIR)");
      return false;
    }
    Resources::Instance().SetRoot(assets);

    const uint64_t seed = o_.seed ? *o_.seed : uint64_t(std::random_device{}());
    Random::Shared().Seed(seed);
    Log::Info("Runner: seed " + std::to_string(seed));

    // Made before the window, so the first frame's pictures are decoded on its worker while
    // the window opens.
    renderer_ = std::make_unique<Renderer>(nullptr);
    if (prepare_) prepare_();
    renderer_->TakePrewarms();

    std::string error;
    // The run's own handlers (QuitSignals) end it with a save, in a window and headless alike.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (o_.headless) {
      const int w = o_.width > 0 ? o_.width : Screen::DEFAULT_WIDTH;
      const int h = o_.height > 0 ? o_.height : Screen::DEFAULT_HEIGHT;
      platform_ = HeadlessPlatform::Create(w, h, &error);
      Audio::Instance().UseRecorder();
    } else {
      platform_ = WindowPlatform::Create(id_.title, o_.width, o_.height, &error);
    }
    if (!platform_) {
      Log::Error(error);
      return false;
    }
    signals_ = std::make_unique<QuitSignals>();
    renderer_->SetDevice(platform_->renderer());

    Screen& screen = Screen::Instance();
    screen.WindowResized(platform_->width(), platform_->height());
    screen.SetDpi(platform_->dpi());
    screen.SetResizeHandler([this](int w, int h) {
      renderer_->ClearCaches();  // the platform may drop its SDL_Renderer, and its textures with it
      if (platform_->Resize(w, h)) renderer_->SetDevice(platform_->renderer());
      if (scene_) scene_->MarkChanged();
      redraw_ = true;
    });
    // On the desktop a player leaving expects the game kept and the program gone, not a
    // minimised window: pausing saves, then the run ends after this frame.
    Application::SetMoveToBackHandler([this] {
      Pause(true);
      Application::Quit();
    });

    scene_ = std::make_unique<Scene>();
    scene_->MakeCurrent();
    events_ = std::make_unique<EventSystem>(*scene_);
    using Redraw = Renderer::Redraw;
    if (!platform_->headless()) renderer_->SetRedraw(platform_->keepsPicture() ? Redraw::Changed : Redraw::WhenChanged);
    scene_->SetRenderHook([this](Scene& s) {
      const bool first = renderer_->stats().frames == 0;
      if (first || (!platform_->headless() && (redraw_ || s.changeSerial() != drawnSerial_))) Draw();
    });
    if (!platform_->headless()) {
      // Only a window sleeps while idle; headless runs step every frame the same way.
      scene_->SetHiddenTest([this](const Node& n) { return renderer_->Hidden(n); });
      MainThread::SetWakeHandler([this] { platform_->Wake(); });
      // Not on the way to the first frame: the recorder serves until the device is ready.
      Audio::Instance().OpenDeviceInBackground();
    }
    return true;
  }

  // Two programs on one folder would race each other's saves: the second one stops here.
  bool LockDataFolder(const fs::path& data) {
    bool inUse = false;
    std::string error;
    lock_ = FolderLock::Take(data, id_.lockFileName, inUse, error);
    if (lock_) return true;
    if (!inUse) {
      Log::Warning("Runner: cannot lock the data folder (" + error + "); running without the lock");
      return true;
    }
    const std::string message = "The data folder " + data.string() +
                                " is in use by another " + id_.title +
                                " that is running. Close that one first.";
    std::fprintf(stderr, "%s\n", message.c_str());
    if (!o_.headless) WindowPlatform::ShowError(id_.title, message);
    return false;
  }

  void Draw() {
    if (redraw_) renderer_->Invalidate();  // uncovered, resized or back from the background
    Render();
    platform_->PresentChanged(renderer_->damage());
  }

  void Render() {
    renderer_->Render(*scene_);
    drawnSerial_ = scene_->changeSerial();
    redraw_ = false;
    if (renderer_->stats().frames == 1) {
      firstFrameMs_ = (Now() - g_processStart) * 1000.0;
      runToFirstFrameMs_ = (Now() - runStart_) * 1000.0;
      Log::Info("Runner: first frame drawn " + std::to_string(int(firstFrameMs_ + 0.5)) + " ms after start");
    }
  }

  void Screenshot(const fs::path& file) {
    renderer_->Invalidate();  // the whole picture: a back buffer keeps nothing of the last frame
    Render();                 // read back before presenting: a presented buffer may be gone
    if (platform_->SaveScreenshot(file)) {
      ++shots_;
      Log::Info("Runner: screenshot " + file.string());
    } else {
      ++failedShots_;
    }
    platform_->Present();
  }

  void Pause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    scene_->Pause(paused);
  }

  // ---- input ----------------------------------------------------------------------------

  void Apply(const PlatformEvent& e) {
    using K = PlatformEvent::Kind;
    switch (e.kind) {
      case K::PointerDown: events_->QueuePointerDown(e.position); break;
      case K::PointerMove: events_->QueuePointerMove(e.position); break;
      case K::PointerUp: events_->QueuePointerUp(e.position); break;
      case K::Wheel: events_->QueueWheel(e.position, e.steps); break;
      case K::Back: events_->QueueBackKey(); break;
      case K::TurnDevice:
        Screen::Instance().TurnDevice();
        scene_->RequestFrame();
        break;
      case K::Resized:
        Screen::Instance().WindowResized(e.width, e.height);
        scene_->MarkChanged();
        scene_->RequestFrame();
        redraw_ = true;
        break;
      case K::Pause: Pause(true); break;
      case K::Resume:
        Pause(false);
        redraw_ = true;
        break;
      case K::Quit: quit_ = true; break;
      case K::Expose: redraw_ = true; break;
    }
  }

  // Script events due by `time`; taps release on the frame after their press.
  void PlayScript(double time) {
    for (const Vec2& p : releases_) events_->QueuePointerUp(p);
    releases_.clear();
    using K = ScriptEvent::Kind;
    for (; next_ < script_.events.size() && script_.events[next_].time <= time + TIME_SLACK; ++next_) {
      const ScriptEvent& e = script_.events[next_];
      switch (e.kind) {
        case K::Press: events_->QueuePointerDown(e.position); break;
        case K::Move: events_->QueuePointerMove(e.position); break;
        case K::Release: events_->QueuePointerUp(e.position); break;
        case K::Tap:
          events_->QueuePointerDown(e.position);
          releases_.push_back(e.position);
          break;
        case K::Key:
          if (e.key == ScriptEvent::KeyName::Back) {
            events_->QueueBackKey();
          } else {
            Screen::Instance().TurnDevice();
          }
          break;
        case K::Rotate: Screen::Instance().SetDeviceOrientation(e.orientation); break;
        case K::Screenshot: shotsDue_.push_back(e.file); break;
      }
      scene_->RequestFrame();
    }
  }

  void TakeDueScreenshots() {
    for (const fs::path& f : shotsDue_) Screenshot(f);
    shotsDue_.clear();
  }

  // ---- loops ----------------------------------------------------------------------------

  void RunHeadless() {
    const double dt = 1.0 / Runner::HEADLESS_FRAME_RATE;
    // Without a time limit the run lasts through the frame of the script's last event.
    const double end = o_.seconds >= 0 ? o_.seconds : script_.EndTime() + dt;
    uint64_t frame = 0;
    do {
      const double t = double(frame) * dt;
      PlayScript(t);
      // Frames here run faster than real time: give the picture checker the time a real frame
      // would, so a script gives the same result every run.
      PictureCheck::WaitIdleIfAny(HEADLESS_CHECK_WAIT);
      scene_->Step(dt);
      TakeDueScreenshots();
      ++frame;
    } while (double(frame) * dt < end - TIME_SLACK && !Application::quitRequested() && !QuitSignals::Received());
    // The press of a tap on the last frame still gets its release.
    if (!releases_.empty()) {
      PlayScript(-1);
      scene_->Step(dt);
    }
    WarnUnplayed();
  }

  void RunWindow() {
    const double start = Now();
    // The first frame runs at once, as if the last one were a frame interval ago.
    double lastStep = start - 1.0 / Application::targetFrameRate();
    bool work = true;
    while (!quit_ && !Application::quitRequested() && !QuitSignals::Received()) {
      const double frameInterval = 1.0 / Application::targetFrameRate();
      double now = Now();
      const double runTime = now - start;
      double dueIn = scene_->NextDueIn() - (now - lastStep);
      if (next_ < script_.events.size() || !releases_.empty()) {
        dueIn = std::min(dueIn, releases_.empty() ? script_.events[next_].time - runTime : 0.0);
      }
      // In the background (minimised) nothing runs, as on a phone; only a redraw or an event.
      if (paused_) dueIn = Runner::MAX_IDLE_WAIT_SECONDS;
      if (o_.seconds >= 0) dueIn = std::min(dueIn, o_.seconds - runTime);
      if (redraw_) dueIn = 0;
      // Never faster than the frame rate; while idle, sleep until something is due.
      const double untilFrame = std::max(0.0, frameInterval - (now - lastStep));
      const bool soon = (work && !paused_) || dueIn <= 0;
      const double wait = soon ? untilFrame : std::max(untilFrame, std::min(dueIn, Runner::MAX_IDLE_WAIT_SECONDS));
      polled_.clear();
      platform_->Poll(wait, polled_);
      const bool wasPaused = paused_;
      for (const PlatformEvent& e : polled_) Apply(e);
      if (!polled_.empty()) work = true;
      if (quit_ || QuitSignals::Received()) break;

      now = Now();
      // Time in the background is no game time, as on a phone: the first frame back must not
      // make every wait, timer and tween jump over it.
      if (wasPaused && !paused_) lastStep = now;
      if (o_.seconds >= 0 && now - start >= o_.seconds) break;
      if (now - lastStep + 1e-4 < frameInterval) continue;
      const size_t before = next_;
      PlayScript(now - start);
      if (next_ != before) work = true;
      if (!paused_ && (work || scene_->NextDueIn() <= now - lastStep)) {
        scene_->Step(now - lastStep);
        lastStep = now;
        work = false;
        TakeDueScreenshots();
      } else if (redraw_) {
        Draw();  // uncovered while idle: the same picture again
      }
    }
    WarnUnplayed();
  }

  void WarnUnplayed() {
    if (next_ < script_.events.size()) {
      Log::Warning("Runner: the run ended before script line " + std::to_string(script_.events[next_].line) +
                   " (" + std::to_string(script_.events.size() - next_) + " events not played)");
    }
  }

  void Finish() {
    if (!o_.screenshot.empty()) Screenshot(o_.screenshot);
    Pause(true);  // as a phone app going to the background: the game saves here
    Prefs::Instance().Save();
    Log::CloseFile();
  }

  const GameIdentity& id_;
  const RunOptions& o_;
  std::optional<FolderLock> lock_;  // held for the whole run
  Script script_;
  PrepareFirstFrame prepare_;
  double runStart_;
  size_t next_ = 0;
  std::vector<Vec2> releases_;
  std::vector<fs::path> shotsDue_;
  std::vector<PlatformEvent> polled_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<QuitSignals> signals_;  // from the platform's creation to the end of the session
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<Renderer> renderer_;  // its textures go before the platform's renderer
  uint64_t drawnSerial_ = 0;
  double firstFrameMs_ = 0;
  double runToFirstFrameMs_ = 0;
  bool redraw_ = true;
  bool quit_ = false;
  bool paused_ = false;
  int shots_ = 0;
  int failedShots_ = 0;
};

}  // namespace

int Run(const GameIdentity& identity, const RunOptions& options, const BuildScene& build, RunReport* report,
        const PrepareFirstFrame& prepare) {
  Script script;
  if (!options.script.empty()) {
    std::string error;
    auto loaded = LoadScript(options.script, &error);
    if (!loaded) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return Runner::EXIT_USAGE;
    }
    script = std::move(*loaded);
  }
  // A picture is never written over a device, a pipe, a link or a folder: refused before the run.
  std::vector<fs::path> shots;
  if (!options.screenshot.empty()) shots.push_back(options.screenshot);
  for (const ScriptEvent& e : script.events)
    if (e.kind == ScriptEvent::Kind::Screenshot) shots.push_back(e.file);
  for (const fs::path& shot : shots) {
    std::string error;
    if (!IsReplaceable(shot, error)) {
      std::fprintf(stderr, "screenshot %s: %s\n", shot.string().c_str(), error.c_str());
      return Runner::EXIT_USAGE;
    }
  }
  Session session(identity, options, std::move(script), prepare);
  return session.Execute(build, report);
}

int RunGame(const GameIdentity& identity, int argc, char** argv, const BuildScene& build,
            const PrepareFirstFrame& prepare) {
#ifdef __GLIBC__
  // Pictures are megabytes each and short-lived (decoded, scaled, dropped). glibc would keep a
  // freed one in its heap and raise its mmap threshold to that size; a fixed threshold hands
  // every large block back to the system when it is freed.
  mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
  const ParsedOptions parsed = ParseOptions(argc, argv);
  const std::string program = argc > 0 ? fs::path(argv[0]).filename().string() : identity.programName;
  if (parsed.help) {
    std::fputs(Usage(program).c_str(), stdout);
    return Runner::EXIT_OK;
  }
  if (!parsed.options) {
    std::fprintf(stderr, "%s: %s\n%s", program.c_str(), parsed.error.c_str(), Usage(program).c_str());
    return Runner::EXIT_USAGE;
  }
  try {
    return Run(identity, *parsed.options, build, nullptr, prepare);
  } catch (const std::exception& e) {
    Log::Error(std::string("Runner: stopped by an error: ") + e.what());
    return Runner::EXIT_FAILED;
  }
}

}  // namespace engine
