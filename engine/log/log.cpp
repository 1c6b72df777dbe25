#include "engine/log/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  bool enabled = true;
  bool toStderr = true;
  std::FILE* file = nullptr;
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
  if (s.toStderr) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
  if (s.file) {
    std::fprintf(s.file, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
    std::fflush(s.file);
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

bool Log::OpenFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "a");
  std::lock_guard lock(State().mutex);
  if (State().file) std::fclose(State().file);
  State().file = f;
  return f != nullptr;
}

void Log::CloseFile() {
  std::lock_guard lock(State().mutex);
  if (State().file) std::fclose(State().file);
  State().file = nullptr;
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
