#pragma once
// How the kit's log lines print a flag: the engine's word for it.
#include "engine/log/bool_text.h"

namespace kit {

using engine::BoolText;

}  // namespace kit
