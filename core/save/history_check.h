#pragma once
// A restored move history is believed only when it fits the restored table: undoing all of it,
// as undo would, must lead back to the deal the snapshot names, each record's cards standing on
// top of the stacks it moves them from and each flip taking back a face-up card. Ranges alone
// do not make a history true; one that fits nothing would build an impossible table on undo.
#include <optional>
#include <string>

#include "core/save/game_save_data.h"

namespace core {

// Nothing when the history fits; otherwise why not.
std::optional<std::string> CheckHistory(const GameSaveData& saved);

}  // namespace core
