#pragma once
// How hard a solved deal is for a player, as one integer: the higher, the harder.
#include "tools/levelgen/solver.h"

namespace levelgen {

// Points per doubling of the positions the solver had to try: a deal the greedy search wins
// at once is one a player also sees through; one that needed the wide search is not.
inline constexpr double RATE_PER_EFFORT_DOUBLING = 10.0;
// Points per winning move onto an empty column: the deal makes the player plan with them.
inline constexpr int RATE_PER_EMPTY_COLUMN_MOVE = 2;
// One point per this many moves of the winning line.
inline constexpr int RATE_STEPS_PER_POINT = 10;

int DifficultyRate(const SolveResult& solved);

}  // namespace levelgen
