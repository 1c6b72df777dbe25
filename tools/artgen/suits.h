// Suit shapes as cairo paths, and the suit and rank vocabulary of the faces.
#pragma once

#include <cairo.h>

#include <string>

namespace artgen {

// Suit numbers as the game names them.
enum Suit { kClubs = 1, kHearts = 2, kSpades = 3, kDiamonds = 4 };
constexpr int kSuitCount = 4;
constexpr int kRankCount = 13;
constexpr int kJack = 11;
constexpr int kQueen = 12;
constexpr int kKing = 13;

bool IsRed(int suit);
std::string RankText(int rank);

// Adds the suit's outline, `size` tall (and at most that wide), centred on (cx, cy).
// upside_down turns it half a turn, as the lower pips of a card are drawn.
void SuitPath(cairo_t* cr, int suit, double cx, double cy, double size, bool upside_down = false);

}  // namespace artgen
