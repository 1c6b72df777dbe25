#include "tools/levelgen/solver.h"

#include <algorithm>
#include <memory>
#include <queue>
#include <random>

namespace levelgen {
namespace {

// The estimate is a sum over columns plus the stock and the suits, so a move that touches two
// columns only needs those two recounted.
int ColumnCost(const Position& p, int col, const Weights& w) {
  const int n = p.len[col];
  if (n == 0) return -w.empty;
  const CardCode* c = p.Column(col);
  int cost = w.faceDown * p.down[col];
  for (int i = p.down[col]; i + 1 < n; ++i) {
    if (Rank(c[i]) != Rank(c[i + 1]) + 1) {
      cost += w.broken;
    } else if (Suit(c[i]) != Suit(c[i + 1])) {
      cost += w.offSuit;
    }
  }
  return cost;
}

int TableCost(const Position& p, const Weights& w) {
  return w.stock * p.stockLeft + w.suit * (FOUNDATION_COUNT - p.completed);
}

int Estimate(const Position& p, const Weights& w) {
  int cost = TableCost(p, w);
  for (int col = 0; col < TABLEAU_COUNT; ++col) cost += ColumnCost(p, col, w);
  return cost;
}

// One edge of the search: a single move, or (runs > 1) an ordered sequence of that many
// same-suit runs moved together by parking the upper runs in empty columns.
struct Step {
  Move move;
  std::uint8_t runs = 1;
};

// The atomic moves of a step, read off the position before it.
void Expand(const Position& p, const Step& step, std::vector<Move>& out) {
  out.clear();
  const Move& m = step.move;
  if (step.runs <= 1) {
    out.push_back(m);
    return;
  }
  // Run starts from the top down: starts[0] is the top run, starts[runs-1] == m.index.
  std::array<int, TABLEAU_COUNT + 1> starts;
  int top = p.len[m.from];
  for (int r = 0; r < step.runs; ++r) {
    const CardCode* c = p.Column(m.from);
    int t = top - 1;
    while (t > p.down[m.from] && Suit(c[t - 1]) == Suit(c[t]) && Rank(c[t - 1]) == Rank(c[t]) + 1) --t;
    starts[r] = t;
    top = t;
  }
  std::array<int, TABLEAU_COUNT> parks;
  int parked = 0;
  for (int c = 0; c < TABLEAU_COUNT && parked < step.runs - 1; ++c) {
    if (c != m.to && c != m.from && p.len[c] == 0) parks[parked++] = c;
  }
  for (int r = 0; r < step.runs - 1; ++r) {
    out.push_back(Move{Move::Type::Tableau, m.from, static_cast<std::uint8_t>(starts[r]),
                       static_cast<std::uint8_t>(parks[r])});
  }
  out.push_back(Move{Move::Type::Tableau, m.from, static_cast<std::uint8_t>(starts[step.runs - 1]), m.to});
  for (int r = step.runs - 2; r >= 0; --r) {
    out.push_back(Move{Move::Type::Tableau, static_cast<std::uint8_t>(parks[r]), 0, m.to});
  }
}

// Steps worth trying: whole top runs (or several ordered runs through empty columns), never a
// whole column into an empty one, never a run that already lies on one rank higher over to
// another such card of a different suit, and only the first empty column of several.
void CandidateSteps(const Game& game, const Position& p, bool sequences, std::vector<Step>& out) {
  out.clear();
  int firstEmpty = -1, empties = 0;
  for (int c = 0; c < TABLEAU_COUNT; ++c) {
    if (p.len[c] == 0) {
      if (firstEmpty < 0) firstEmpty = c;
      ++empties;
    }
  }
  std::array<int, TABLEAU_COUNT> starts;
  int s = 0;
  for (int c = 0; c < TABLEAU_COUNT; ++c) {
    starts[c] = s;
    s += p.len[c];
  }
  for (int a = 0; a < TABLEAU_COUNT; ++a) {
    const int n = p.len[a];
    if (n == 0) continue;
    const CardCode* col = p.cards.data() + starts[a];
    int rs = n;
    for (int runs = 1;; ++runs) {
      // the next run down, when it continues the ranks
      int t = rs - 1;
      if (runs > 1 && (t < p.down[a] || Rank(col[t]) != Rank(col[rs]) + 1)) break;
      while (t > p.down[a] && Suit(col[t - 1]) == Suit(col[t]) && Rank(col[t - 1]) == Rank(col[t]) + 1) --t;
      rs = t;
      if (runs > 1 && !sequences) break;
      const CardCode card = col[rs];
      const bool onRank = rs > p.down[a] && Rank(col[rs - 1]) == Rank(card) + 1;
      for (int c = 0; c < TABLEAU_COUNT; ++c) {
        if (c == a) continue;
        if (p.len[c] == 0) {
          if (c != firstEmpty || rs == 0 || empties - 1 < runs - 1) continue;
        } else {
          if (empties < runs - 1) continue;
          const CardCode top = p.cards[starts[c] + p.len[c] - 1];
          if (Rank(top) != Rank(card) + 1) continue;
          if (onRank && Suit(top) != Suit(card)) continue;
        }
        out.push_back(Step{Move{Move::Type::Tableau, static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(rs),
                                static_cast<std::uint8_t>(c)},
                           static_cast<std::uint8_t>(runs)});
      }
      if (rs <= p.down[a] || runs > empties) break;
    }
  }
  if (game.IsLegal(p, Move{Move::Type::Deal})) out.push_back(Step{Move{Move::Type::Deal}, 1});
}

// Open-addressing set of position hashes, grown by doubling.
class HashSet {
 public:
  HashSet() : slots_(INITIAL_SLOTS, 0), mask_(INITIAL_SLOTS - 1) {}
  bool Contains(std::uint64_t h) const {
    if (h == 0) h = 1;
    for (size_t i = h & mask_;; i = (i + 1) & mask_) {
      if (slots_[i] == h) return true;
      if (slots_[i] == 0) return false;
    }
  }
  // False when the hash was already there.
  bool Insert(std::uint64_t h) {
    if (h == 0) h = 1;  // 0 marks a free slot
    if (2 * (count_ + 1) > slots_.size()) Grow();
    return Place(h);
  }

 private:
  static constexpr size_t INITIAL_SLOTS = size_t{1} << 12;

  bool Place(std::uint64_t h) {
    for (size_t i = h & mask_;; i = (i + 1) & mask_) {
      if (slots_[i] == h) return false;
      if (slots_[i] == 0) {
        slots_[i] = h;
        ++count_;
        return true;
      }
    }
  }
  void Grow() {
    std::vector<std::uint64_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    count_ = 0;
    for (std::uint64_t h : old) {
      if (h != 0) Place(h);
    }
  }

  std::vector<std::uint64_t> slots_;
  size_t mask_;
  size_t count_ = 0;
};

struct Node {
  Position pos;
  std::int32_t parent;
  Step step;
};

}  // namespace

namespace {

// Greedy best-first: always expands the kept position with the lowest estimate.
std::int32_t BestFirst(const Game& game, const SolverOptions& options, std::vector<Node>& nodes,
                       SolveResult& result) {
  HashSet seen;
  // Lowest estimate first; among equals the newest, which keeps the search going deep.
  using Entry = std::pair<int, std::int32_t>;
  auto worse = [](const Entry& x, const Entry& y) {
    return x.first != y.first ? x.first > y.first : x.second < y.second;
  };
  std::priority_queue<Entry, std::vector<Entry>, decltype(worse)> open(worse);
  const Weights& w = options.weights;
  seen.Insert(nodes[0].pos.Hash());
  open.push({Estimate(nodes[0].pos, w), 0});
  std::vector<Step> steps;
  std::vector<Move> moves;
  while (!open.empty()) {
    const std::int32_t index = open.top().second;
    open.pop();
    ++result.expanded;
    CandidateSteps(game, nodes[index].pos, options.sequenceMoves, steps);
    for (const Step& step : steps) {
      if (static_cast<int>(nodes.size()) >= options.maxNodes) return -1;
      Position next = nodes[index].pos;
      Expand(next, step, moves);
      for (const Move& m : moves) game.Apply(next, m);
      if (!seen.Insert(next.Hash())) continue;
      nodes.push_back(Node{next, index, step});
      const std::int32_t child = static_cast<std::int32_t>(nodes.size() - 1);
      if (next.IsWon()) return child;
      open.push({Estimate(next, w), child});
    }
  }
  return -1;
}

// Beam: keeps the best beamWidth new positions of each depth. Positions once kept are never
// kept again; a layer's children are told apart by a set of their own, which stays small.
std::int32_t Beam(const Game& game, const SolverOptions& options, std::vector<Node>& nodes,
                  SolveResult& result) {
  struct Child {
    int estimate;
    std::uint64_t hash;
    Node node;
  };
  HashSet kept;
  const Weights& w = options.weights;
  kept.Insert(nodes[0].pos.Hash());
  std::vector<std::int32_t> layer = {0};
  std::vector<Child> children;
  std::vector<Step> steps;
  std::vector<Move> moves;
  while (!layer.empty() && static_cast<int>(nodes.size()) < options.maxNodes) {
    children.clear();
    HashSet fresh;
    for (std::int32_t index : layer) {
      ++result.expanded;
      std::array<int, TABLEAU_COUNT> costs;
      int columnsCost = 0;
      for (int col = 0; col < TABLEAU_COUNT; ++col) {
        costs[col] = ColumnCost(nodes[index].pos, col, w);
        columnsCost += costs[col];
      }
      CandidateSteps(game, nodes[index].pos, options.sequenceMoves, steps);
      for (const Step& step : steps) {
        Position next = nodes[index].pos;
        Expand(next, step, moves);
        for (const Move& m : moves) game.Apply(next, m);
        const std::uint64_t h = next.Hash();
        if (kept.Contains(h) || !fresh.Insert(h)) continue;
        if (next.IsWon()) {
          nodes.push_back(Node{next, index, step});
          return static_cast<std::int32_t>(nodes.size() - 1);
        }
        const Move& m = step.move;
        const int estimate = m.type == Move::Type::Deal
                                 ? Estimate(next, w)
                                 : columnsCost - costs[m.from] - costs[m.to] + ColumnCost(next, m.from, w) +
                                       ColumnCost(next, m.to, w) + TableCost(next, w);
        children.push_back(Child{estimate, h, Node{next, index, step}});
      }
    }
    const size_t keep = std::min(children.size(), static_cast<size_t>(options.beamWidth));
    std::nth_element(children.begin(), children.begin() + keep, children.end(),
                     [](const Child& x, const Child& y) { return x.estimate < y.estimate; });
    layer.clear();
    for (size_t i = 0; i < keep; ++i) {
      kept.Insert(children[i].hash);
      nodes.push_back(children[i].node);
      layer.push_back(static_cast<std::int32_t>(nodes.size() - 1));
    }
  }
  return -1;
}

}  // namespace

SolverOptions OptionsForSuits(int suits) {
  SolverOptions o;
  if (suits == 4) o.greedyNodes = GREEDY_NODES_4_SUITS;
  return o;
}

SolveResult Solve(const Game& game, const SolverOptions& options) {
  SolveResult result;
  std::vector<Node> nodes;
  nodes.push_back(Node{game.Start(), -1, Step{}});
  // A short greedy search settles the easy deals at once; the beam takes the rest.
  SolverOptions greedy = options;
  greedy.maxNodes = options.beamWidth > 0 ? options.greedyNodes : options.maxNodes;
  greedy.weights = options.greedyWeights;
  std::int32_t won = BestFirst(game, greedy, nodes, result);
  if (won < 0 && options.beamWidth > 0) {
    nodes.resize(1);
    won = Beam(game, options, nodes, result);
  }
  result.nodes = static_cast<int>(nodes.size());
  if (won < 0) return result;
  std::vector<Move> moves;

  std::vector<std::int32_t> path;
  for (std::int32_t i = won; i > 0; i = nodes[i].parent) path.push_back(i);
  std::reverse(path.begin(), path.end());
  Position p = game.Start();
  for (std::int32_t i : path) {
    Expand(p, nodes[i].step, moves);
    for (const Move& m : moves) {
      if (m.type == Move::Type::Tableau && p.len[m.to] == 0) ++result.emptyColumnMoves;
      result.moves.push_back(Game::Text(p, m));
      game.Apply(p, m);
    }
  }
  result.solved = true;
  return result;
}

std::vector<int> MakeDeal(std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  std::vector<int> ids(CARD_COUNT);
  for (int i = 0; i < CARD_COUNT; ++i) ids[i] = i;
  // Fisher-Yates with an unbiased draw of our own, so a seed gives the same deal everywhere.
  for (int i = CARD_COUNT - 1; i > 0; --i) {
    const std::uint64_t bound = static_cast<std::uint64_t>(i) + 1;
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t r;
    do {
      r = rng();
    } while (r >= limit);
    std::swap(ids[i], ids[static_cast<size_t>(r % bound)]);
  }
  return ids;
}

}  // namespace levelgen
