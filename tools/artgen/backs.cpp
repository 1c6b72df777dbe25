// Card backs: a white rim around a patterned field, each with its own colour and motif.
#include <cmath>
#include <string>

#include "faces.h"
#include "jobs.h"
#include "suits.h"

namespace artgen {
namespace {

// Draws the card backs listed in BACKS, one queued job per entry. DrawBack lays down the white
// card, fills the inner field with the entry's gradient, clips to that field and hands over to the
// entry's pattern function, then adds two border lines on top. Patterns take their colours from
// the Back they are given and may draw well past the field, because the clip cuts them off. Most
// finish with a centre emblem that covers the busy middle of the motif.
constexpr double RIM = 8;
constexpr double FIELD_RADIUS = 8;
constexpr double FIELD_X = RIM, FIELD_Y = RIM;
constexpr double FIELD_W = CARD_WIDTH - 2 * RIM, FIELD_H = CARD_HEIGHT - 2 * RIM;
constexpr double MID_X = CARD_WIDTH / 2.0, MID_Y = CARD_HEIGHT / 2.0;

// One design. The top and bottom colours make the field gradient and are reused for emblems, while
// accent draws the motif. The pattern function receives the record itself, so one function could
// serve several colourings.
struct Back {
  const char* id;
  const char* note;
  Rgba top, bottom, accent;
  void (*pattern)(cairo_t*, const Back&);
};

// Uses up the current path, as cairo_stroke does. Where the outline is still needed afterwards,
// the callers use StrokeKeep and clear the path themselves.
void Stroke(cairo_t* cr, Rgba c, double w) {
  SetColor(cr, c);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

// Draws a disc with a double ring and a suit in the middle. Patterns call it last so that it lies
// over their lines.
void Medallion(cairo_t* cr, const Back& b, int suit, double r) {
  Circle(cr, MID_X, MID_Y, r);
  // The gradient centre is raised by a third of the radius, as if lit from above. With r = 30 it
  // sits 10 higher and ends at 36, so the lower rim gets the darkest colour.
  FillRadial(cr, MID_X, MID_Y - r / 3, r * 1.2, Lighter(b.top, 0.15), Darker(b.bottom, 0.1));
  StrokeKeep(cr, b.accent, 2);
  cairo_new_path(cr);
  Circle(cr, MID_X, MID_Y, r - 5);
  Stroke(cr, WithAlpha(b.accent, 0.6), 1);
  SuitPath(cr, suit, MID_X, MID_Y, r * 0.95);
  SetColor(cr, b.accent);
  cairo_fill(cr);
}

void Lattice(cairo_t* cr, const Back& b) {
  constexpr double STEP = 15;
  // Two diagonals leave each point of the top edge, one to each side. Starting a card height to
  // the left and ending as far to the right brings in the lines that enter through the sides.
  for (double d = -CARD_HEIGHT; d < CARD_WIDTH + CARD_HEIGHT; d += STEP) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + CARD_HEIGHT, CARD_HEIGHT);
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d - CARD_HEIGHT, CARD_HEIGHT);
  }
  Stroke(cr, WithAlpha(b.accent, 0.45), 1.2);
  for (double y = 0; y < CARD_HEIGHT; y += STEP / 2) {
    // 7.5 is exact in binary, so the running sum divides back to a whole row number. Odd rows
    // start 7.5 further right, which matches the spacing of the line crossings.
    const int row = static_cast<int>(y / (STEP / 2));
    for (double x = (row % 2) * STEP / 2; x < CARD_WIDTH; x += STEP) Circle(cr, x, y, 1.6);
  }
  SetColor(cr, WithAlpha(b.accent, 0.8));
  cairo_fill(cr);
  Medallion(cr, b, SPADES, 30);
}

void Rosette(cairo_t* cr, const Back& b) {
  // Works from the outer ring inwards so that inner petals overlap outer ones. The radius goes
  // from 105 down to 15 and the petal count from 34 down to 10.
  for (int ring = 7; ring >= 1; --ring) {
    const int petals = 6 + ring * 4;
    const double r = ring * 15.0;
    for (int i = 0; i < petals; ++i) {
      Saved s(cr);
      cairo_translate(cr, MID_X, MID_Y);
      // Odd rings are turned by half a petal. Ring 3 has 18 petals 20 degrees apart, so its first
      // one stands at 10 degrees.
      cairo_rotate(cr, (i + 0.5 * (ring % 2)) * 2 * M_PI / petals);
      cairo_translate(cr, 0, -r);
      cairo_scale(cr, 0.45, 1);
      Circle(cr, 0, 0, 9);
    }
    // The transform is already undone here, but cairo fixed the path points as they were added, so
    // the whole ring can be filled in one go.
    SetColor(cr, ring % 2 ? WithAlpha(b.accent, 0.55) : WithAlpha(Lighter(b.top, 0.25), 0.8));
    cairo_fill(cr);
  }
  Medallion(cr, b, HEARTS, 22);
}

void Weave(cairo_t* cr, const Back& b) {
  constexpr double CELL = 18;
  for (double y = 0; y < CARD_HEIGHT; y += CELL) {
    for (double x = 0; x < CARD_WIDTH; x += CELL) {
      // Cells alternate like a chessboard between strips running across and strips running down.
      const bool across = (static_cast<int>(x / CELL) + static_cast<int>(y / CELL)) % 2 == 0;
      for (int k = 0; k < 3; ++k) {
        if (across) {
          // The three strips start at 1, 7 and 13 and are 4.5 thick, so the last ends at 17.5,
          // inside the 18-unit cell.
          RoundedRect(cr, x + 1, y + 1 + k * 6, CELL - 2, 4.5, 2);
        } else {
          RoundedRect(cr, x + 1 + k * 6, y + 1, 4.5, CELL - 2, 2);
        }
      }
      SetColor(cr, WithAlpha(b.accent, across ? 0.55 : 0.35));
      cairo_fill(cr);
    }
  }
  Medallion(cr, b, CLUBS, 28);
}

void Deco(cairo_t* cr, const Back& b) {
  constexpr double R = 14;
  for (int row = 0; row * R * 0.9 < CARD_HEIGHT + R; ++row) {
    const double y = row * R * 0.9;
    for (double x = (row % 2) * R - R; x < CARD_WIDTH + R; x += 2 * R) {
      // Gives three nested arcs per scale, with radii 14, 9.5 and 5. Odd rows are shifted by R, so
      // each scale hangs between two of the row above.
      for (double r = R; r > 3; r -= 4.5) {
        cairo_new_sub_path(cr);
        // With y pointing down, going backwards from pi to 0 passes through the bottom, so this is
        // the lower half of the circle. The new sub-path above stops a line joining it to the
        // previous arc.
        cairo_arc_negative(cr, x, y, r, M_PI, 0);
      }
    }
  }
  Stroke(cr, WithAlpha(b.accent, 0.5), 1.1);
  // A gold diamond plaque in the middle.
  cairo_move_to(cr, MID_X, MID_Y - 46);
  cairo_line_to(cr, MID_X + 32, MID_Y);
  cairo_line_to(cr, MID_X, MID_Y + 46);
  cairo_line_to(cr, MID_X - 32, MID_Y);
  cairo_close_path(cr);
  FillVertical(cr, MID_Y - 46, MID_Y + 46, b.top, b.bottom);
  StrokeKeep(cr, b.accent, 2.2);
  cairo_new_path(cr);
  SuitPath(cr, DIAMONDS, MID_X, MID_Y, 46);
  SetColor(cr, b.accent);
  cairo_fill(cr);
}

void Stars(cairo_t* cr, const Back& b) {
  Random rnd(5);
  for (int i = 0; i < 70; ++i) {
    const double x = rnd.Range(0, CARD_WIDTH), y = rnd.Range(0, CARD_HEIGHT);
    const double r = rnd.Range(1.5, 4.5);
    Star(cr, x, y, r, r * 0.45, 4, rnd.Range(0, 1));
    // Every star has its own alpha and so its own fill; the small specks below share one alpha and
    // go out in a single fill.
    SetColor(cr, WithAlpha(b.accent, rnd.Range(0.35, 0.95)));
    cairo_fill(cr);
  }
  for (int i = 0; i < 120; ++i) {
    Circle(cr, rnd.Range(0, CARD_WIDTH), rnd.Range(0, CARD_HEIGHT), rnd.Range(0.4, 1.0));
  }
  SetColor(cr, WithAlpha(b.accent, 0.6));
  cairo_fill(cr);
  Circle(cr, MID_X, MID_Y, 38);
  SetColor(cr, WithAlpha(b.accent, 0.12));
  cairo_fill(cr);
  Circle(cr, MID_X, MID_Y, 38);
  Stroke(cr, WithAlpha(b.accent, 0.7), 1.5);
  Star(cr, MID_X, MID_Y, 30, 12, 5);
  // The gold is fixed here and does not follow the accent colour.
  FillVertical(cr, MID_Y - 30, MID_Y + 30, Hex(0xfff3c4), Hex(0xf0c24b));
  cairo_new_path(cr);
}

void Waves(cairo_t* cr, const Back& b) {
  for (int row = 0; row < 40; ++row) {
    const double y0 = row * 8.0 - 10;
    cairo_move_to(cr, 0, y0);
    for (double x = 0; x <= CARD_WIDTH; x += 3) {
      // Rows lie 8 apart with an amplitude of 4. The phase step of 0.9 limits the difference
      // between neighbours to about 3.5, so the lines stay at least 4.5 apart and never cross.
      cairo_line_to(cr, x, y0 + 4 * std::sin(x * 0.11 + row * 0.9));
    }
    Stroke(cr, WithAlpha(b.accent, row % 3 == 0 ? 0.75 : 0.35), row % 3 == 0 ? 1.6 : 1);
  }
  // The corner radius is half the height, which rounds both ends into semicircles. The four suits
  // sit inside at -24, -8, 8 and 24 from the centre.
  RoundedRect(cr, MID_X - 34, MID_Y - 26, 68, 52, 26);
  FillVertical(cr, MID_Y - 26, MID_Y + 26, Lighter(b.top, 0.1), b.bottom);
  StrokeKeep(cr, b.accent, 2);
  cairo_new_path(cr);
  for (int i = 0; i < 4; ++i) {
    SuitPath(cr, i + 1, MID_X - 24 + i * 16, MID_Y, 14);
  }
  SetColor(cr, b.accent);
  cairo_fill(cr);
}

void Sunburst(cairo_t* cr, const Back& b) {
  constexpr int RAYS = 36;
  // Divides the circle into 36 sectors of 10 degrees and draws every second one, giving 18 rays.
  // The clip trims their far ends.
  for (int i = 0; i < RAYS; i += 2) {
    const double a0 = i * 2 * M_PI / RAYS, a1 = (i + 1) * 2 * M_PI / RAYS;
    cairo_move_to(cr, MID_X, MID_Y);
    cairo_line_to(cr, MID_X + 400 * std::cos(a0), MID_Y + 400 * std::sin(a0));
    cairo_line_to(cr, MID_X + 400 * std::cos(a1), MID_Y + 400 * std::sin(a1));
    cairo_close_path(cr);
  }
  FillRadial(cr, MID_X, MID_Y, 160, WithAlpha(b.accent, 0.55), WithAlpha(b.accent, 0.1));
  cairo_new_path(cr);
  for (double r : {70.0, 58.0}) {
    Circle(cr, MID_X, MID_Y, r);
    Stroke(cr, WithAlpha(b.accent, 0.7), 1.2);
  }
  Circle(cr, MID_X, MID_Y, 34);
  FillRadial(cr, MID_X, MID_Y - 8, 40, Hex(0xfff1c9), b.accent);
  cairo_new_path(cr);
  Star(cr, MID_X, MID_Y, 22, 9, 8);
  SetColor(cr, b.bottom);
  cairo_fill(cr);
}

void Web(cairo_t* cr, const Back& b) {
  constexpr int SPOKES = 14;
  const double reach = 180;
  for (int i = 0; i < SPOKES; ++i) {
    const double a = i * 2 * M_PI / SPOKES;
    cairo_move_to(cr, MID_X, MID_Y);
    cairo_line_to(cr, MID_X + reach * std::cos(a), MID_Y + reach * std::sin(a));
  }
  Stroke(cr, WithAlpha(b.accent, 0.7), 1.1);
  // Ring radii grow by 28% each time, so the mesh widens outwards: 12, 15.4, 19.7 and so on,
  // eleven rings up to about 142.
  for (double r = 12; r < reach; r *= 1.28) {
    for (int i = 0; i < SPOKES; ++i) {
      const double a0 = i * 2 * M_PI / SPOKES, a1 = (i + 1) * 2 * M_PI / SPOKES;
      // Control points at 84% of the radius pull each thread inwards between spokes. For r = 100
      // its middle lies about 87 from the centre, where a straight thread would be at 97.5.
      const double am = (a0 + a1) / 2, sag = r * 0.84;
      const double x0 = MID_X + r * std::cos(a0), y0 = MID_Y + r * std::sin(a0);
      // Only the first segment moves the pen; the others continue from the previous end, so the
      // ring is one closed path.
      if (i == 0) cairo_move_to(cr, x0, y0);
      cairo_curve_to(cr, MID_X + sag * std::cos(am - 0.1), MID_Y + sag * std::sin(am - 0.1),
                     MID_X + sag * std::cos(am + 0.1), MID_Y + sag * std::sin(am + 0.1),
                     MID_X + r * std::cos(a1), MID_Y + r * std::sin(a1));
    }
    cairo_close_path(cr);
  }
  Stroke(cr, WithAlpha(b.accent, 0.55), 0.9);
  Circle(cr, MID_X, MID_Y, 20);
  FillRadial(cr, MID_X, MID_Y - 6, 24, Lighter(b.accent, 0.3), Darker(b.accent, 0.3));
  cairo_new_path(cr);
  SuitPath(cr, SPADES, MID_X, MID_Y, 22);
  SetColor(cr, b.bottom);
  cairo_fill(cr);
}

const Back BACKS[] = {
    {"01", "royal blue lattice with a spade medallion", Hex(0x2f63b8), Hex(0x173c7e), Hex(0xb9d0f5),
     Lattice},
    {"02", "crimson rosette", Hex(0xb8283a), Hex(0x7c1420), Hex(0xf6c3a8), Rosette},
    {"03", "forest green basket weave", Hex(0x3a8150), Hex(0x1f5332), Hex(0xbfe2b5), Weave},
    {"04", "midnight navy with gold scales and a diamond plaque", Hex(0x1d2f5c), Hex(0x0f1a36),
     Hex(0xd9b25f), Deco},
    {"05", "violet night sky with a golden star", Hex(0x5b34a0), Hex(0x24124a), Hex(0xe9dcff), Stars},
    {"06", "teal waves with the four suits", Hex(0x13838a), Hex(0x0a5156), Hex(0x9fe3df), Waves},
    {"07", "amber sunburst", Hex(0xe29a38), Hex(0xb0521b), Hex(0xffe1a1), Sunburst},
    {"08", "charcoal spider web in gold", Hex(0x343a43), Hex(0x16191e), Hex(0xcdb57f), Web},
};

void DrawBack(Canvas& c, const Back& b) {
  cairo_t* cr = c.cr();
  CardOutline(cr, 0.75);
  FillVertical(cr, 0, CARD_HEIGHT, Hex(0xffffff), Hex(0xefefec));
  StrokeKeep(cr, Hex(0xa9adb5), 1.5);
  cairo_new_path(cr);
  {
    // Limits the clip to this block. The border lines that follow need it gone, because it would
    // cut off the outer half of the field's edge line.
    Saved s(cr);
    RoundedRect(cr, FIELD_X, FIELD_Y, FIELD_W, FIELD_H, FIELD_RADIUS);
    FillRadial(cr, MID_X, MID_Y * 0.8, CARD_HEIGHT * 0.7, b.top, b.bottom);
    cairo_clip(cr);
    cairo_new_path(cr);
    b.pattern(cr, b);
  }
  // Sits 4 units inside the field with a smaller corner radius, so it runs roughly parallel to the
  // edge.
  RoundedRect(cr, FIELD_X + 4, FIELD_Y + 4, FIELD_W - 8, FIELD_H - 8, FIELD_RADIUS - 3);
  Stroke(cr, WithAlpha(b.accent, 0.85), 1.2);
  RoundedRect(cr, FIELD_X, FIELD_Y, FIELD_W, FIELD_H, FIELD_RADIUS);
  Stroke(cr, Darker(b.bottom, 0.3), 1);
}

}  // namespace

void AddBackJobs(Output& out, Jobs& jobs) {
  for (const Back& b : BACKS) {
    // b refers to the static table, but out is the caller's object and must still exist when the
    // job runs.
    jobs.push_back([&out, &b] {
      Canvas c(CARD_WIDTH, CARD_HEIGHT);
      DrawBack(c, b);
      out.Picture(std::string(CARD_FOLDER) + "/" + CARD_BACK_PREFIX + b.id, c,
                  std::string("card back: ") + b.note);
    });
  }
}

}  // namespace artgen
