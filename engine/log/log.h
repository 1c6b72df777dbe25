#pragma once
// The engine's log: info, warning and error channels to standard error and, once a data
// folder is known, to a log file there. A global switch silences it; tests capture it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  // channels
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // switches and sinks
  static void SetEnabled(bool on);
  static bool IsEnabled();
  static void SetStderr(bool on);            // tests turn the terminal copy off
  static bool OpenFile(const std::string& path);  // appends; false when it cannot be opened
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

}  // namespace engine
