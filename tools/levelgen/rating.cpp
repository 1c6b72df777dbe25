/*
 * Adds a logarithmic measure of search effort to plain counts: 1023 expansions, 4 empty-column
 * moves and 95 moves give 100 + 8 + 9 = 117.
 */
#include "tools/levelgen/rating.h"

#include <cmath>

namespace levelgen {

int DifficultyRate(const SolveResult& solved) {
  const double effort = RATE_PER_EFFORT_DOUBLING * std::log2(1.0 + solved.expanded);
  return static_cast<int>(std::lround(effort)) + RATE_PER_EMPTY_COLUMN_MOVE * solved.emptyColumnMoves +
         static_cast<int>(solved.moves.size()) / RATE_STEPS_PER_POINT;
}

}  // namespace levelgen
