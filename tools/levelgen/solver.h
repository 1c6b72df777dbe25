#pragma once
// The level generator's solver: a short greedy best-first search, then a beam search, both
// ordered by an estimate of how far a position is from a win (face-down cards, broken runs,
// empty columns, stock left, suits carried off), with repeated positions dropped by hash and
// a budget of positions.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/spider_model.h"

namespace levelgen {

// Weights of the distance estimate; lower is nearer a win.
struct Weights {
  int faceDown;  // a face-down card
  int broken;    // a card that does not lie on one rank higher
  int offSuit;   // a card on one rank higher of another suit
  int empty;     // an empty column (a bonus)
  int stock;     // a deal still in the stock
  int suit;      // a suit not yet carried off
};

// The greedy search plunges: the stock weighs enough that it sorts what it can before dealing.
inline constexpr Weights GREEDY_WEIGHTS{12, 6, 3, 5, 40, 60};
// Positions of one depth compete in the beam: empty columns and suit order weigh more there.
inline constexpr Weights BEAM_WEIGHTS{12, 6, 5, 15, 10, 60};

// A short greedy best-first search first; when it fails, a beam search.
struct SolverOptions {
  int greedyNodes = 60000;  // positions the greedy search may keep
  int beamWidth = 300;      // new positions kept per depth; 0 leaves the greedy search alone
  int maxNodes = 150000;    // positions the beam (or a lone greedy search) may keep
  Weights greedyWeights = GREEDY_WEIGHTS;
  Weights weights = BEAM_WEIGHTS;  // the beam's
  bool sequenceMoves = true;  // move ordered runs of mixed suits through empty columns as one step
};

struct SolveResult {
  bool solved = false;
  std::vector<std::string> moves;  // the winning line, as move texts
  int nodes = 0;                   // positions kept
  int expanded = 0;                // positions whose moves were tried
  int emptyColumnMoves = 0;        // winning moves that land on an empty column
};

// Four-suit deals almost never fall to the greedy search, so it gets only a short try there.
inline constexpr int GREEDY_NODES_4_SUITS = 5000;
SolverOptions OptionsForSuits(int suits);

SolveResult Solve(const Game& game, const SolverOptions& options = {});

// A seeded, reproducible deal: a permutation of 0..103 in deal order.
std::vector<int> MakeDeal(std::uint64_t seed);

}  // namespace levelgen
