#pragma once
// The engine's log: info, warning and error channels to standard error and, once a data
// folder is known, to a log file there, kept below a size by moving a full file to "<name>.1".
// A global switch silences it; tests capture it.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static constexpr uintmax_t DEFAULT_KEEP_BYTES = uintmax_t(1) << 20;
  static constexpr const char* PREVIOUS_SUFFIX = ".1";

  // channels
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Runs fn; an exception from it becomes the error line "exception in <what>: <reason>" and
  // false, so one failing callback does not stop the rest of the frame. `what` is a text or a
  // function making one (made only on failure, for names that cost something to build).
  template <class What, class F>
  static bool Guarded(What&& what, F&& fn);

  // switches and sinks
  static void SetEnabled(bool on);
  static bool IsEnabled();
  static void SetStderr(bool on);            // tests turn the terminal copy off
  // Appends to a regular file (never a link or a pipe); false when it cannot be opened.
  static bool OpenFile(const std::string& path, uintmax_t keepBytes = DEFAULT_KEEP_BYTES,
                       std::string* error = nullptr);
  static void CloseFile();

  // Capture: every line written while a capture is alive is kept, even when disabled
  // lines are dropped (a disabled log captures nothing, so tests can check the switch).
  class Capture {
   public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

   private:
    friend class Log;
    std::vector<LogLine> lines_;
  };
};

template <class What, class F>
bool Log::Guarded(What&& what, F&& fn) {
  auto describe = [&what]() -> std::string {
    if constexpr (std::is_invocable_v<What&>) {
      return what();
    } else {
      return std::string(what);
    }
  };
  try {
    std::forward<F>(fn)();
    return true;
  } catch (const std::exception& e) {
    Error("exception in " + describe() + ": " + e.what());
  } catch (...) {
    Error("exception in " + describe());
  }
  return false;
}

}  // namespace engine
