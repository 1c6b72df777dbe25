/*
 * Tells red suits from black, turns ranks into labels and builds suit outlines. SuitPath sets up a
 * transform, then one of the shape functions appends its curves to the current path; filling is
 * left to the caller. Spades and clubs consist of overlapping pieces, so they need cairo's default
 * winding fill rule.
 */
#include "suits.h"

#include <cmath>

#include "paint.h"

namespace artgen {

bool IsRed(int suit) { return suit == HEARTS || suit == DIAMONDS; }

std::string RankText(int rank) {
  switch (rank) {
    case 1:
      return "A";
    case JACK:
      return "J";
    case QUEEN:
      return "Q";
    case KING:
      return "K";
    // Covers 2 to 10; a number outside 1..13 is printed as it is.
    default:
      return std::to_string(rank);
  }
}

namespace {

// Each shape is drawn in a unit box centred on the origin (y grows downwards).
void Heart(cairo_t* cr) {
  cairo_move_to(cr, 0, 0.47);
  cairo_curve_to(cr, -0.14, 0.32, -0.5, 0.1, -0.5, -0.16);
  cairo_curve_to(cr, -0.5, -0.37, -0.35, -0.48, -0.22, -0.48);
  cairo_curve_to(cr, -0.1, -0.48, -0.03, -0.41, 0, -0.3);
  cairo_curve_to(cr, 0.03, -0.41, 0.1, -0.48, 0.22, -0.48);
  cairo_curve_to(cr, 0.35, -0.48, 0.5, -0.37, 0.5, -0.16);
  cairo_curve_to(cr, 0.5, 0.1, 0.14, 0.32, 0, 0.47);
  cairo_close_path(cr);
}

// The flared foot shared by spades and clubs, traced clockwise like cairo's arcs.
void Stem(cairo_t* cr, double top) {
  // Sharing one direction with the other pieces makes overlaps add up under the winding rule; the
  // reverse would cancel them into holes.
  cairo_move_to(cr, 0.035, top);
  cairo_curve_to(cr, 0.05, 0.36, 0.1, 0.45, 0.19, 0.5);
  cairo_line_to(cr, -0.19, 0.5);
  cairo_curve_to(cr, -0.1, 0.45, -0.05, 0.36, -0.035, top);
  cairo_close_path(cr);
}

void Spade(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.12, -0.33, 0.5, -0.13, 0.5, 0.1);
  cairo_curve_to(cr, 0.5, 0.27, 0.37, 0.37, 0.24, 0.37);
  cairo_curve_to(cr, 0.12, 0.37, 0.05, 0.31, 0.03, 0.25);
  cairo_line_to(cr, -0.03, 0.25);
  cairo_curve_to(cr, -0.05, 0.31, -0.12, 0.37, -0.24, 0.37);
  cairo_curve_to(cr, -0.37, 0.37, -0.5, 0.27, -0.5, 0.1);
  cairo_curve_to(cr, -0.5, -0.13, -0.12, -0.33, 0, -0.5);
  cairo_close_path(cr);
  Stem(cr, 0.2);
}

void Club(cairo_t* cr) {
  const double r = 0.215;
  Circle(cr, 0, -0.27, r);
  Circle(cr, -0.27, 0.07, r);
  Circle(cr, 0.27, 0.07, r);
  // The top lobe just misses each side lobe, 0.434 between centres against 0.43 for two radii;
  // this circle joins all three and covers the top of the stem.
  Circle(cr, 0, 0.0, 0.14);
  Stem(cr, 0.1);
}

void Diamond(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.1, -0.33, 0.24, -0.16, 0.39, 0);
  cairo_curve_to(cr, 0.24, 0.16, 0.1, 0.33, 0, 0.5);
  cairo_curve_to(cr, -0.1, 0.33, -0.24, 0.16, -0.39, 0);
  cairo_curve_to(cr, -0.24, -0.16, -0.1, -0.33, 0, -0.5);
  cairo_close_path(cr);
}

}  // namespace

void SuitPath(cairo_t* cr, int suit, double cx, double cy, double size, bool upside_down) {
  Saved s(cr);
  // Rotation is innermost and so turns the shape around its own centre. The finished path survives
  // the restore in device space: at size 20 a heart's tip lies 9.4 px below cy, or above it when
  // turned.
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  if (upside_down) cairo_rotate(cr, M_PI);
  cairo_new_sub_path(cr);
  switch (suit) {
    case CLUBS:
      Club(cr);
      break;
    case HEARTS:
      Heart(cr);
      break;
    case SPADES:
      Spade(cr);
      break;
    default:
      Diamond(cr);
      break;
  }
}

}  // namespace artgen
