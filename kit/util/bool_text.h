#pragma once
// How the kit's log lines print a flag.

namespace kit {

constexpr const char* BoolText(bool b) { return b ? "True" : "False"; }

}  // namespace kit
