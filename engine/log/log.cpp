/*
 * Passes each line to the live captures, then standard error, then the open file, all under one
 * mutex. That mutex also guards the switches, the file and the capture list, so lines from several
 * threads do not mix and a sink is not swapped halfway through a line.
 */
#include "engine/log/log.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>

#include "engine/prefs/stored_file.h"

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  bool enabled = true;
  bool toStderr = true;
  std::unique_ptr<AppendFile> file;
  bool fileFailed = false;  // told once on standard error, not at every line
  // Not owned: a capture adds itself when made and takes itself out when destroyed, both under the
  // mutex, so Write finds only living ones.
  std::vector<Log::Capture*> captures;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "I ";
    case LogLevel::Warning: return "W ";
    case LogLevel::Error: return "E ";
  }
  return "";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.enabled) return;
  for (Capture* c : s.captures) c->lines_.push_back({level, std::string(text)});
  // A string_view need not end in a zero, so its length is passed as the precision.
  if (s.toStderr) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
  if (s.file) {
    std::string line = Prefix(level);
    line.append(text);
    line += '\n';
    std::string error;
    if (!s.file->Append(line, error) && !s.fileFailed) {
      s.fileFailed = true;
      // Printed directly, since Write would lock the mutex this thread already holds.
      std::fprintf(stderr, "E log file: %s\n", error.c_str());
    }
  }
}

void Log::SetEnabled(bool on) {
  std::lock_guard lock(State().mutex);
  State().enabled = on;
}

bool Log::IsEnabled() {
  std::lock_guard lock(State().mutex);
  return State().enabled;
}

void Log::SetStderr(bool on) {
  std::lock_guard lock(State().mutex);
  State().toStderr = on;
}

bool Log::OpenFile(const std::string& path, uintmax_t keepBytes, std::string* error) {
  auto file = std::make_unique<AppendFile>(path, path + PREVIOUS_SUFFIX, keepBytes);
  std::string why;
  // Opened before taking the mutex, so other threads can go on logging meanwhile.
  const bool opened = file->Open(why);
  if (error) *error = why;
  std::lock_guard lock(State().mutex);
  State().fileFailed = false;
  // A file that reports a problem but is open all the same is still used; its message reaches the
  // caller through error even though the result is true.
  if (opened || file->IsOpen()) {
    State().file = std::move(file);
  } else {
    // A failed open also ends the file used until now.
    State().file.reset();
  }
  return State().file != nullptr;
}

void Log::CloseFile() {
  std::lock_guard lock(State().mutex);
  State().file.reset();
}

Log::Capture::Capture() {
  std::lock_guard lock(State().mutex);
  State().captures.push_back(this);
}

Log::Capture::~Capture() {
  std::lock_guard lock(State().mutex);
  auto& v = State().captures;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

bool Log::Capture::Contains(std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

}  // namespace engine
