#pragma once
// The course of a game and its kind; both are stored as integers in the saved game.
#include <string_view>

namespace core {

enum class GameState : int { UnStart = 0, Started = 1, Playing = 2, Complete = 3 };

enum class GameType : int { Normal = 0, Daily = 1 };

constexpr std::string_view GameTypeName(GameType t) { return t == GameType::Daily ? "Daily" : "Normal"; }

}  // namespace core
