#pragma once
// Hot paths (every event, every option-group read) build their debug line only when the mask
// lets debug lines through: a masked line would be dropped anyway, after costing its text.
#include "kit/util/pell_log.h"

namespace kit {

inline bool DebugLinesOn() { return PellLog::IsAllow(PellLog::Enable_Debug); }

}  // namespace kit
