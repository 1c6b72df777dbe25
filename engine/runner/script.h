#pragma once
// Timed input for runs without a player, one event a line, game-time seconds first:
//   0.5 press X Y      0.6 move X Y      0.7 release X Y
//   1.0 tap X Y        (press, and release on the next frame)
//   2.0 key escape     (the back key; "key f5" turns the device)
//   3.0 rotate landscape   (or portrait)
//   4.0 screenshot FILE
// Coordinates are window pixels from the top left. '#' starts a comment; blank lines are
// skipped. Events run in time order (lines with the same time in file order).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/screen/screen.h"

namespace engine {

struct ScriptEvent {
  enum class Kind { Press, Move, Release, Tap, Key, Rotate, Screenshot };
  enum class KeyName { Back, TurnDevice };

  double time = 0;
  Kind kind = Kind::Press;
  Vec2 position;
  KeyName key = KeyName::Back;
  DeviceOrientation orientation = DeviceOrientation::Portrait;
  std::filesystem::path file;
  int line = 0;
};

struct Script {
  std::vector<ScriptEvent> events;  // in time order
  double EndTime() const { return events.empty() ? 0.0 : events.back().time; }
};

// nullopt with `error` = "<name>:<line>: <what is wrong>" for the first bad line.
std::optional<Script> ParseScript(std::string_view text, const std::string& name, std::string* error);
std::optional<Script> LoadScript(const std::filesystem::path& file, std::string* error);

}  // namespace engine
