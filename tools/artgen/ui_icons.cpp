// Glyph icons: white on transparent, so a screen tints them with its image colour.
#include <cmath>
#include <string>

#include "jobs.h"
#include "suits.h"
#include "ui.h"

namespace artgen {
namespace {

// The literal coordinates below are pixels on this 96 by 96 canvas, with MID at 48. Changing ICON
// would move MID but leave the literals where they are, pulling the shapes apart.
constexpr int ICON = 96;
constexpr double LINE = 8;
constexpr double MID = ICON / 2.0;

// Strokes the pending path and uses it up, because cairo_stroke clears it. The path may be built
// before the width is set, since the pen settings only count at the stroke. Round caps add half
// the width past each open end: a line ending at x 78 with width 10 reaches 83.
void Pen(cairo_t* cr, double width = LINE) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Fills every shape gathered since the last paint in one go, then leaves an empty path for the
// next one.
void Ink(cairo_t* cr) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
}

// Punches the current path out of what is already drawn.
void Cut(cairo_t* cr, double width = 0) {
  // Restoring the state brings back the normal operator; otherwise every later Ink or Pen on this
  // canvas would erase as well.
  Saved s(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  // A positive width erases a line along the path, zero erases the area it encloses.
  if (width > 0) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
}

// The point (x, y) lies inside the head, not at its tip. The tip is size away along angle, and the
// two rear corners are 0.8 of size away, 2.3 radians to either side. With (74, 34), angle 0 and
// size 16, the tip lands at x 90 and the rear corners near x 65.5.
void Arrowhead(cairo_t* cr, double x, double y, double angle, double size) {
  cairo_move_to(cr, x + size * std::cos(angle), y + size * std::sin(angle));
  cairo_line_to(cr, x + size * 0.8 * std::cos(angle + 2.3), y + size * 0.8 * std::sin(angle + 2.3));
  cairo_line_to(cr, x + size * 0.8 * std::cos(angle - 2.3), y + size * 0.8 * std::sin(angle - 2.3));
  cairo_close_path(cr);
  Ink(cr);
}

// Only adds the outline to the path, turned about the card's own centre, so the caller picks Pen
// or Ink. Cairo keeps path points already transformed, so undoing the rotation afterwards does not
// move them.
void MiniCard(cairo_t* cr, double x, double y, double w, double h, double angle) {
  Saved s(cr);
  cairo_translate(cr, x + w / 2, y + h / 2);
  cairo_rotate(cr, angle);
  RoundedRect(cr, -w / 2, -h / 2, w, h, 7);
}

void NewGame(cairo_t* cr) {
  MiniCard(cr, 16, 18, 40, 56, -0.25);
  Pen(cr, 6);
  MiniCard(cr, 34, 20, 40, 56, 0.12);
  Ink(cr);
  // The plus is centred on the front card: 34 + 40 / 2 = 54 and 20 + 56 / 2 = 48. It has to be cut
  // after that card is filled, or the fill would cover it.
  cairo_move_to(cr, 54, 36);
  cairo_line_to(cr, 54, 60);
  cairo_move_to(cr, 42, 48);
  cairo_line_to(cr, 66, 48);
  Cut(cr, 7);
}

void Hint(cairo_t* cr) {
  // Angles grow clockwise on screen because y points down, so this runs from 144 degrees over the
  // top to 36 degrees, leaving the bulb open at the bottom for the neck.
  cairo_arc(cr, MID, 40, 24, M_PI * 0.8, M_PI * 2.2);
  cairo_curve_to(cr, 66, 56, 60, 60, 59, 68);
  cairo_line_to(cr, 37, 68);
  // Ends exactly where the arc began: cos(0.8 pi) is -cos(0.2 pi), which gives about (28.6, 54.1).
  cairo_curve_to(cr, 36, 60, 30, 56, MID - 24 * std::cos(M_PI * 0.2), 40 + 24 * std::sin(M_PI * 0.2));
  cairo_close_path(cr);
  Ink(cr);
  RoundedRect(cr, 37, 72, 22, 6, 3);
  RoundedRect(cr, 40, 81, 16, 6, 3);
  Ink(cr);
  // A short highlight inside the upper left of the glass, erased so that it shows on the solid
  // bulb.
  cairo_arc(cr, MID, 40, 14, M_PI * 1.1, M_PI * 1.45);
  Cut(cr, 4);
}

void Undo(cairo_t* cr) {
  cairo_arc(cr, 52, 52, 26, M_PI * 1.02, M_PI * 2.6);
  Pen(cr);
  // The arc's leftmost point is x 52 - 26 = 26, so the head sits there, and pi / 2 points it down
  // the screen, against the clockwise sense in which the arc is drawn.
  Arrowhead(cr, 26, 46, M_PI / 2, 18);
}

void Replay(cairo_t* cr) {
  cairo_arc(cr, MID, MID, 28, M_PI * 0.25, M_PI * 1.85);
  Pen(cr);
  // The head is placed 0.05 pi beyond the arc's end, on the same circle, and points roughly along
  // the clockwise tangent, so it continues the stroke.
  Arrowhead(cr, MID + 28 * std::cos(M_PI * 1.9), MID + 28 * std::sin(M_PI * 1.9), M_PI * 0.45, 16);
  cairo_move_to(cr, 41, 36);
  cairo_line_to(cr, 60, MID);
  cairo_line_to(cr, 41, 60);
  cairo_close_path(cr);
  Ink(cr);
}

void Settings(cairo_t* cr) {
  constexpr int TEETH = 8;
  for (int i = 0; i < TEETH; ++i) {
    Saved s(cr);
    // Each tooth is built pointing up in a frame turned by a further 45 degrees about the centre.
    // The eight outlines collect in one path, filled after the loop.
    cairo_translate(cr, MID, MID);
    cairo_rotate(cr, i * 2 * M_PI / TEETH);
    RoundedRect(cr, -7, -38, 14, 16, 3);
  }
  Ink(cr);
  // Teeth reach from radius 38 in to 22, so a disc of radius 27 overlaps their roots and joins
  // them into one gear.
  Circle(cr, MID, MID, 27);
  Ink(cr);
  Circle(cr, MID, MID, 11);
  Cut(cr);
}

void Theme(cairo_t* cr) {
  cairo_move_to(cr, 48, 12);
  cairo_curve_to(cr, 70, 12, 86, 28, 86, 46);
  cairo_curve_to(cr, 86, 60, 74, 62, 66, 60);
  cairo_curve_to(cr, 56, 58, 52, 66, 56, 74);
  cairo_curve_to(cr, 60, 82, 54, 86, 46, 86);
  cairo_curve_to(cr, 26, 86, 10, 68, 10, 48);
  cairo_curve_to(cr, 10, 28, 26, 12, 48, 12);
  cairo_close_path(cr);
  Ink(cr);
  for (auto [x, y] : {std::pair{30.0, 40.0}, {44.0, 27.0}, {62.0, 29.0}, {28.0, 60.0}}) Circle(cr, x, y, 6.5);
  Cut(cr);
}

void Statistics(cairo_t* cr) {
  // The bars differ in height but share the base line y 82: 50 + 32, 30 + 52 and 14 + 68.
  RoundedRect(cr, 16, 50, 16, 32, 3);
  RoundedRect(cr, 40, 30, 16, 52, 3);
  RoundedRect(cr, 64, 14, 16, 68, 3);
  Ink(cr);
}

void Calendar(cairo_t* cr) {
  RoundedRect(cr, 12, 18, 72, 66, 10);
  Ink(cr);
  // The window is cut before the day cells are drawn, since cutting later would erase them. The
  // cells span x 24 to 71 and y 42 to 68, inside the window's 19 to 77 and 36 to 77.
  RoundedRect(cr, 19, 36, 58, 41, 4);
  Cut(cr);
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) cairo_rectangle(cr, 24 + c * 18, 42 + r * 16, 11, 10);
  }
  Ink(cr);
  RoundedRect(cr, 26, 10, 9, 18, 4);
  RoundedRect(cr, 61, 10, 9, 18, 4);
  Ink(cr);
}

void Close(cairo_t* cr) {
  cairo_move_to(cr, 24, 24);
  cairo_line_to(cr, 72, 72);
  cairo_move_to(cr, 72, 24);
  cairo_line_to(cr, 24, 72);
  Pen(cr, 11);
}

void Back(cairo_t* cr) {
  cairo_move_to(cr, 78, MID);
  cairo_line_to(cr, 26, MID);
  Pen(cr, 10);
  cairo_move_to(cr, 46, 26);
  cairo_line_to(cr, 24, MID);
  cairo_line_to(cr, 46, 70);
  Pen(cr, 10);
}

void Chevron(cairo_t* cr, bool right) {
  // Mirrors the shape about MID: the point is at x 62 for right and 34 for left, with the open
  // ends at 36 and 60.
  const double d = right ? 1 : -1;
  cairo_move_to(cr, MID - d * 12, 20);
  cairo_line_to(cr, MID + d * 14, MID);
  cairo_line_to(cr, MID - d * 12, 76);
  Pen(cr, 11);
}

void Play(cairo_t* cr) {
  cairo_move_to(cr, 32, 18);
  cairo_line_to(cr, 78, MID);
  cairo_line_to(cr, 32, 78);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 8);
  cairo_set_source_rgb(cr, 1, 1, 1);
  // The path is kept for the fill that follows. The 8-wide outline rounds the corners and grows
  // the triangle by 4 pixels on each side.
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void Pause(cairo_t* cr) {
  RoundedRect(cr, 24, 18, 17, 60, 5);
  RoundedRect(cr, 55, 18, 17, 60, 5);
  Ink(cr);
}

void Home(cairo_t* cr) {
  cairo_move_to(cr, 10, 46);
  cairo_line_to(cr, MID, 14);
  cairo_line_to(cr, 86, 46);
  Pen(cr, 9);
  cairo_move_to(cr, 22, 44);
  cairo_line_to(cr, 22, 82);
  cairo_line_to(cr, 74, 82);
  cairo_line_to(cr, 74, 44);
  cairo_line_to(cr, MID, 24);
  cairo_close_path(cr);
  Ink(cr);
  // The door reaches the floor line, 56 + 26 = 82, and is cut last so that the filled body cannot
  // close it again.
  RoundedRect(cr, 40, 56, 16, 26, 3);
  Cut(cr);
}

// Shared base of both sound icons. Its front edge is at x 48, which leaves the right half free for
// the waves or the cross.
void Speaker(cairo_t* cr) {
  cairo_move_to(cr, 12, 36);
  cairo_line_to(cr, 28, 36);
  cairo_line_to(cr, 48, 18);
  cairo_line_to(cr, 48, 78);
  cairo_line_to(cr, 28, 60);
  cairo_line_to(cr, 12, 60);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void SoundOn(cairo_t* cr) {
  Speaker(cr);
  // Both waves are centred on the speaker's front edge, so they spread from it as parts of
  // concentric circles.
  cairo_arc(cr, 48, MID, 14, -0.8, 0.8);
  Pen(cr, 7);
  cairo_arc(cr, 48, MID, 30, -0.85, 0.85);
  Pen(cr, 7);
}

void SoundOff(cairo_t* cr) {
  Speaker(cr);
  cairo_move_to(cr, 62, 36);
  cairo_line_to(cr, 84, 60);
  cairo_move_to(cr, 84, 36);
  cairo_line_to(cr, 62, 60);
  Pen(cr, 7);
}

void Music(cairo_t* cr) {
  cairo_move_to(cr, 38, 68);
  cairo_line_to(cr, 38, 22);
  cairo_line_to(cr, 76, 14);
  cairo_line_to(cr, 76, 60);
  Pen(cr, 7);
  cairo_move_to(cr, 38, 24);
  cairo_line_to(cr, 76, 16);
  Pen(cr, 11);
  for (auto [x, y] : {std::pair{29.0, 70.0}, {67.0, 62.0}}) {
    Saved s(cr);
    cairo_translate(cr, x, y);
    // Widens the circle into a note head 12.5 by 10 in radius. The head at x 29 thus reaches 41.5
    // and covers the foot of the stem at 38.
    cairo_scale(cr, 1.25, 1);
    Circle(cr, 0, 0, 10);
    Ink(cr);
  }
}

void Bell(cairo_t* cr) {
  cairo_move_to(cr, 18, 70);
  cairo_curve_to(cr, 26, 62, 26, 54, 26, 44);
  cairo_curve_to(cr, 26, 28, 36, 18, MID, 18);
  cairo_curve_to(cr, 60, 18, 70, 28, 70, 44);
  cairo_curve_to(cr, 70, 54, 70, 62, 78, 70);
  cairo_close_path(cr);
  Ink(cr);
  Circle(cr, MID, 14, 6);
  Ink(cr);
  // From 0 to pi passes through the bottom, and the fill closes the arc with a straight edge,
  // leaving the lower half disc as clapper.
  cairo_arc(cr, MID, 76, 10, 0, M_PI);
  Ink(cr);
}

void Globe(cairo_t* cr) {
  Circle(cr, MID, MID, 34);
  Pen(cr, 7);
  {
    Saved s(cr);
    cairo_translate(cr, MID, MID);
    cairo_scale(cr, 0.45, 1);
    Circle(cr, 0, 0, 34);
  }
  // Stroked after the squeezed frame has ended. Under the 0.45 scale the pen would be squeezed
  // too, and the meridian's sides would be only 2.7 pixels wide instead of 6.
  Pen(cr, 6);
  cairo_move_to(cr, 14, MID);
  cairo_line_to(cr, 82, MID);
  // At 17 pixels from the centre the circle of radius 34 is about 29.4 wide to each side, so lines
  // from 20 to 76 end on the rim.
  cairo_move_to(cr, 20, 31);
  cairo_line_to(cr, 76, 31);
  cairo_move_to(cr, 20, 65);
  cairo_line_to(cr, 76, 65);
  Pen(cr, 5);
}

void Leaderboard(cairo_t* cr) {
  // All three blocks stand on y 84, with the tallest in the middle to carry the star.
  RoundedRect(cr, 10, 46, 24, 38, 3);
  RoundedRect(cr, 36, 28, 24, 56, 3);
  RoundedRect(cr, 62, 56, 24, 28, 3);
  Ink(cr);
  Star(cr, MID, 14, 9, 4, 5);
  Ink(cr);
}

void Trophy(cairo_t* cr) {
  cairo_move_to(cr, 26, 14);
  cairo_line_to(cr, 70, 14);
  cairo_curve_to(cr, 70, 44, 62, 56, MID, 58);
  cairo_curve_to(cr, 34, 56, 26, 44, 26, 14);
  cairo_close_path(cr);
  Ink(cr);
  cairo_move_to(cr, 26, 22);
  cairo_curve_to(cr, 8, 22, 10, 46, 30, 46);
  cairo_move_to(cr, 70, 22);
  cairo_curve_to(cr, 88, 22, 86, 46, 66, 46);
  Pen(cr, 6);
  cairo_rectangle(cr, 43, 56, 10, 14);
  RoundedRect(cr, 28, 70, 40, 12, 3);
  Ink(cr);
}

void RemoveAds(cairo_t* cr) {
  CenterText(cr, "AD", Font::SansBold, 34, MID, MID, Hex(0xffffff));
  Circle(cr, MID, MID, 36);
  Pen(cr, 7);
  // The slash ends lie 25 * sqrt(2), about 35.4, from the centre, so they meet the ring of radius
  // 36.
  cairo_move_to(cr, 23, 23);
  cairo_line_to(cr, 73, 73);
  Pen(cr, 7);
}

void Power(cairo_t* cr) {
  // Leaves a gap of 1.5 radians, about 86 degrees, centred at the top, where the upright bar goes.
  cairo_arc(cr, MID, 52, 30, -M_PI / 2 + 0.75, 3 * M_PI / 2 - 0.75);
  Pen(cr, 9);
  cairo_move_to(cr, MID, 12);
  cairo_line_to(cr, MID, 48);
  Pen(cr, 9);
}

void Check(cairo_t* cr) {
  cairo_move_to(cr, 18, 50);
  cairo_line_to(cr, 40, 72);
  cairo_line_to(cr, 80, 26);
  Pen(cr, 12);
}

void Lock(cairo_t* cr) {
  // Cairo raises an end angle below the start by full turns, so pi to 0 becomes pi to 2 pi and the
  // shackle goes over the top. The right leg continues this arc; the left one is a separate piece.
  cairo_arc(cr, MID, 38, 16, M_PI, 0);
  cairo_line_to(cr, 64, 46);
  cairo_move_to(cr, 32, 46);
  cairo_line_to(cr, 32, 38);
  Pen(cr, 8);
  // Starts at y 44, above the leg ends at 46, so the body covers them without a seam.
  RoundedRect(cr, 20, 44, 56, 40, 8);
  Ink(cr);
  Circle(cr, MID, 60, 6);
  cairo_rectangle(cr, MID - 3, 60, 6, 14);
  Cut(cr);
}

void Info(cairo_t* cr) {
  Circle(cr, MID, MID, 36);
  Ink(cr);
  Circle(cr, MID, 29, 6);
  RoundedRect(cr, MID - 5, 40, 10, 32, 4);
  Cut(cr);
}

void Phone(cairo_t* cr, bool landscape) {
  if (landscape) {
    RoundedRect(cr, 12, 28, 72, 40, 8);
  } else {
    RoundedRect(cr, 28, 12, 40, 72, 8);
  }
  Pen(cr, 7);
  // The button stays at the far end of the long side, x 74 or y 74. It needs its own paint call
  // because the outline is stroked and the button filled.
  if (landscape) {
    Circle(cr, 74, MID, 3.5);
  } else {
    Circle(cr, MID, 74, 3.5);
  }
  Ink(cr);
}

void AutoRotate(cairo_t* cr) {
  {
    Saved s(cr);
    cairo_translate(cr, MID, MID);
    cairo_rotate(cr, -M_PI / 4);
    RoundedRect(cr, -14, -26, 28, 52, 6);
  }
  Pen(cr, 6);
  cairo_arc(cr, MID, MID, 38, M_PI * 1.1, M_PI * 1.45);
  Pen(cr, 6);
  Arrowhead(cr, MID + 38 * std::cos(M_PI * 1.48), MID + 38 * std::sin(M_PI * 1.48), 0.15, 11);
  // The first arc and head turned by half a circle: every angle here differs from its partner by
  // pi, so both arrows run clockwise.
  cairo_arc(cr, MID, MID, 38, M_PI * 0.1, M_PI * 0.45);
  Pen(cr, 6);
  Arrowhead(cr, MID + 38 * std::cos(M_PI * 0.48), MID + 38 * std::sin(M_PI * 0.48), M_PI + 0.15, 11);
}

void Hand(cairo_t* cr) {
  const double fingers[][2] = {{22, 34}, {36, 20}, {50, 18}, {64, 26}};
  // Finger bottoms fall between y 62 and 78, all below the palm's top edge at 54, so the palm
  // merges with them.
  for (const auto& f : fingers) RoundedRect(cr, f[0], f[1], 10, 44, 5);
  Ink(cr);
  cairo_move_to(cr, 20, 54);
  cairo_line_to(cr, 74, 54);
  cairo_curve_to(cr, 76, 76, 66, 86, 48, 86);
  cairo_curve_to(cr, 32, 86, 22, 76, 20, 54);
  cairo_close_path(cr);
  Ink(cr);
  {
    Saved s(cr);
    cairo_translate(cr, 76, 56);
    cairo_rotate(cr, 0.7);
    RoundedRect(cr, -5, -18, 11, 30, 5);
  }
  Ink(cr);
}

// Any count other than 1 or 2 draws all four suits. The suit outlines are collected first and
// filled together.
void Suits(cairo_t* cr, int count) {
  if (count == 1) {
    SuitPath(cr, SPADES, MID, MID, 64);
  } else if (count == 2) {
    SuitPath(cr, SPADES, 27, MID, 38);
    SuitPath(cr, HEARTS, 69, MID, 38);
  } else {
    SuitPath(cr, SPADES, 30, 30, 34);
    SuitPath(cr, HEARTS, 66, 30, 34);
    SuitPath(cr, CLUBS, 30, 66, 34);
    SuitPath(cr, DIAMONDS, 66, 66, 34);
  }
  Ink(cr);
}

void Timer(cairo_t* cr) {
  Circle(cr, MID, 52, 32);
  Pen(cr, 7);
  cairo_move_to(cr, MID, 52);
  cairo_line_to(cr, MID, 34);
  cairo_move_to(cr, MID, 52);
  cairo_line_to(cr, 62, 60);
  Pen(cr, 6);
  RoundedRect(cr, 40, 8, 16, 8, 3);
  Ink(cr);
}

void Moves(cairo_t* cr) {
  cairo_move_to(cr, 16, 34);
  cairo_line_to(cr, 70, 34);
  Pen(cr, 8);
  // The shaft ends at x 70 and its round cap at 74, so it disappears under the head, whose tip is
  // at 90.
  Arrowhead(cr, 74, 34, 0, 16);
  cairo_move_to(cr, 80, 64);
  cairo_line_to(cr, 26, 64);
  Pen(cr, 8);
  Arrowhead(cr, 22, 64, M_PI, 16);
}

void ScoreStar(cairo_t* cr) {
  Star(cr, MID, 50, 40, 17, 5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 6);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void Backdrop(cairo_t* cr) {
  RoundedRect(cr, 10, 18, 76, 60, 8);
  Pen(cr, 7);
  cairo_move_to(cr, 18, 72);
  cairo_line_to(cr, 40, 44);
  cairo_line_to(cr, 54, 60);
  cairo_line_to(cr, 62, 50);
  cairo_line_to(cr, 80, 72);
  cairo_close_path(cr);
  Ink(cr);
  Circle(cr, 64, 34, 7);
  Ink(cr);
}

void CardFront(cairo_t* cr) {
  RoundedRect(cr, 20, 8, 56, 80, 9);
  Pen(cr, 7);
  SuitPath(cr, HEARTS, MID, 52, 30);
  Ink(cr);
  CenterText(cr, "A", Font::SansBold, 20, 33, 24, Hex(0xffffff));
}

void CardBack(cairo_t* cr) {
  RoundedRect(cr, 20, 8, 56, 80, 9);
  Ink(cr);
  RoundedRect(cr, 28, 16, 40, 64, 5);
  Cut(cr);
  // Limits the stripes to the window. The clip has square corners, but the frame behind its
  // rounded ones is already white, so the overlap does not show.
  cairo_rectangle(cr, 28, 16, 40, 64);
  cairo_clip(cr);
  // Each stripe falls 64 pixels while moving 64 right, so it runs at 45 degrees. Starting at -60
  // reaches the lower left corner: that stripe meets y 80 at x 32, just inside the window.
  for (double d = -60; d < 80; d += 12) {
    cairo_move_to(cr, 28 + d, 16);
    cairo_line_to(cr, 28 + d + 64, 80);
  }
  Pen(cr, 4);
  // The clip was set without saving the state, so it has to be lifted here or later drawing on
  // this context would stay confined to the window.
  cairo_reset_clip(cr);
}

void Cards(cairo_t* cr) {
  for (int i = 0; i < 3; ++i) {
    RoundedRect(cr, 18 + i * 10, 12 + i * 8, 46, 64, 7);
    if (i > 0) {
      // Cut uses up the path, yet the same outline is needed for the fill, so a copy is kept and
      // must be freed by hand. The 8-wide erasing line clears 4 pixels on either side of the edge;
      // the fill restores the inner half, leaving a 4-pixel gap that separates this card from the
      // one below.
      cairo_path_t* p = cairo_copy_path(cr);
      Cut(cr, 8);
      cairo_append_path(cr, p);
      cairo_path_destroy(p);
    }
    Ink(cr);
  }
}

void More(cairo_t* cr) {
  for (int i = -1; i <= 1; ++i) Circle(cr, MID + i * 26, MID, 9);
  Ink(cr);
}

// One output picture: name decides its path through UiPath, note ends up in the description passed
// with it, and draw paints it. As draw is a plain function pointer, icons needing an argument use
// lambdas that capture nothing.
struct Icon {
  const char* name;
  const char* note;
  void (*draw)(cairo_t*);
};

const Icon ICONS[] = {
    {"icon_newgame", "new game: two cards and a plus", NewGame},
    {"icon_hint", "hint: light bulb", Hint},
    {"icon_undo", "undo: arrow turning back", Undo},
    {"icon_replay", "replay the deal: circular arrow with play mark", Replay},
    {"icon_settings", "settings: gear", Settings},
    {"icon_theme", "theme: painter's palette", Theme},
    {"icon_statistics", "statistics: bar chart", Statistics},
    {"icon_daily", "daily challenge: calendar", Calendar},
    {"icon_close", "close: cross", Close},
    {"icon_back", "back: arrow to the left", Back},
    {"icon_arrow_left", "previous (month): chevron left", [](cairo_t* cr) { Chevron(cr, false); }},
    {"icon_arrow_right", "next (month): chevron right", [](cairo_t* cr) { Chevron(cr, true); }},
    {"icon_play", "play: triangle", Play},
    {"icon_pause", "pause: two bars", Pause},
    {"icon_home", "home screen: house", Home},
    {"icon_sound_on", "sound on: speaker with waves", SoundOn},
    {"icon_sound_off", "sound off: speaker with a cross", SoundOff},
    {"icon_music", "music: notes", Music},
    {"icon_notification", "notifications: bell", Bell},
    {"icon_language", "language: globe", Globe},
    {"icon_leaderboard", "leaderboards: podium", Leaderboard},
    {"icon_achievement", "achievements: trophy", Trophy},
    {"icon_remove_ads", "remove ads: crossed-out AD", RemoveAds},
    {"icon_quit", "quit: power sign", Power},
    {"icon_check", "chosen: check mark", Check},
    {"icon_lock", "not yet playable: padlock", Lock},
    {"icon_info", "information: i in a disc", Info},
    {"icon_portrait", "portrait orientation: upright phone", [](cairo_t* cr) { Phone(cr, false); }},
    {"icon_landscape", "landscape orientation: phone on its side", [](cairo_t* cr) { Phone(cr, true); }},
    {"icon_auto_rotate", "automatic orientation: phone with turning arrows", AutoRotate},
    {"icon_left_hand", "left-handed layout: open hand", Hand},
    {"icon_suits_1", "one suit", [](cairo_t* cr) { Suits(cr, 1); }},
    {"icon_suits_2", "two suits", [](cairo_t* cr) { Suits(cr, 2); }},
    {"icon_suits_4", "four suits", [](cairo_t* cr) { Suits(cr, 4); }},
    {"icon_timer", "time: stopwatch", Timer},
    {"icon_moves", "moves: two arrows", Moves},
    {"icon_score", "score: star", ScoreStar},
    {"icon_backdrop", "backdrop choice: framed landscape", Backdrop},
    {"icon_card_front", "card face choice: card with an ace", CardFront},
    {"icon_card_back", "card back choice: patterned card", CardBack},
    {"icon_cards", "deal or restricted deal: stacked cards", Cards},
    {"icon_more", "more: three dots", More},
};

}  // namespace

// Only queues the work; nothing is drawn until a job runs. Each job has its own canvas and the
// drawing functions keep no state, so within this code the jobs share just out and the constant
// table.
void AddIconJobs(Output& out, Jobs& jobs) {
  for (const Icon& icon : ICONS) {
    // Holding a reference to icon is fine because ICONS lives as long as the program. The caller's
    // out must outlive every queued job.
    jobs.push_back([&out, &icon] {
      Canvas c(ICON, ICON);
      icon.draw(c.cr());
      Whiten(c.surface());
      out.Picture(UiPath(icon.name), c, std::string("white glyph, tint it: ") + icon.note);
    });
  }
}

}  // namespace artgen
