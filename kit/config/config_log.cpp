/*
 * Masks secret values for log lines; masking through LoggedConfigValue also registers them, so
 * later lines depend on that side effect.
 */
#include "kit/config/config_log.h"

#include "kit/config/ad_config.h"
#include "kit/util/pell_log.h"

namespace kit {
namespace {
// Shorter values (switches, priorities) would mask every such digit in every line.
constexpr size_t MIN_SECRET_LENGTH = 6;
}  // namespace

std::string LoggedConfigValue(std::string_view key, std::string_view value) {
  if (!AdConfig::IsSecretGroup(key)) return std::string(value);
  RegisterConfigSecrets(key, value);
  return std::string(PellLog::SECRET_MASK);
}

std::string LoggedId(std::string_view id) { return id.empty() ? std::string() : std::string(PellLog::SECRET_MASK); }

void RegisterConfigSecrets(std::string_view group, std::string_view optionText) {
  if (!AdConfig::IsSecretGroup(group)) return;
  // Items are registered singly: "a=12345;b=123456" adds only 123456, and text without "=" adds
  // nothing.
  for (const auto& [k, v] : AdConfig::ParserParams2Dict(optionText))
    if (v.size() >= MIN_SECRET_LENGTH) PellLog::AddSecret(v);
}

}  // namespace kit
