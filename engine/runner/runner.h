#pragma once
// The program around the game: reads the command line (options.h), opens the window or the
// headless surface, wires the data folder into the stored settings and the log, the assets
// root into the resources and the seed into the shared random source, makes the scene with
// its event system and renderer, lets the game build itself, and runs frames until the
// window closes, the game quits or the given game time is over (pausing first, then saving
// the stored settings). A game's main is one line:
//
//   int main(int argc, char** argv) {
//     return engine::RunGame(IDENTITY, argc, argv, [](engine::Scene& scene) { /* build the game */ });
//   }
//
// Headless runs step a fixed 60 frames a game second and play the script, so a run gives the
// same result every time; they draw the first frame (for the start-up time in the log) and
// the screenshots. The window draws only when something changed and sleeps while nothing
// is due.
#include <cstdint>
#include <functional>

#include "engine/runner/game_identity.h"
#include "engine/runner/options.h"

namespace engine {

class Scene;

using BuildScene = std::function<void(Scene&)>;
// Called once the data and assets folders are known, before the window opens: the game names
// the pictures its first frame shows (Resources::Prewarm), which are then read while the
// window opens.
using PrepareFirstFrame = std::function<void()>;

struct RunReport {
  uint64_t frames = 0;
  double gameSeconds = 0;
  int screenshots = 0;  // written
  uint64_t renders = 0;
  double firstFrameMs = 0;  // from process start to the first drawn frame
  double runToFirstFrameMs = 0;  // from the start of Run to the first drawn frame
};

class Runner {
 public:
  static constexpr int HEADLESS_FRAME_RATE = 60;
  // A log that would grow past this size is moved to "<name>.1", at start-up and during the run.
  static constexpr uintmax_t LOG_KEEP_BYTES = 1u << 20;
  // The longest the window sleeps while nothing is due (posted work wakes it at once).
  static constexpr double MAX_IDLE_WAIT_SECONDS = 1.0;

  enum ExitCode { EXIT_OK = 0, EXIT_FAILED = 1, EXIT_USAGE = 2 };
};

// Exit code: 0, 1 when the program could not run (its data folder in use by another one, or a
// screenshot failed), 2 for a bad
// command line or script (the message goes to standard error before anything runs).
int RunGame(const GameIdentity& identity, int argc, char** argv, const BuildScene& build,
            const PrepareFirstFrame& prepare = {});
int Run(const GameIdentity& identity, const RunOptions& options, const BuildScene& build, RunReport* report = nullptr,
        const PrepareFirstFrame& prepare = {});

}  // namespace engine
