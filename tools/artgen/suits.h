// Suit shapes as cairo paths, and the suit and rank vocabulary of the faces.
#pragma once

#include <cairo.h>

#include <string>

namespace artgen {

// Suit numbers as the game names them.
enum Suit { CLUBS = 1, HEARTS = 2, SPADES = 3, DIAMONDS = 4 };
constexpr int SUIT_COUNT = 4;
constexpr int RANK_COUNT = 13;
constexpr int JACK = 11;
constexpr int QUEEN = 12;
constexpr int KING = 13;

bool IsRed(int suit);
std::string RankText(int rank);

// Adds the suit's outline, `size` tall (and at most that wide), centred on (cx, cy).
// upside_down turns it half a turn, as the lower pips of a card are drawn.
void SuitPath(cairo_t* cr, int suit, double cx, double cy, double size, bool upside_down = false);

}  // namespace artgen
