#pragma once
// How log lines print a flag, the same in every layer.

namespace engine {

constexpr const char* BoolText(bool b) { return b ? "True" : "False"; }

}  // namespace engine
