#include "kit/config/defaults_text.h"

namespace kit {
std::optional<std::string> DefaultsText::Load() { return std::nullopt; }
std::vector<DefaultsLine> DefaultsText::Parse(std::string_view) { return {}; }
}  // namespace kit
