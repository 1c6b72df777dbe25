// Court figures: a stylised bust per rank, mirrored into a double-ended panel.
#include <cmath>

#include "faces.h"
#include "suits.h"

namespace artgen {
namespace {

// The half figure is drawn in a box of this size; its lower edge is the panel's centre line.
constexpr double HALF_W = 136;
// The robe, the flower stem and the halberd shaft all run down to y = 92, so each half figure
// meets its turned copy without a gap. Change this value together with the fixed 92 in Flower and
// the shaft length in Halberd (14 + 78 = 92).
constexpr double HALF_H = 92;
// Half of HALF_W. The robe's fixed coordinates mirror about the same axis, for example 12 and 124,
// so moving this value alone would shift the head and emblem off the body.
constexpr double HEAD_X = 68;
constexpr double HEAD_Y = 40;
constexpr double HEAD_R = 16;

// Strokes the current path and, through cairo_stroke, clears it, so the next shape starts from an
// empty path. The width is in user units and grows with the scale in force.
void Outline(cairo_t* cr, Rgba line) {
  SetColor(cr, line);
  cairo_set_line_width(cr, 1.2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The fill has to preserve the path, because a plain cairo_fill would clear it and leave Outline
// nothing to stroke.
void FillAndOutline(cairo_t* cr, Rgba fill, Rgba line) {
  SetColor(cr, fill);
  cairo_fill_preserve(cr);
  Outline(cr, line);
}

// HalfFigure paints the sword before the robe, so the robe hides the pommel and most of the grip
// and the sword seems to be held behind the shoulder.
void Sword(cairo_t* cr, Rgba gold, Rgba line) {
  const double x = 28;
  cairo_move_to(cr, x - 3, 60);
  cairo_line_to(cr, x - 3, 16);
  cairo_line_to(cr, x, 8);
  cairo_line_to(cr, x + 3, 16);
  cairo_line_to(cr, x + 3, 60);
  cairo_close_path(cr);
  FillVertical(cr, 8, 60, Hex(0xf4f6f8), Hex(0xaab3bd));
  Outline(cr, line);
  cairo_move_to(cr, x, 14);
  cairo_line_to(cr, x, 58);
  SetColor(cr, WithAlpha(Hex(0x7b8794), 0.8));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  RoundedRect(cr, x - 11, 59, 22, 5, 2);
  FillAndOutline(cr, gold, line);
  cairo_rectangle(cr, x - 2.2, 64, 4.4, 12);
  FillAndOutline(cr, Darker(gold, 0.35), line);
  Circle(cr, x, 79, 3.2);
  FillAndOutline(cr, gold, line);
}

void Flower(cairo_t* cr, Rgba petal, Rgba gold, Rgba line) {
  const double x = 108;
  cairo_move_to(cr, x, 92);
  cairo_curve_to(cr, x + 3, 70, x - 3, 55, x, 38);
  SetColor(cr, Hex(0x3f7d3a));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_move_to(cr, x, 66);
  cairo_curve_to(cr, x + 8, 60, x + 12, 62, x + 14, 56);
  cairo_curve_to(cr, x + 8, 56, x + 4, 58, x, 66);
  FillAndOutline(cr, Hex(0x5a9e4b), Hex(0x2f5e2a));
  for (int i = 0; i < 5; ++i) {
    // Subtracting a quarter turn puts the first petal straight up, at y = 34 - 5.5 = 28.5, since y
    // grows downwards. The others follow in steps of 72 degrees.
    const double a = i * 2 * M_PI / 5 - M_PI / 2;
    Circle(cr, x + 5.5 * std::cos(a), 34 + 5.5 * std::sin(a), 4.2);
    FillAndOutline(cr, petal, line);
  }
  // Drawn after the petals to cover the spot where their inner edges crowd together.
  Circle(cr, x, 34, 3);
  FillAndOutline(cr, gold, line);
}

// Painted after the robe and head, so the whole shaft stands in front of the figure. The spike's
// tip at y = 0 touches the top of the half-figure box.
void Halberd(cairo_t* cr, Rgba gold, Rgba line) {
  const double x = 108;
  cairo_rectangle(cr, x - 1.8, 14, 3.6, 78);
  FillAndOutline(cr, Hex(0x8d5a34), line);
  cairo_move_to(cr, x + 1.8, 18);
  cairo_curve_to(cr, x + 14, 18, x + 16, 30, x + 12, 36);
  cairo_curve_to(cr, x + 10, 30, x + 6, 28, x + 1.8, 30);
  cairo_close_path(cr);
  FillVertical(cr, 18, 36, Hex(0xf1f3f5), Hex(0xa9b2bc));
  Outline(cr, line);
  cairo_move_to(cr, x - 1.8, 6);
  cairo_line_to(cr, x, 0);
  cairo_line_to(cr, x + 1.8, 6);
  cairo_line_to(cr, x + 1.8, 14);
  cairo_line_to(cr, x - 1.8, 14);
  cairo_close_path(cr);
  FillAndOutline(cr, gold, line);
}

// Paints from back to front: body, front band, emblem, shoulder patterns, collar. Head runs
// afterwards and sets the neck over the collar.
void Robe(cairo_t* cr, int rank, int suit, Rgba ink, const CourtPalette& p, Rgba line) {
  cairo_move_to(cr, 12, HALF_H);
  cairo_curve_to(cr, 14, 72, 32, 62, 52, 58);
  cairo_line_to(cr, 84, 58);
  cairo_curve_to(cr, 104, 62, 122, 72, 124, HALF_H);
  cairo_close_path(cr);
  FillVertical(cr, 58, HALF_H, Lighter(p.robe, 0.18), Darker(p.robe, 0.12));
  Outline(cr, line);
  // Front band with the suit emblem.
  cairo_move_to(cr, 60, 60);
  cairo_line_to(cr, 76, 60);
  cairo_line_to(cr, 79, HALF_H);
  cairo_line_to(cr, 57, HALF_H);
  cairo_close_path(cr);
  FillAndOutline(cr, p.trim, line);
  Circle(cr, HEAD_X, 80, 7.5);
  FillAndOutline(cr, Hex(0xffffff), line);
  SuitPath(cr, suit, HEAD_X, 80, 10);
  SetColor(cr, ink);
  cairo_fill(cr);
  // Shoulder patterns differ by rank so the three courts read apart at a glance.
  for (int side = -1; side <= 1; side += 2) {
    // The shoulder centres are x = 32 and x = 104. Multiplying the later offsets by side mirrors
    // each pattern about HEAD_X.
    const double sx = HEAD_X + side * 36;
    if (rank == KING) {
      for (int i = 0; i < 3; ++i) {
        // The dots step outwards as they go down: 104, 109, 114 on the right and 32, 27, 22 on the
        // left.
        Circle(cr, sx + side * i * 5, 70 + i * 6, 2.2);
        FillAndOutline(cr, p.trim, line);
      }
    } else if (rank == QUEEN) {
      cairo_move_to(cr, sx - 6, 68);
      cairo_curve_to(cr, sx - 3, 74, sx + 3, 74, sx + 6, 68);
      SetColor(cr, p.trim);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      Circle(cr, sx, 80, 2.6);
      FillAndOutline(cr, Hex(0xffffff), line);
    } else {
      for (int i = 0; i < 2; ++i) {
        // The -4 centres the 8-wide block on its x before the mirrored step is added, so the right
        // blocks start at 100 and 104 and the left ones at 28 and 24.
        cairo_rectangle(cr, sx - 4 + side * i * 4, 66 + i * 10, 8, 5);
        FillAndOutline(cr, Lighter(p.robe, 0.45), line);
      }
    }
  }
  // Collar.
  cairo_save(cr);
  cairo_translate(cr, HEAD_X, 59);
  cairo_scale(cr, 1, 0.33);
  Circle(cr, 0, 0, 19);
  // The circle is already in the path as an ellipse 38 wide and about 12.5 high. Restoring before
  // the stroke keeps the outline evenly thick; under the squashed scale it would be thinner at top
  // and bottom.
  cairo_restore(cr);
  const Rgba collar = rank == KING ? Hex(0xfbfbf7) : (rank == QUEEN ? p.trim : Lighter(p.robe, 0.5));
  FillAndOutline(cr, collar, line);
  if (rank == KING) {
    for (int i = -2; i <= 2; ++i) {
      Circle(cr, HEAD_X + i * 7, 59, 0.9);
      SetColor(cr, Hex(0x222222));
      cairo_fill(cr);
    }
  }
}

// Layers matter here too: the neck goes down before the face, which hides its top, and the
// features come last.
void Head(cairo_t* cr, int rank, const CourtPalette& p, Rgba line) {
  const Rgba hair = rank == KING ? p.hair_king : (rank == QUEEN ? p.hair_queen : p.hair_jack);
  if (rank == QUEEN) {  // long hair falls behind the head
    RoundedRect(cr, HEAD_X - 19, 26, 38, 32, 14);
    FillAndOutline(cr, hair, line);
  }
  cairo_rectangle(cr, HEAD_X - 5, 50, 10, 8);
  FillAndOutline(cr, Darker(p.skin, 0.06), line);
  Circle(cr, HEAD_X, HEAD_Y, HEAD_R);
  FillAndOutline(cr, p.skin, line);
  // Hair on top of the head.
  cairo_move_to(cr, HEAD_X - HEAD_R, HEAD_Y - 1);
  // In the middle the hair spans about y = 27.75 to 34.5. The headwear comes down past 31, so it
  // covers the upper edge and leaves a fringe below.
  cairo_curve_to(cr, HEAD_X - HEAD_R, HEAD_Y - 16, HEAD_X + HEAD_R, HEAD_Y - 16, HEAD_X + HEAD_R,
                 HEAD_Y - 1);
  cairo_curve_to(cr, HEAD_X + 6, HEAD_Y - 7, HEAD_X - 6, HEAD_Y - 7, HEAD_X - HEAD_R, HEAD_Y - 1);
  cairo_close_path(cr);
  FillAndOutline(cr, hair, line);
  // Face.
  for (int side = -1; side <= 1; side += 2) {
    Circle(cr, HEAD_X + side * 4.6, HEAD_Y, 1.5);
    SetColor(cr, Hex(0x2b2b2b));
    cairo_fill(cr);
    Circle(cr, HEAD_X + side * 8, HEAD_Y + 5, 2.6);
    SetColor(cr, WithAlpha(Hex(0xe57373), 0.35));
    cairo_fill(cr);
  }
  if (rank == KING) {
    // The two curves share their end points but bulge by different amounts, which leaves a
    // crescent from about HEAD_Y + 8 to HEAD_Y + 16 in the middle. The moustache stands in for the
    // mouth that the other ranks get.
    cairo_move_to(cr, HEAD_X - 12, HEAD_Y + 3);
    cairo_curve_to(cr, HEAD_X - 11, HEAD_Y + 20, HEAD_X + 11, HEAD_Y + 20, HEAD_X + 12, HEAD_Y + 3);
    cairo_curve_to(cr, HEAD_X + 7, HEAD_Y + 10, HEAD_X - 7, HEAD_Y + 10, HEAD_X - 12, HEAD_Y + 3);
    cairo_close_path(cr);
    FillAndOutline(cr, hair, line);
    cairo_move_to(cr, HEAD_X - 6, HEAD_Y + 8);
    cairo_curve_to(cr, HEAD_X - 3, HEAD_Y + 5, HEAD_X + 3, HEAD_Y + 5, HEAD_X + 6, HEAD_Y + 8);
    SetColor(cr, Darker(hair, 0.3));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  } else {
    // Angles run clockwise on screen because y points down, so 0.2 to 0.8 of pi traces the bottom
    // of the circle and gives a smile.
    cairo_arc(cr, HEAD_X, HEAD_Y + 5, 3.2, 0.2 * M_PI, 0.8 * M_PI);
    SetColor(cr, Hex(0xa0453a));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

// The call order is the stacking order: sword behind the robe, headwear over the hair, flower or
// halberd in front of everything but the suit mark.
void HalfFigure(cairo_t* cr, int rank, int suit, Rgba ink, const CourtPalette& p) {
  const Rgba line = Darker(p.robe, 0.55);
  if (rank == KING) Sword(cr, p.trim, line);
  Robe(cr, rank, suit, ink, p, line);
  Head(cr, rank, p, line);
  // The base sits at y = 29. A width of 36 overhangs the 32-wide head a little, and the king's
  // tallest ball still stays inside the box, at about y = 4.
  DrawHeadwear(cr, rank, HEAD_X, HEAD_Y - 11, 36, p.trim, p.gem, Darker(p.robe, 0.15));
  if (rank == QUEEN) Flower(cr, Lighter(p.gem, 0.25), p.trim, line);
  if (rank == JACK) Halberd(cr, p.trim, line);
  SuitPath(cr, suit, 15, 14, 18);
  SetColor(cr, ink);
  cairo_fill(cr);
}

}  // namespace

// The shapes are laid out 32 units wide with the origin at the middle of the base and negative y
// upwards. Outlines scale along: at width 70 the factor is about 2.19. A rank other than KING or
// QUEEN gets the cap, whose feather reaches x = 30, well beyond the stated width.
void DrawHeadwear(cairo_t* cr, int rank, double cx, double base_y, double width, Rgba gold,
                  Rgba gem, Rgba cap) {
  Saved s(cr);
  cairo_translate(cr, cx, base_y);
  cairo_scale(cr, width / 32.0, width / 32.0);
  const Rgba line = Darker(gold, 0.55);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (rank == KING) {
    cairo_move_to(cr, -16, 2);
    cairo_line_to(cr, -16, -16);
    cairo_line_to(cr, -8, -7);
    cairo_line_to(cr, 0, -19);
    cairo_line_to(cr, 8, -7);
    cairo_line_to(cr, 16, -16);
    cairo_line_to(cr, 16, 2);
    cairo_close_path(cr);
    FillVertical(cr, -19, 2, Lighter(gold, 0.35), Darker(gold, 0.1));
    Outline(cr, line);
    for (double tx : {-16.0, 0.0, 16.0}) {
      // Each ball is centred one unit above its point: -20 over -19 in the middle, -17 over -16 at
      // the sides.
      Circle(cr, tx, tx == 0 ? -20 : -17, 2.2);
      FillAndOutline(cr, Lighter(gold, 0.3), line);
    }
    // The band comes after the points so that it covers their lower edge at y = 2.
    RoundedRect(cr, -16, -3, 32, 6, 1.5);
    FillAndOutline(cr, Darker(gold, 0.08), line);
    for (double gx : {-9.0, 0.0, 9.0}) {
      Circle(cr, gx, 0, 2);
      FillAndOutline(cr, gx == 0 ? gem : Lighter(gem, 0.35), line);
    }
  } else if (rank == QUEEN) {
    cairo_move_to(cr, -14, 2);
    cairo_line_to(cr, -11, -7);
    cairo_line_to(cr, -5, -3);
    cairo_line_to(cr, 0, -13);
    cairo_line_to(cr, 5, -3);
    cairo_line_to(cr, 11, -7);
    cairo_line_to(cr, 14, 2);
    cairo_close_path(cr);
    FillVertical(cr, -13, 2, Lighter(gold, 0.35), Darker(gold, 0.1));
    Outline(cr, line);
    for (double tx : {-11.0, 0.0, 11.0}) {
      Circle(cr, tx, tx == 0 ? -14 : -8, 2);
      FillAndOutline(cr, Hex(0xfdfbf3), line);
    }
    Circle(cr, 0, -2, 2.2);
    FillAndOutline(cr, gem, line);
  } else {
    // Feathered cap: a soft dome on a band, the feather sweeping up and back.
    cairo_move_to(cr, 6, -6);
    cairo_curve_to(cr, 14, -14, 20, -20, 30, -24);
    cairo_curve_to(cr, 26, -14, 18, -6, 8, -2);
    cairo_close_path(cr);
    FillAndOutline(cr, Lighter(gem, 0.2), Darker(gem, 0.4));
    // The dome is painted over the feather's root, and the band then covers the dome's flat base.
    cairo_move_to(cr, -15, 0);
    cairo_curve_to(cr, -15, -12, -6, -16, 1, -16);
    cairo_curve_to(cr, 10, -16, 16, -10, 15, 0);
    cairo_close_path(cr);
    FillVertical(cr, -16, 0, Lighter(cap, 0.25), Darker(cap, 0.1));
    Outline(cr, Darker(cap, 0.5));
    RoundedRect(cr, -16, -3, 32, 6, 2);
    FillAndOutline(cr, gold, line);
    Circle(cr, 9, -1, 2.2);
    FillAndOutline(cr, gem, line);
  }
}

void DrawCourtPanel(cairo_t* cr, int rank, int suit, Rgba ink, const CourtPalette& palette,
                    double x, double y, double w, double h) {
  Saved s(cr);
  RoundedRect(cr, x, y, w, h, 6);
  FillVertical(cr, y, y + h, Lighter(palette.panel, 0.3), palette.panel);
  cairo_clip_preserve(cr);
  // The preserved rectangle has served as both background and clip. Without this reset it would
  // become part of the figure's first shape.
  cairo_new_path(cr);
  // The two scales are independent, so the figure stretches to fit the rectangle. A 140 x 182
  // panel gives about 1.029 across and 0.989 down.
  const double sx = w / HALF_W;
  const double sy = (h / 2) / HALF_H;
  for (int half = 0; half < 2; ++half) {
    // Each half starts from the panel's own transform; otherwise the second would stack its scale
    // on top of the first.
    Saved hs(cr);
    if (half == 1) {  // the lower half is the upper one turned about the centre
      // Cairo applies the last transform to the points first: centre to origin, half turn, and
      // back. With a panel at 20, 72 of 140 x 182, the corner (20, 72) lands on (160, 254).
      cairo_translate(cr, x + w / 2, y + h / 2);
      cairo_rotate(cr, M_PI);
      cairo_translate(cr, -(x + w / 2), -(y + h / 2));
    }
    cairo_translate(cr, x, y);
    cairo_scale(cr, sx, sy);
    HalfFigure(cr, rank, suit, ink, palette);
  }
  // The frame's stroke lies half outside the rectangle and would lose that half under the clip.
  cairo_reset_clip(cr);
  // Drawn after both halves so that it covers the seam between them.
  cairo_move_to(cr, x + 4, y + h / 2);
  cairo_line_to(cr, x + w - 4, y + h / 2);
  SetColor(cr, Darker(palette.trim, 0.25));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  RoundedRect(cr, x, y, w, h, 6);
  SetColor(cr, ink);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  RoundedRect(cr, x + 3, y + 3, w - 6, h - 6, 4);
  SetColor(cr, WithAlpha(palette.trim, 0.9));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

}  // namespace artgen
