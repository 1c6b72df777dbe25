// Full-colour pictures: rating stars, the daily crown and medals, the trophy, the gift,
// the title ribbon, the logo and the advertising frames.
#include <cmath>
#include <string>

#include "faces.h"
#include "jobs.h"
#include "suits.h"
#include "ui.h"

namespace artgen {
namespace {

// Paints award, gift, logo and advertising pictures with cairo and passes them to the Output.
// AddAwardJobs queues closures and draws nothing itself. When a closure runs, its function makes a
// new Canvas for each picture, paints from back to front and ends in Emit. Later paint covers
// earlier paint, so a shadow comes before the shape that casts it. Shapes on a canvas share one
// current path, so an outline is cleared or used up by a fill before the next shape starts. The
// pictures share nothing but the constant colours and the Output.
struct Metal {
  // Gradients run between two of these shades, and outlines are based on dark. Metals are filled
  // in by position, so reordering the fields would swap shades without a compile error.
  Rgba light, mid, dark;
};
const Metal GOLD_METAL{Hex(0xfff1a8), Hex(0xf2b92f), Hex(0xb8780f)};
const Metal SILVER_METAL{Hex(0xffffff), Hex(0xc9d0d8), Hex(0x7f8a96)};
const Metal BRONZE_METAL{Hex(0xffd3a8), Hex(0xd98a4a), Hex(0x8f4f22)};
// Stands for what has not been earned: the grey crown and the locked medal use it.
const Metal GREY_METAL{Hex(0xe6e8eb), Hex(0xb9bfc6), Hex(0x8d949c)};

// The name comes without a folder, which UiPath adds. A null border means the picture has no
// nine-slice border. Callers pass the address of a local Border, so the pointer is good only until
// their block ends.
void Emit(Output& out, const std::string& name, const Canvas& c, const std::string& note,
          const Border* border = nullptr) {
  out.Picture(UiPath(name), c, note, border);
}

void Stars(Output& out) {
  for (bool lit : {true, false}) {
    Canvas c(96, 96);
    // One shape serves both shadow and body, so they cannot drift apart. With a point upwards the
    // star spans y 9 (51 - 42) to about 85, which is why a centre at 51 looks centred on 96
    // pixels.
    auto shape = [](cairo_t* cr) { Star(cr, 48, 51, 42, 19, 5); };
    if (lit) DropShadow(c, 0, 2, 3, WithAlpha(Hex(0xb36b00), 0.45), shape);
    cairo_t* cr = c.cr();
    shape(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (lit) {
      FillVertical(cr, 8, 92, GOLD_METAL.light, GOLD_METAL.mid);
      StrokeKeep(cr, GOLD_METAL.dark, 3);
    } else {
      SetColor(cr, Hex(0xdfe3e8));
      cairo_fill_preserve(cr);
      StrokeKeep(cr, Hex(0xaeb6c0), 3);
    }
    // Drops the star outline; otherwise the facet's fill below would cover the whole star with it.
    cairo_new_path(cr);
    if (lit) {  // a bright facet on the upper-left arm
      cairo_move_to(cr, 48, 14);
      cairo_line_to(cr, 48, 51);
      cairo_line_to(cr, 12, 39);
      cairo_line_to(cr, 37, 37);
      cairo_close_path(cr);
      SetColor(cr, WithAlpha(Hex(0xffffff), 0.35));
      cairo_fill(cr);
    }
    Emit(out, lit ? "star_on" : "star_off", c,
         lit ? "rating star, lit (the star's Selected child)" : "rating star, not lit");
  }
}

// Takes just the mid shade of the metal, for two of the colours given to DrawHeadwear; light and
// dark have no effect here. The gem colour is chosen separately.
void Crown(Output& out, const std::string& name, const Metal& m, Rgba gem, const std::string& note) {
  Canvas c(128, 128);
  // The shadow is cast by a plain 96x68 block, not by the crown's own outline, so it must be
  // adjusted by hand if the crown is moved or resized.
  DropShadow(c, 0, 3, 3, WithAlpha(Hex(0x000000), 0.3), [](cairo_t* cr) {
    cairo_rectangle(cr, 16, 34, 96, 68);
  });
  cairo_t* cr = c.cr();
  DrawHeadwear(cr, KING, 64, 88, 100, m.mid, gem, m.mid);
  // Sheen along the band.
  RoundedRect(cr, 20, 80, 88, 4, 2);
  SetColor(cr, WithAlpha(Hex(0xffffff), 0.35));
  cairo_fill(cr);
  Emit(out, name, c, note);
}

// The straps are painted first and end at y 100, while the disc starts at y 74 (130 - 56), so the
// disc hides their lower ends.
void Medal(Output& out, const std::string& name, const Metal& m, Rgba strap_a, Rgba strap_b,
           const std::string& note) {
  Canvas c(160, 200);
  cairo_t* cr = c.cr();
  // Ribbon straps.
  const std::pair<double, Rgba> straps[] = {{-1, strap_a}, {1, strap_b}};
  // side mirrors the strap about x 80. For -1 the top runs from x 72 to 36 and the bottom from 60
  // to 90; for 1 the bottom runs from 100 to 70. The two overlap between 70 and 90, where strap_b
  // lies on top.
  for (const auto& [side, col] : straps) {
    cairo_move_to(cr, 80 + side * 8, 4);
    cairo_line_to(cr, 80 + side * 44, 4);
    cairo_line_to(cr, 80 + side * 20, 100);
    cairo_line_to(cr, 80 - side * 10, 100);
    cairo_close_path(cr);
    FillVertical(cr, 4, 100, Lighter(col, 0.15), Darker(col, 0.2));
    StrokeKeep(cr, Darker(col, 0.4), 1.5);
    cairo_new_path(cr);
  }
  auto disc = [](cairo_t* k) { Circle(k, 80, 130, 56); };
  DropShadow(c, 0, 3, 4, WithAlpha(Hex(0x000000), 0.35), disc);
  disc(cr);
  FillVertical(cr, 74, 186, m.light, m.dark);
  StrokeKeep(cr, Darker(m.dark, 0.2), 2);
  cairo_new_path(cr);
  Circle(cr, 80, 130, 44);
  // The inner disc's gradient ends on light where the rim's ends on dark, which sets the two
  // apart.
  FillVertical(cr, 86, 174, m.mid, m.light);
  StrokeKeep(cr, WithAlpha(m.dark, 0.8), 2);
  cairo_new_path(cr);
  // Laurel leaves round the star.
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 6; ++i) {
      // The angle starts at straight down, since y grows downwards. Leaves go from 0.5 to 2.15
      // radians (0.5 + 5 * 0.33) away from it on both sides, which leaves the wreath open at the
      // top.
      const double a = M_PI / 2 + side * (0.5 + i * 0.33);
      // The guard undoes the transform after each leaf, but cairo keeps the path across a restore.
      // The twelve flattened circles therefore pile up in one path and are filled together after
      // the loops.
      Saved s(cr);
      cairo_translate(cr, 80 + 35 * std::cos(a), 130 + 35 * std::sin(a));
      cairo_rotate(cr, a + side * 0.6);
      cairo_scale(cr, 1, 0.45);
      Circle(cr, 0, 0, 7);
    }
  }
  SetColor(cr, WithAlpha(m.dark, 0.75));
  cairo_fill(cr);
  Star(cr, 80, 131, 24, 10, 5);
  FillVertical(cr, 106, 156, m.light, m.mid);
  StrokeKeep(cr, m.dark, 2);
  Emit(out, name, c, note);
}

void Rays(Output& out) {
  constexpr int S = 512;
  Canvas c(S, S);
  cairo_t* cr = c.cr();
  constexpr int RAYS = 24;
  for (int i = 0; i < RAYS; ++i) {
    // A step is 15 degrees (360 / 24) and a wedge covers half of it, 7.5 degrees, so rays and gaps
    // are equally wide.
    const double a0 = i * 2 * M_PI / RAYS, a1 = a0 + M_PI / RAYS;
    cairo_move_to(cr, S / 2.0, S / 2.0);
    cairo_arc(cr, S / 2.0, S / 2.0, S / 2.0, a0, a1);
    cairo_close_path(cr);
  }
  // All wedges are filled at once with one gradient about the centre. Its alpha reaches 0 at the
  // radius of 256, so no hard edge shows at the picture's border.
  FillRadial(cr, S / 2.0, S / 2.0, S / 2.0, Hex(0xfff3b8, 0.75), Hex(0xffd34d, 0.0));
  cairo_new_path(cr);
  Circle(cr, S / 2.0, S / 2.0, S * 0.28);
  FillRadial(cr, S / 2.0, S / 2.0, S * 0.28, Hex(0xffffff, 0.8), Hex(0xfff0a0, 0.0));
  Emit(out, "award_rays", c, "glowing sunburst behind an awarded crown or medal (turn it slowly)");
}

void Trophy(Output& out) {
  Canvas c(160, 160);
  auto cup = [](cairo_t* cr) {
    cairo_move_to(cr, 40, 18);
    cairo_line_to(cr, 120, 18);
    cairo_curve_to(cr, 120, 70, 104, 92, 80, 96);
    cairo_curve_to(cr, 56, 92, 40, 70, 40, 18);
    cairo_close_path(cr);
  };
  // The block below the cup stands for stem, foot and base. The handles are not part of the
  // shadow.
  DropShadow(c, 0, 3, 4, WithAlpha(Hex(0x000000), 0.3), [&](cairo_t* cr) {
    cup(cr);
    cairo_rectangle(cr, 44, 96, 72, 50);
  });
  cairo_t* cr = c.cr();
  // Handles go on before the cup, which then covers their inner ends.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 80 + side * 40, 30);
    cairo_curve_to(cr, 80 + side * 68, 28, 80 + side * 66, 72, 80 + side * 30, 74);
    SetColor(cr, GOLD_METAL.dark);
    cairo_set_line_width(cr, 9);
    // The same curve is stroked twice, 9 wide in dark and then 5 wide in mid, leaving a dark edge
    // of 2 on both sides. The first stroke must preserve the path for the second.
    cairo_stroke_preserve(cr);
    SetColor(cr, GOLD_METAL.mid);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  cup(cr);
  // This gradient runs sideways with three stops, so it is built by hand. The brightest stop,
  // 0.35, falls at x 68 (40 + 0.35 * 80), left of the middle, which makes the cup look round.
  cairo_pattern_t* p = cairo_pattern_create_linear(40, 0, 120, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, GOLD_METAL.mid.r, GOLD_METAL.mid.g, GOLD_METAL.mid.b);
  cairo_pattern_add_color_stop_rgb(p, 0.35, GOLD_METAL.light.r, GOLD_METAL.light.g, GOLD_METAL.light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, GOLD_METAL.dark.r, GOLD_METAL.dark.g, GOLD_METAL.dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // cairo_set_source took its own reference, so this releases ours; without it the pattern would
  // leak.
  cairo_pattern_destroy(p);
  StrokeKeep(cr, Darker(GOLD_METAL.dark, 0.2), 2);
  cairo_new_path(cr);
  RoundedRect(cr, 34, 14, 92, 10, 4);
  FillVertical(cr, 14, 24, GOLD_METAL.light, GOLD_METAL.mid);
  StrokeKeep(cr, GOLD_METAL.dark, 2);
  cairo_new_path(cr);
  cairo_rectangle(cr, 72, 96, 16, 18);
  FillVertical(cr, 96, 114, GOLD_METAL.mid, GOLD_METAL.dark);
  cairo_new_path(cr);
  RoundedRect(cr, 50, 112, 60, 12, 4);
  FillVertical(cr, 112, 124, GOLD_METAL.light, GOLD_METAL.mid);
  StrokeKeep(cr, GOLD_METAL.dark, 2);
  cairo_new_path(cr);
  RoundedRect(cr, 42, 124, 76, 22, 5);
  FillVertical(cr, 124, 146, Hex(0x6b4a2e), Hex(0x3f2a18));
  cairo_new_path(cr);
  RoundedRect(cr, 62, 130, 36, 10, 2);
  SetColor(cr, GOLD_METAL.mid);
  cairo_fill(cr);
  Star(cr, 80, 50, 18, 8, 5);
  SetColor(cr, WithAlpha(Hex(0xffffff), 0.85));
  cairo_fill(cr);
  Emit(out, "trophy", c, "golden cup for the game-complete dialog");
}

void Gift(Output& out) {
  {
    Canvas c(128, 128);
    // The shadow comes from a simple block around the box; the bow casts none.
    DropShadow(c, 0, 3, 3, WithAlpha(Hex(0x000000), 0.3), [](cairo_t* cr) {
      cairo_rectangle(cr, 18, 44, 92, 74);
    });
    cairo_t* cr = c.cr();
    const Rgba red = Hex(0xe6474a), ribbon = Hex(0xffd34f);
    // Bow.
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, 64, 40);
      cairo_curve_to(cr, 64 + side * 10, 8, 64 + side * 40, 12, 64 + side * 30, 36);
      cairo_curve_to(cr, 64 + side * 24, 44, 64 + side * 8, 44, 64, 40);
      FillVertical(cr, 10, 44, Lighter(ribbon, 0.3), Darker(ribbon, 0.1));
      StrokeKeep(cr, Hex(0xc48a12), 2);
      cairo_new_path(cr);
    }
    RoundedRect(cr, 22, 56, 84, 62, 6);
    FillVertical(cr, 56, 118, red, Darker(red, 0.2));
    StrokeKeep(cr, Darker(red, 0.45), 2);
    cairo_new_path(cr);
    // The lid spans y 40 to 60 and hides the box's upper edge at 56. The band and the knot follow,
    // so that they lie over both.
    RoundedRect(cr, 14, 40, 100, 20, 6);
    FillVertical(cr, 40, 60, Lighter(red, 0.15), red);
    StrokeKeep(cr, Darker(red, 0.45), 2);
    cairo_new_path(cr);
    cairo_rectangle(cr, 56, 40, 16, 78);
    FillVertical(cr, 40, 118, Lighter(ribbon, 0.2), Darker(ribbon, 0.15));
    cairo_new_path(cr);
    Circle(cr, 64, 40, 7);
    FillVertical(cr, 33, 47, Lighter(ribbon, 0.3), ribbon);
    StrokeKeep(cr, Hex(0xc48a12), 2);
    Emit(out, "icon_gift", c, "gift box: the gift icon of the promotion views");
  }
  {
    Canvas c(144, 144);
    cairo_t* cr = c.cr();
    DropShadow(c, 0, 3, 4, WithAlpha(Hex(0x000000), 0.35), [](cairo_t* k) { RoundedRect(k, 8, 8, 128, 128, 30); });
    RoundedRect(cr, 8, 8, 128, 128, 30);
    FillVertical(cr, 8, 136, Hex(0xffc25a), Hex(0xf07f1e));
    cairo_new_path(cr);
    // The white field must agree with the size and position given in the note below: 16 + 112 =
    // 128, inside a tile that ends at 136.
    RoundedRect(cr, 16, 16, 112, 112, 24);
    SetColor(cr, Hex(0xffffff));
    cairo_fill(cr);
    Emit(out, "gift_icon_frame", c,
         "frame of the gift icon: the downloaded picture goes inside, 112x112 at (16,16)");
  }
}

void Ribbon(Output& out) {
  constexpr int W = 512, H = 128;
  Canvas c(W, H);
  cairo_t* cr = c.cr();
  const Rgba red = Hex(0xd9413c);
  for (int side = -1; side <= 1; side += 2) {
    // x is the outer edge of a tail, and subtracting side * n moves n inwards from it. With n = 90
    // the inner end is at 90 on the left and at 422 on the right.
    const double x = side < 0 ? 0 : W;
    cairo_move_to(cr, x, 40);
    cairo_line_to(cr, x - side * 90, 40);
    cairo_line_to(cr, x - side * 90, 116);
    cairo_line_to(cr, x, 116);
    cairo_line_to(cr, x - side * 26, 78);
    cairo_close_path(cr);
    FillVertical(cr, 40, 116, Darker(red, 0.1), Darker(red, 0.3));
    cairo_new_path(cr);
    // The small dark triangle is the fold. Its upper edge is at y 100, exactly where the front
    // band ends, so it seems to go behind the band.
    cairo_move_to(cr, x - side * 70, 100);
    cairo_line_to(cr, x - side * 90, 116);
    cairo_line_to(cr, x - side * 90, 100);
    cairo_close_path(cr);
    SetColor(cr, Darker(red, 0.55));
    cairo_fill(cr);
  }
  RoundedRect(cr, 70, 14, W - 140, 86, 6);
  FillVertical(cr, 14, 100, Lighter(red, 0.12), Darker(red, 0.08));
  cairo_new_path(cr);
  cairo_rectangle(cr, 70, 22, W - 140, 3);
  cairo_rectangle(cr, 70, 89, W - 140, 3);
  SetColor(cr, WithAlpha(Hex(0xffd9a0), 0.7));
  cairo_fill(cr);
  // The 140 fixed at both ends holds the tail (90) and the band's corner (70 + 6), so the folds
  // keep their shape. The middle 232 of 512 stretches.
  const Border b{140, 0, 140, 0};
  Emit(out, "ribbon_banner", c, "title ribbon with folded ends (put the title text on it)", &b);
}

// Where one card of a fan lies: turned by `angle` about the point (x, y) under its bottom edge's
// middle, scaled, and lifted `lift` above that point.
struct FanPlace {
  // angle is in radians and positive turns clockwise on screen. lift is in canvas pixels and is
  // not affected by scale.
  double x, y, angle, scale, lift;
};
struct FanShadow {
  double dy;
  int blur;
  double alpha;
};
// One card of a fan with its shadow beneath it.
void FannedCard(const Canvas& c, const FanPlace& p, const FanShadow& shadow, std::pair<int, int> card) {
  // Cairo applies the last call to a point first: the card is scaled, moved so that its bottom
  // middle lies lift above the origin, turned, and then carried to (x, y). Changing the order of
  // the calls changes the point it turns about.
  auto place = [&](cairo_t* k) {
    cairo_translate(k, p.x, p.y);
    cairo_rotate(k, p.angle);
    cairo_translate(k, -CARD_WIDTH * p.scale / 2, -CARD_HEIGHT * p.scale - p.lift);
    cairo_scale(k, p.scale, p.scale);
  };
  DropShadow(c, 0, shadow.dy, shadow.blur, WithAlpha(Hex(0x000000), shadow.alpha), [&](cairo_t* k) {
    Saved s(k);
    place(k);
    CardOutline(k);
  });
  cairo_t* cr = c.cr();
  // Restores the transform on return, so the next card of the fan starts from plain canvas
  // coordinates.
  Saved s(cr);
  place(cr);
  DrawFace(cr, 1, card.first, card.second);
}

void Logo(Output& out) {
  constexpr int W = 480, H = 320;
  Canvas c(W, H);
  const std::pair<int, int> fan[] = {{SPADES, 1}, {HEARTS, 13}, {CLUBS, 12}, {DIAMONDS, 11}, {SPADES, 10}};
  constexpr double SCALE = 0.82;
  for (int i = 0; i < 5; ++i) {
    // The angles run from -0.44 to 0.44 radians, and the middle card (i = 2) stands upright. All
    // turn about (240, 290), below the cards. Later cards cover earlier ones, so the array order
    // is the stacking order from left to right.
    FannedCard(c, {W / 2.0, H - 30.0, (i - 2) * 0.22, SCALE, 10}, {4, 5, 0.35}, fan[i]);
  }
  Emit(out, "logo", c, "fan of five cards for the loading and home screens");
}

// The window's icon: two fanned spades on a tile of felt.
void AppIcon(Output& out) {
  constexpr int SIZE = 128;
  constexpr double SCALE = 0.36;
  Canvas c(SIZE, SIZE);
  cairo_t* cr = c.cr();
  RoundedRect(cr, 4, 4, SIZE - 8, SIZE - 8, 22);
  FillVertical(cr, 4, SIZE - 4, Hex(0x2f9a5a), Hex(0x16603a));
  cairo_new_path(cr);
  const std::pair<int, int> fan[] = {{SPADES, 13}, {SPADES, 1}};
  for (int i = 0; i < 2; ++i) {
    // With a lift of 0 both cards turn about their own bottom middle at (64, 114), by -0.2 and 0.2
    // radians.
    FannedCard(c, {SIZE / 2.0, SIZE - 14.0, (i == 0 ? -1 : 1) * 0.2, SCALE, 0}, {3, 4, 0.4}, fan[i]);
  }
  Emit(out, "app_icon", c, "the window's icon");
}

void Ads(Output& out) {
  {
    Canvas c(96, 96);
    // The inset of 1.5 is half the stroke width of 3, so the outline fills 0 to 3 and is not cut
    // off at the canvas edge.
    RoundedRect(c.cr(), 1.5, 1.5, 93, 93, 16);
    SetColor(c.cr(), Hex(0xffffff));
    cairo_fill_preserve(c.cr());
    StrokeKeep(c.cr(), Hex(0xc9ced6), 3);
    const Border b{24, 24, 24, 24};
    Emit(out, "ad_frame", c, "frame of an advertising box (boxRectTrans)", &b);
  }
  {
    Canvas c(72, 36);
    RoundedRect(c.cr(), 1, 1, 70, 34, 9);
    FillVertical(c.cr(), 1, 35, Hex(0xffd84d), Hex(0xf5b820));
    cairo_new_path(c.cr());
    CenterText(c.cr(), "AD", Font::SansBold, 20, 36, 18, Hex(0x2b2b2b));
    Emit(out, "ad_label", c, "small 'AD' tag for promotion pictures");
  }
  {
    Canvas c(256, 256);
    cairo_t* cr = c.cr();
    RoundedRect(cr, 0, 0, 256, 256, 24);
    FillVertical(cr, 0, 256, Hex(0xeef1f5), Hex(0xdde2e8));
    cairo_new_path(cr);
    cairo_move_to(cr, 48, 190);
    cairo_line_to(cr, 110, 110);
    cairo_line_to(cr, 150, 160);
    cairo_line_to(cr, 172, 136);
    cairo_line_to(cr, 212, 190);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xb3bcc7));
    cairo_fill(cr);
    // The sun takes the hills' colour, which is still the current source. cairo_fill has already
    // emptied the path, so no cairo_new_path is needed.
    Circle(cr, 178, 84, 18);
    cairo_fill(cr);
    Emit(out, "ad_placeholder", c, "stands in for a promotion picture that has not loaded");
  }
  {
    Canvas c(160, 160);
    cairo_t* cr = c.cr();
    Circle(cr, 80, 80, 74);
    FillVertical(cr, 6, 154, Hex(0x5cb0f0), Hex(0x2b7fcb));
    cairo_new_path(cr);
    cairo_move_to(cr, 52, 36);
    cairo_line_to(cr, 108, 36);
    cairo_curve_to(cr, 108, 62, 84, 72, 84, 80);
    cairo_curve_to(cr, 84, 88, 108, 98, 108, 124);
    cairo_line_to(cr, 52, 124);
    cairo_curve_to(cr, 52, 98, 76, 88, 76, 80);
    cairo_curve_to(cr, 76, 72, 52, 62, 52, 36);
    cairo_close_path(cr);
    SetColor(cr, WithAlpha(Hex(0xffffff), 0.9));
    cairo_fill(cr);
    // Lower and upper sand are two closed figures in one path, filled together in gold over the
    // white glass.
    cairo_move_to(cr, 60, 120);
    cairo_curve_to(cr, 64, 104, 78, 100, 80, 94);
    cairo_curve_to(cr, 82, 100, 96, 104, 100, 120);
    cairo_close_path(cr);
    cairo_move_to(cr, 62, 48);
    cairo_line_to(cr, 98, 48);
    cairo_curve_to(cr, 94, 60, 84, 64, 80, 70);
    cairo_curve_to(cr, 76, 64, 66, 60, 62, 48);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xf2b92f));
    cairo_fill(cr);
    // The bars cover y 27 to 37 and 123 to 133, hiding the flat ends of the glass at 36 and 124.
    for (double y : {32.0, 128.0}) RoundedRect(cr, 44, y - 5, 72, 10, 4);
    SetColor(cr, Hex(0x7a4b2a));
    cairo_fill(cr);
    Emit(out, "ad_break", c, "hourglass shown during an ad break");
  }
}

}  // namespace

// The closures hold out by reference, so the Output must live until the last job has run.
void AddAwardJobs(Output& out, Jobs& jobs) {
  jobs.push_back([&out] { Stars(out); });
  jobs.push_back([&out] {
    Crown(out, "crown", GOLD_METAL, Hex(0xd7263d), "gold crown: a solved day, the crown award and the crown total");
    Crown(out, "crown_grey", GREY_METAL, Hex(0x9aa1a9), "grey crown: an unsolved day's state picture");
  });
  jobs.push_back([&out] {
    Medal(out, "medal_bronze", BRONZE_METAL, Hex(0x2f6fd6), Hex(0xd64545), "bronze medal: ten solved days in a month");
    Medal(out, "medal_silver", SILVER_METAL, Hex(0x2f6fd6), Hex(0xd64545),
          "silver medal: twenty solved days in a month");
    Medal(out, "medal_gold", GOLD_METAL, Hex(0x2f6fd6), Hex(0xd64545), "gold medal: every day of a month solved");
    Medal(out, "medal_locked", GREY_METAL, Hex(0xa7adb5), Hex(0x8f969e), "grey medal: not reached yet");
  });
  jobs.push_back([&out] { Rays(out); });
  jobs.push_back([&out] { Trophy(out); });
  jobs.push_back([&out] { Gift(out); });
  jobs.push_back([&out] { Ribbon(out); });
  jobs.push_back([&out] { Logo(out); });
  jobs.push_back([&out] { AppIcon(out); });
  jobs.push_back([&out] { Ads(out); });
}

}  // namespace artgen
