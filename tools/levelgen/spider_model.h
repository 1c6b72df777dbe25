#pragma once
// The game's rules, played on a compact position for the solver: ten columns, the stock as
// deals still to come, and the count of suits carried off. Every card is known (the solver
// sees the face-down ones); the deal order and stack ids are the game's own.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace levelgen {

inline constexpr int CARD_COUNT = 104;
inline constexpr int DECK_SIZE = 52;
inline constexpr int SUIT_SIZE = 13;
inline constexpr int TABLEAU_COUNT = 10;       // stacks 0..9
inline constexpr int FOUNDATION_COUNT = 8;     // stacks 10..17
inline constexpr int FIRST_MAIN_STACK_ID = 18;  // the deal stack; stock piles 18..22
inline constexpr int LAST_MAIN_STACK_ID = 22;
inline constexpr int STOCK_DEALS = 5;
inline constexpr int CARDS_PER_DEAL = 10;
inline constexpr int INITIAL_PASSES = 5;       // five cards to every column...
inline constexpr int EXTRA_CARD_COLUMNS = 4;   // ...then one more to columns 0..3
inline constexpr int KING = 13;

// Suit given to each quarter of a 52-card block, by number of suits (1, 2 or 4).
std::array<int, 4> SuitOrder(int suits);

// A card as the rules see it: suit in the high nibble, rank 1..13 in the low one. Two cards
// of one suit and rank are the same card to the rules.
using CardCode = std::uint8_t;
inline int Rank(CardCode c) { return c & 0x0F; }
inline int Suit(CardCode c) { return c >> 4; }
CardCode CodeOf(int cardId, const std::array<int, 4>& order);

struct Move {
  enum class Type : std::uint8_t { Tableau, Deal };
  Type type = Type::Tableau;
  std::uint8_t from = 0;   // source column
  std::uint8_t index = 0;  // index in the source column of the lowest card moved
  std::uint8_t to = 0;     // target column
  bool operator==(const Move&) const = default;
};

struct Position {
  std::array<CardCode, CARD_COUNT> cards{};  // columns 0..9 packed in order, bottom first
  std::array<std::uint8_t, TABLEAU_COUNT> len{};
  std::array<std::uint8_t, TABLEAU_COUNT> down{};  // face-down cards at the bottom of a column
  std::uint8_t stockLeft = 0;                       // deals still in the stock
  std::uint8_t completed = 0;                       // suits carried off to foundations

  int Start(int col) const;
  const CardCode* Column(int col) const { return cards.data() + Start(col); }
  CardCode Top(int col) const { return Column(col)[len[col] - 1]; }
  int Total() const;
  // Index of the lowest card of the same-suit run at the top of a non-empty column.
  int RunStart(int col) const;
  bool HasEmptyColumn() const;
  bool IsWon() const { return completed == FOUNDATION_COUNT; }
  std::uint64_t Hash() const;
  bool operator==(const Position& other) const;
};

// One deal: the start position and the fixed cards of the five stock deals.
class Game {
 public:
  // ids: a permutation of 0..103 in deal order (element 0 goes into the deal stack first).
  Game(const std::vector<int>& ids, int suits);

  const Position& Start() const { return start_; }
  int Suits() const { return suits_; }

  // every move the rules allow, with stock deals only when no column is empty
  std::vector<Move> LegalMoves(const Position& p) const;
  bool IsLegal(const Position& p, const Move& m) const;
  // Plays a legal move: turns up uncovered cards and carries off completed suits.
  void Apply(Position& p, const Move& m) const;

  // "T:a-b-c" and "M:n" (n = the stock pile dealt from), as read before the move is played
  static std::string Text(const Position& p, const Move& m);
  static std::optional<Move> Parse(const Position& p, std::string_view text);

 private:
  void TurnUp(Position& p, int col) const;
  void CarryOff(Position& p, int col) const;

  int suits_;
  Position start_;
  std::array<std::array<CardCode, TABLEAU_COUNT>, STOCK_DEALS> stock_{};
};

// Plays move texts from the start; true when every move is legal and the game ends won.
bool ReplayWins(const Game& game, const std::vector<std::string>& moves, std::string* error = nullptr);

}  // namespace levelgen
