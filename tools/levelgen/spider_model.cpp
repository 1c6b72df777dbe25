/*
 * Builds the opening position and the stock from a card permutation, then plays moves in place on
 * one packed card array. Column offsets are not stored but summed from the lengths, so code that
 * shifts cards must change lengths and bytes in a matching order. Apply checks nothing itself;
 * callers pass the move through IsLegal first, as ReplayWins does. Text and Parse both depend on
 * the stock count, so they need the position as it stands before the move.
 */
#include "tools/levelgen/spider_model.h"

#include <charconv>
#include <cstring>

namespace levelgen {

std::array<int, 4> SuitOrder(int suits) {
  switch (suits) {
    case 1: return {3, 3, 3, 3};  // eight Spades suits
    case 2: return {2, 3, 2, 3};  // Hearts and Spades
    default: return {1, 2, 3, 4};
  }
}

// Ids 52 apart give the same code. With two suits, id 60 is in quarter 0 (60 % 52 = 8), so its
// suit is 2, its rank is 60 % 13 + 1 = 9 and its code is 0x29.
CardCode CodeOf(int cardId, const std::array<int, 4>& order) {
  const int suit = order[(cardId % DECK_SIZE) / SUIT_SIZE];
  const int rank = cardId % SUIT_SIZE + 1;
  return static_cast<CardCode>(suit << 4 | rank);
}

int Position::Start(int col) const {
  int s = 0;
  for (int i = 0; i < col; ++i) s += len[i];
  return s;
}

int Position::Total() const { return Start(TABLEAU_COUNT); }

int Position::RunStart(int col) const {
  const CardCode* c = Column(col);
  // Stopping at down[col] keeps face-down cards out of the run even when they would continue it.
  int t = len[col] - 1;
  while (t > down[col] && Suit(c[t - 1]) == Suit(c[t]) && Rank(c[t - 1]) == Rank(c[t]) + 1) --t;
  return t;
}

bool Position::HasEmptyColumn() const {
  for (int i = 0; i < TABLEAU_COUNT; ++i) {
    if (len[i] == 0) return true;
  }
  return false;
}

std::uint64_t Position::Hash() const {
  // Bytes past the last card are kept zero, so whole words can be mixed.
  auto mix = [](std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xBF58476D1CE4E5B9ull;
  };
  std::uint64_t h = 0x84222325CBF29CE4ull;
  std::uint64_t word;
  for (size_t i = 0; i + 8 <= cards.size(); i += 8) {
    std::memcpy(&word, cards.data() + i, 8);
    h = mix(h, word);
  }
  // The lengths must be mixed in too, since the same packed cards can be split into columns
  // differently. The counts fill 22 bytes; the zeroed last two keep the final word well defined.
  std::array<std::uint8_t, 24> rest{};
  std::memcpy(rest.data(), len.data(), TABLEAU_COUNT);
  std::memcpy(rest.data() + TABLEAU_COUNT, down.data(), TABLEAU_COUNT);
  rest[20] = stockLeft;
  rest[21] = completed;
  for (size_t i = 0; i < rest.size(); i += 8) {
    std::memcpy(&word, rest.data() + i, 8);
    h = mix(h, word);
  }
  return h ^ (h >> 31);
}

bool Position::operator==(const Position& o) const {
  return cards == o.cards && len == o.len && down == o.down && stockLeft == o.stockLeft &&
         completed == o.completed;
}

Game::Game(const std::vector<int>& ids, int suits) : suits_(suits) {
  const std::array<int, 4> order = SuitOrder(suits);
  // The deal takes cards from the top of the deal stack, that is from the end of the order.
  std::array<std::vector<CardCode>, TABLEAU_COUNT> columns;
  // The opening deal uses 54 cards, so next falls from 103 to 49 and ids 0..49 remain for the
  // stock.
  int next = CARD_COUNT - 1;
  for (int pass = 0; pass < INITIAL_PASSES; ++pass) {
    for (int col = 0; col < TABLEAU_COUNT; ++col) columns[col].push_back(CodeOf(ids[next--], order));
  }
  for (int col = 0; col < EXTRA_CARD_COLUMNS; ++col) columns[col].push_back(CodeOf(ids[next--], order));
  // Ten each to piles 22, 21, 20, 19; pile 18 keeps the last ten. A stock deal hands the top
  // card of a pile to column 0, so the pile filled first (22) deals its last-placed card first.
  for (int pile = 0; pile < STOCK_DEALS - 1; ++pile) {
    // The first pile takes ids[40..49], with ids[40] going to column 0; the last pile below is
    // read the other way, with ids[9] going to column 0.
    const int top = next - (CARDS_PER_DEAL - 1);
    for (int col = 0; col < TABLEAU_COUNT; ++col) stock_[pile][col] = CodeOf(ids[top + col], order);
    next -= CARDS_PER_DEAL;
  }
  for (int col = 0; col < TABLEAU_COUNT; ++col) stock_[STOCK_DEALS - 1][col] = CodeOf(ids[next - col], order);

  int at = 0;
  for (int col = 0; col < TABLEAU_COUNT; ++col) {
    for (CardCode c : columns[col]) start_.cards[at++] = c;
    start_.len[col] = static_cast<std::uint8_t>(columns[col].size());
    start_.down[col] = static_cast<std::uint8_t>(columns[col].size() - 1);
  }
  start_.stockLeft = STOCK_DEALS;
}

bool Game::IsLegal(const Position& p, const Move& m) const {
  if (m.type == Move::Type::Deal) return p.stockLeft > 0 && !p.HasEmptyColumn();
  if (m.from >= TABLEAU_COUNT || m.to >= TABLEAU_COUNT || m.from == m.to) return false;
  // RunStart needs a non-empty column, so the length is tested first. An index at or above the run
  // start also means that the moved cards are face up, of one suit and in sequence.
  if (p.len[m.from] == 0 || m.index >= p.len[m.from] || m.index < p.RunStart(m.from)) return false;
  if (p.len[m.to] == 0) return true;
  return Rank(p.Top(m.to)) == Rank(p.Column(m.from)[m.index]) + 1;
}

std::vector<Move> Game::LegalMoves(const Position& p) const {
  std::vector<Move> moves;
  for (int a = 0; a < TABLEAU_COUNT; ++a) {
    if (p.len[a] == 0) continue;
    for (int b = p.RunStart(a); b < p.len[a]; ++b) {
      for (int c = 0; c < TABLEAU_COUNT; ++c) {
        Move m{Move::Type::Tableau, static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
               static_cast<std::uint8_t>(c)};
        if (IsLegal(p, m)) moves.push_back(m);
      }
    }
  }
  if (IsLegal(p, Move{Move::Type::Deal})) moves.push_back(Move{Move::Type::Deal});
  return moves;
}

void Game::TurnUp(Position& p, int col) const {
  // A column of 6 with 5 face down that loses its top card has len 5 and down 5, so down becomes
  // 4. A column emptied by a legal move already has down 0.
  if (p.len[col] > 0 && p.down[col] >= p.len[col]) p.down[col] = p.len[col] - 1;
}

void Game::CarryOff(Position& p, int col) const {
  const int n = p.len[col];
  // All thirteen cards must be face up. Starting from a king and falling by one each time, the run
  // can only end on an ace.
  if (n < SUIT_SIZE || n - SUIT_SIZE < p.down[col]) return;
  const CardCode* c = p.Column(col);
  const int base = n - SUIT_SIZE;
  if (Rank(c[base]) != KING) return;
  for (int i = base + 1; i < n; ++i) {
    if (Suit(c[i]) != Suit(c[base]) || Rank(c[i]) != Rank(c[i - 1]) - 1) return;
  }
  const int from = p.Start(col) + base;
  // The total has to be read while len[col] still counts the suit. Clearing the freed tail
  // afterwards keeps equal positions equal for Hash and operator==.
  const int total = p.Total();
  std::memmove(p.cards.data() + from, p.cards.data() + from + SUIT_SIZE, total - from - SUIT_SIZE);
  std::memset(p.cards.data() + total - SUIT_SIZE, 0, SUIT_SIZE);
  p.len[col] = static_cast<std::uint8_t>(base);
  ++p.completed;
  TurnUp(p, col);
}

void Game::Apply(Position& p, const Move& m) const {
  if (m.type == Move::Type::Deal) {
    // Five deals left selects entry 0 and one left selects entry 4; with none left the index would
    // be out of range, which IsLegal rules out.
    const auto& deal = stock_[STOCK_DEALS - p.stockLeft];
    std::array<CardCode, CARD_COUNT> cards{};
    int src = 0, dst = 0;
    for (int col = 0; col < TABLEAU_COUNT; ++col) {
      std::memcpy(cards.data() + dst, p.cards.data() + src, p.len[col]);
      src += p.len[col];
      dst += p.len[col];
      cards[dst++] = deal[col];
      ++p.len[col];
    }
    p.cards = cards;
    --p.stockLeft;
    // Suits are carried off only once every column has its new card, because CarryOff relies on
    // the lengths matching the packed array.
    for (int col = 0; col < TABLEAU_COUNT; ++col) CarryOff(p, col);
    return;
  }
  const int n = p.len[m.from] - m.index;
  const int total = p.Total();
  std::array<CardCode, CARD_COUNT> moved;
  const int from = p.Start(m.from) + m.index;
  std::memcpy(moved.data(), p.cards.data() + from, n);
  std::memmove(p.cards.data() + from, p.cards.data() + from + n, total - from - n);
  p.len[m.from] = static_cast<std::uint8_t>(m.index);
  // The source length is already reduced here, so the offset fits the closed-up array. Moving
  // index 4 of a 6-card column 0 onto a 5-card column 1 gives 4 + 5 = 9; with the old length it
  // would be 11, two places too far.
  const int at = p.Start(m.to) + p.len[m.to];
  std::memmove(p.cards.data() + at + n, p.cards.data() + at, total - n - at);
  std::memcpy(p.cards.data() + at, moved.data(), n);
  p.len[m.to] = static_cast<std::uint8_t>(p.len[m.to] + n);
  // Only the source can have uncovered a face-down card, and only the target can have completed a
  // suit.
  TurnUp(p, m.from);
  CarryOff(p, m.to);
}

std::string Game::Text(const Position& p, const Move& m) {
  // The pile numbers run down from M:22 with five deals left to M:18 for the last.
  if (m.type == Move::Type::Deal) return "M:" + std::to_string(FIRST_MAIN_STACK_ID - 1 + p.stockLeft);
  return "T:" + std::to_string(m.from) + "-" + std::to_string(m.index) + "-" + std::to_string(m.to);
}

namespace {

bool ReadInt(std::string_view s, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // Requiring the whole text to be consumed rejects trailing characters such as "3x".
  return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

std::optional<Move> Game::Parse(const Position& p, std::string_view text) {
  if (text.size() < 3 || text[1] != ':') return std::nullopt;
  const std::string_view body = text.substr(2);
  if (text[0] == 'M') {
    int pile = 0;
    // The number must name the pile due next in p, so a deal text read against the wrong position
    // fails.
    if (!ReadInt(body, pile) || p.stockLeft == 0 || pile != FIRST_MAIN_STACK_ID - 1 + p.stockLeft) {
      return std::nullopt;
    }
    return Move{Move::Type::Deal};
  }
  if (text[0] != 'T') return std::nullopt;
  const size_t d1 = body.find('-');
  const size_t d2 = d1 == std::string_view::npos ? d1 : body.find('-', d1 + 1);
  if (d2 == std::string_view::npos) return std::nullopt;
  int a = 0, b = 0, c = 0;
  // The ranges are checked before the casts, which would otherwise wrap large values into
  // valid-looking bytes. Whether the move is legal is left to IsLegal.
  if (!ReadInt(body.substr(0, d1), a) || !ReadInt(body.substr(d1 + 1, d2 - d1 - 1), b) ||
      !ReadInt(body.substr(d2 + 1), c) || a < 0 || a >= TABLEAU_COUNT || c < 0 || c >= TABLEAU_COUNT ||
      b < 0 || b >= CARD_COUNT) {
    return std::nullopt;
  }
  return Move{Move::Type::Tableau, static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
              static_cast<std::uint8_t>(c)};
}

bool ReplayWins(const Game& game, const std::vector<std::string>& moves, std::string* error) {
  Position p = game.Start();
  for (size_t i = 0; i < moves.size(); ++i) {
    std::optional<Move> m = Game::Parse(p, moves[i]);
    // Moves after the win also fail here: every column is then empty, which rules out both tableau
    // moves and deals.
    if (!m || !game.IsLegal(p, *m)) {
      if (error) *error = "move " + std::to_string(i) + " (" + moves[i] + ") is not legal";
      return false;
    }
    game.Apply(p, *m);
  }
  if (!p.IsWon() && error) *error = "the moves end before the game is won";
  return p.IsWon();
}

}  // namespace levelgen
