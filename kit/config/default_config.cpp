/*
 * Fills an ordered map from the defaults text and answers group reads from it; without the
 * resource isReady_ stays false and reads give an empty string.
 */
#include "kit/config/default_config.h"

#include "kit/config/config_log.h"
#include "kit/config/defaults_text.h"
#include "kit/util/debug_lines.h"
#include "kit/util/pell_log.h"

namespace kit {

void DefaultConfig::Init() {
  if (auto text = DefaultsText::Load()) InitFromText(*text);
}

void DefaultConfig::InitFromText(std::string_view text) {
  for (const DefaultsLine& line : DefaultsText::Parse(text)) {
    if (!line.usable) {
      PellLog::Warning("default line : " + std::to_string(line.index) + " is empty!");
      continue;
    }
    // Empty values are stored too, so "a,,1" followed by "a,," leaves "a" empty.
    values_.Set(line.key, line.value);  // a later line wins, in the place of the first
    PellLog::Debug("DefaultConfig init key: " + line.key + ", val: " + LoggedConfigValue(line.key, line.value));
  }
  // Set even if no line was usable: a text with only a header makes a ready provider without
  // values.
  isReady_ = true;
}

std::string DefaultConfig::GetValue(std::string_view key) {
  const std::string* found = isReady_ ? values_.Find(key) : nullptr;
  std::string value = found ? *found : std::string();
  if (DebugLinesOn())
    PellLog::Debug("DefaultConfig StringValue key: " + std::string(key) + ", value: " + LoggedConfigValue(key, value));
  return value;
}

}  // namespace kit
