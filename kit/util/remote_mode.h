#pragma once
// Where the kit's configuration comes from.
#include <string_view>

namespace kit {

enum class RemoteMode { Undefine = 0, Local = 1, Engine = 2, Cloud = 3 };

// "Undefine", "Local", "Engine" or "Cloud"; the number for any other value.
std::string_view RemoteModeName(RemoteMode mode);

}  // namespace kit
