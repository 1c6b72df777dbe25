#include "kit/util/pell_log.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "engine/core/singletons.h"
#include "engine/core/wall_clock.h"
#include "engine/log/log.h"
#include "kit/util/bool_text.h"

namespace kit {

[[maybe_unused]] const bool joined = engine::Singletons::JoinForRun(&PellLog::Reset);

namespace {

std::atomic<int>& Mask() {
  static std::atomic<int> mask{PellLog::INITIAL_MASK};
  return mask;
}

struct Secrets {
  std::mutex mutex;
  std::vector<std::string> texts;
};

Secrets& SecretList() {
  static Secrets secrets;
  return secrets;
}

std::string Redact(std::string line) {
  Secrets& s = SecretList();
  std::lock_guard lock(s.mutex);
  for (const std::string& secret : s.texts) {
    for (size_t at = line.find(secret); at != std::string::npos; at = line.find(secret, at)) {
      line.replace(at, secret.size(), PellLog::SECRET_MASK);
      at += PellLog::SECRET_MASK.size();
    }
  }
  return line;
}

}  // namespace

std::string PellLog::FormatLine(std::string_view tag, std::string_view message) {
  const engine::LocalDateTime t = engine::WallClock::Now();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} {} {}", t.year, t.month, t.day, t.hour,
                     t.minute, t.second, tag, message);
}

void PellLog::Write(int level, Channel channel, std::string_view tag, std::string_view message) {
  // Level first: a filtered call must not pay for the clock, the format or the redaction.
  if (!IsAllow(level)) return;
  const std::string line = Redact(FormatLine(tag, message));
  switch (channel) {
    case Channel::Plain: engine::Log::Info(line); break;
    case Channel::Warning: engine::Log::Warning(line); break;
    case Channel::Error: engine::Log::Error(line); break;
  }
}

void PellLog::Debug(std::string_view message) { Debug(defaultTag, message); }
void PellLog::Debug(std::string_view tag, std::string_view message) {
  Write(Enable_Debug, Channel::Plain, tag, message);
}
void PellLog::Info(std::string_view message) { Info(defaultTag, message); }
void PellLog::Info(std::string_view tag, std::string_view message) {
  Write(Enable_Info, Channel::Plain, tag, message);
}
void PellLog::Warning(std::string_view message) { Warning(defaultTag, message); }
void PellLog::Warning(std::string_view tag, std::string_view message) {
  Write(Enable_Warning, Channel::Warning, tag, message);
}
void PellLog::Error(std::string_view message) { Error(defaultTag, message); }
void PellLog::Error(std::string_view tag, std::string_view message) {
  Write(Enable_Error, Channel::Error, tag, message);
}
void PellLog::IntegrationLog(std::string_view message) { Info(integrationTag, message); }

bool PellLog::IsAllow(int level) { return (level & ~Mask().load()) == 0; }

int PellLog::logMask() { return Mask().load(); }

void PellLog::SetLogType(int mask) {
  Mask().store(mask);
  engine::Log::SetEnabled(mask != Enable_None);
  engine::Log::Info(std::string("IsAllow Enable_Debug") + BoolText(IsAllow(Enable_Debug)));
  engine::Log::Info(std::string("IsAllow Enable_Info") + BoolText(IsAllow(Enable_Info)));
  engine::Log::Info(std::string("IsAllow Enable_Warning") + BoolText(IsAllow(Enable_Warning)));
  engine::Log::Info(std::string("IsAllow Enable_Error") + BoolText(IsAllow(Enable_Error)));
}

void PellLog::AddSecret(std::string_view secret) {
  if (secret.empty()) return;
  Secrets& s = SecretList();
  std::lock_guard lock(s.mutex);
  // once each: a text registered again must not slow every later line
  if (std::find(s.texts.begin(), s.texts.end(), secret) != s.texts.end()) return;
  s.texts.emplace_back(secret);
}

void PellLog::ClearSecrets() {
  Secrets& s = SecretList();
  std::lock_guard lock(s.mutex);
  s.texts.clear();
}

void PellLog::Reset() {
  Mask().store(INITIAL_MASK);
  engine::Log::SetEnabled(true);
  ClearSecrets();
}

}  // namespace kit
