#include "kit/config/default_config.h"

namespace kit {
void DefaultConfig::Init() {}
void DefaultConfig::InitFromText(std::string_view) {}
std::string DefaultConfig::GetValue(std::string_view) { return {}; }
}  // namespace kit
