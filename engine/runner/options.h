#pragma once
// The program's command line:
//   --headless          no window: draw off-screen, record sounds, step time at a fixed rate
//   --data-dir DIR      stored settings and the log (default: DefaultDataDir of the game)
//   --assets DIR        the assets root (default: the build's assets folder)
//   --size WxH          window or picture size in pixels
//   --seconds S         run this much game time, then go to the background and quit
//   --script FILE       timed input (see script.h)
//   --screenshot FILE   a PNG of the last frame
//   --seed N            seed of the shared random source
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The longest --seconds: past it a 60 Hz step no longer moves a double clock reliably, and a
// run of more than eleven days is a typo.
inline constexpr double MAX_SECONDS = 1e6;

struct RunOptions {
  bool headless = false;
  std::filesystem::path dataDir;    // empty: DefaultDataDir(the game's folder name)
  std::filesystem::path assetsDir;  // empty: the build's assets folder
  int width = 0;                    // 0: the platform's choice
  int height = 0;
  double seconds = -1;              // < 0: until the window closes (headless: the script's end)
  std::filesystem::path script;
  std::filesystem::path screenshot;
  std::optional<uint64_t> seed;     // none: a fresh seed each run
};

struct ParsedOptions {
  std::optional<RunOptions> options;  // none: see error (or help was asked for)
  std::string error;
  bool help = false;
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
ParsedOptions ParseOptions(int argc, const char* const* argv);
std::string Usage(const std::string& program);

}  // namespace engine
