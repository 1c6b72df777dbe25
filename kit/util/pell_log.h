#pragma once
// The kit's levelled log over the engine log. Each line reads
// "yyyy-MM-dd HH:mm:ss " + tag + " " + message in local time; a bit mask of allowed levels
// filters it. Registered secrets (app keys, tokens) are masked in every line.
#include <string>
#include <string_view>

namespace kit {

class PellLog {
 public:
  // levels, combined by OR
  static constexpr int Enable_None = 0;
  static constexpr int Enable_Debug = 1;
  static constexpr int Enable_Info = 2;
  static constexpr int Enable_Warning = 4;
  static constexpr int Enable_Error = 8;
  static constexpr int INITIAL_MASK = Enable_Debug | Enable_Info | Enable_Warning | Enable_Error;

  static constexpr std::string_view defaultTag = "[Pell]";
  static constexpr std::string_view integrationTag = "[Pell.Integration]";
  static constexpr std::string_view SECRET_MASK = "***";

  // lines
  static void Debug(std::string_view message);
  static void Debug(std::string_view tag, std::string_view message);
  static void Info(std::string_view message);
  static void Info(std::string_view tag, std::string_view message);
  static void Warning(std::string_view message);
  static void Warning(std::string_view tag, std::string_view message);
  static void Error(std::string_view message);
  static void Error(std::string_view tag, std::string_view message);
  static void IntegrationLog(std::string_view message);

  // mask
  static bool IsAllow(int level);
  // Replaces the mask, turns the whole engine log on or off with it, then writes the four
  // "IsAllow ..." confirmation lines untagged.
  static void SetLogType(int mask);
  static int logMask();

  // secrets: any registered text is replaced by SECRET_MASK wherever it appears in a line
  static void AddSecret(std::string_view secret);
  static void ClearSecrets();

  // Back to the state of a fresh run (mask 15, no secrets); tests.
  static void Reset();

  // The finished line, before filtering (exposed for tests of the format).
  static std::string FormatLine(std::string_view tag, std::string_view message);

 private:
  enum class Channel { Plain, Warning, Error };
  static void Write(int level, Channel channel, std::string_view tag, std::string_view message);
};

}  // namespace kit
