// Table backdrops, drawn once at the portrait reference size (the renderer cover-scales them),
// each with a same-named thumbnail for the picker.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "jobs.h"
#include "suits.h"

namespace artgen {
namespace {

// Paints the table pictures and queues one job per BACKDROPS entry. A job runs the entry's draw
// function on a full-size canvas, saves it, then scales those same pixels down into a rounded
// thumbnail. The painters build up in layers: an opaque base, then any motif, then Grain, then
// Vignette. The order matters because Grain blends with what is already there and Vignette darkens
// the finished result. Seeds are constants written into each painter.
constexpr int BACKDROP_W = 720;
constexpr int BACKDROP_H = 1280;
constexpr int THUMB_W = 180;
constexpr int THUMB_H = 320;
constexpr double THUMB_RADIUS = 14;

void Vignette(cairo_t* cr, double strength) {
  cairo_rectangle(cr, 0, 0, BACKDROP_W, BACKDROP_H);
  cairo_pattern_t* p = cairo_pattern_create_radial(BACKDROP_W / 2.0, BACKDROP_H * 0.45, BACKDROP_W * 0.3,
                                                   BACKDROP_W / 2.0, BACKDROP_H * 0.45, BACKDROP_H * 0.75);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // cairo_set_source took its own reference, so the one from creation has to be dropped here or
  // the pattern leaks.
  cairo_pattern_destroy(p);
}

// Fine soft grain laid over the picture, like the nap of cloth or the tooth of paper.
void Grain(Canvas& c, double amount, unsigned seed, int blur) {
  Canvas layer(c.width(), c.height());
  // Mid-grey is almost neutral under the overlay operator, so only the noise's departures from it
  // lighten or darken the picture.
  SetColor(layer.cr(), Hex(0x808080));
  cairo_paint(layer.cr());
  AddNoise(layer.surface(), 0.9, seed);
  BoxBlur(layer.surface(), blur, 1);
  // Keeps the overlay operator local; the Vignette that follows in the painters needs the normal
  // one.
  Saved s(c.cr());
  cairo_set_operator(c.cr(), CAIRO_OPERATOR_OVERLAY);
  cairo_set_source_surface(c.cr(), layer.surface(), 0, 0);
  cairo_paint_with_alpha(c.cr(), amount);
}

// Shared body of the three baize tables, which differ only in colours and seed. The light centre
// sits a little above the middle of the table.
void Felt(Canvas& c, Rgba centre, Rgba edge, unsigned seed) {
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, BACKDROP_W, BACKDROP_H);
  FillRadial(cr, BACKDROP_W / 2.0, BACKDROP_H * 0.42, BACKDROP_H * 0.8, centre, edge);
  cairo_new_path(cr);
  Grain(c, 0.2, seed, 1);
  Vignette(cr, 0.35);
}

void GreenFelt(Canvas& c) { Felt(c, Hex(0x2f8a52), Hex(0x124226), 11); }
void BlueFelt(Canvas& c) { Felt(c, Hex(0x2d6db3), Hex(0x0f2a52), 12); }
void WineFelt(Canvas& c) { Felt(c, Hex(0x9a2f45), Hex(0x3a0c18), 13); }

// Smooth 1-D value noise, enough to make wood grain wander.
double Noise1(double x, unsigned seed) {
  // Maps a whole number to a repeatable value from 0 to 1, using the low 16 bits of the mix. The
  // arithmetic is unsigned so that overflow wraps instead of being undefined.
  auto hash = [seed](int i) {
    uint32_t h = static_cast<uint32_t>(i) * 374761393u + seed * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
  };
  // Blends the two neighbouring hashes with a smoothstep weight, which is flat at whole numbers
  // and so leaves no kinks. For x = 2.25, f is 0.25 and t is 0.15625, so the result is 84% hash(2)
  // and 16% hash(3).
  const int i = static_cast<int>(std::floor(x));
  const double f = x - i, t = f * f * (3 - 2 * f);
  return hash(i) * (1 - t) + hash(i + 1) * t;
}

// Computes five planks of wood pixel by pixel, then returns to cairo for the joints and the light.
void Walnut(Canvas& c) {
  constexpr int PLANK = 144;
  cairo_surface_t* s = c.surface();
  // Cairo must finish pending drawing before its pixel memory is touched directly.
  cairo_surface_flush(s);
  const int stride = cairo_image_surface_get_stride(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const Rgba dark = Hex(0x3b2213), light = Hex(0x7a4a2b);
  for (int y = 0; y < BACKDROP_H; ++y) {
    // The stride counts bytes, so the row offset is added before the cast to 32-bit pixels.
    auto* px = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < BACKDROP_W; ++x) {
      const int plank = x / PLANK;
      const double u = x - plank * PLANK;
      // A separate seed per plank makes the grain break at the seams instead of running across the
      // table.
      const unsigned seed = 17u + static_cast<unsigned>(plank) * 31u;
      // Shifts the grain sideways as y changes: a slow drift of up to 44 pixels plus a finer
      // wobble of up to 5. Pixels with equal w form one grain line.
      const double wander = 44 * Noise1(y * 0.0022, seed) + 5 * Noise1(y * 0.02, seed + 3);
      const double w = u + wander;
      double g = 0.5 + 0.5 * std::sin(w * 0.075 + 5 * Noise1(w * 0.02, seed + 5));
      // The three weights add up to 1, so g stays within 0 to 1. The plank tint can go up to 1.15,
      // which is why the product is clamped below.
      g = std::pow(g, 1.6) * 0.6 + 0.28 * Noise1(w * 0.7, seed + 9) + 0.12 * Noise1(w * 2.3, seed + 4);
      const double tint = 0.85 + 0.3 * Noise1(plank * 1.7, 99);
      Rgba col = Mix(dark, light, std::clamp(g * tint, 0.0, 1.0));
      // Darkens columns 0, 1 and 143 of each plank, giving a seam three pixels wide between
      // neighbours.
      if (u < 2 || u > PLANK - 2) col = Darker(col, 0.55);
      const auto ch = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255); };
      // Full alpha means the colour channels need no premultiplying.
      px[x] = 0xff000000u | (ch(col.r) << 16) | (ch(col.g) << 8) | ch(col.b);
    }
  }
  // Tells cairo that the pixels changed behind its back; needed before it draws on this surface
  // again.
  cairo_surface_mark_dirty(s);
  // End joints of the planks, staggered.
  cairo_t* cr = c.cr();
  for (int p = 0; p < BACKDROP_W / PLANK; ++p) {
    // Spreads the joints without a random source: planks 0 to 4 get y = 200, 597, 294, 691 and
    // 388.
    const double y = 200 + ((p * 397) % 700);
    cairo_rectangle(cr, p * PLANK + 2, y, PLANK - 4, 2);
  }
  SetColor(cr, WithAlpha(Hex(0x1a0d05), 0.6));
  cairo_fill(cr);
  // A warm lamp glow over the middle of the table.
  cairo_rectangle(cr, 0, 0, BACKDROP_W, BACKDROP_H);
  // Both stops share one colour and only the alpha falls, so the glow fades out without a tinted
  // edge.
  FillRadial(cr, BACKDROP_W / 2.0, BACKDROP_H * 0.4, BACKDROP_H * 0.6, Hex(0xffc98a, 0.16),
             Hex(0xffc98a, 0));
  cairo_new_path(cr);
  Grain(c, 0.2, 21, 0);
  Vignette(cr, 0.45);
}

void Slate(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, BACKDROP_W, BACKDROP_H);
  FillVertical(cr, 0, BACKDROP_H, Hex(0x48566a), Hex(0x232b36));
  cairo_new_path(cr);
  Random rnd(31);
  for (int y = 0; y < BACKDROP_H; y += 3) {
    cairo_rectangle(cr, 0, y, BACKDROP_W, 1);
    // Each thread has its own random alpha, so it needs its own fill. The white weft goes down
    // first and the black warp crosses over it.
    SetColor(cr, WithAlpha(Hex(0xffffff), rnd.Range(0.0, 0.035)));
    cairo_fill(cr);
  }
  for (int x = 0; x < BACKDROP_W; x += 3) {
    cairo_rectangle(cr, x, 0, 1, BACKDROP_H);
    SetColor(cr, WithAlpha(Hex(0x000000), rnd.Range(0.0, 0.05)));
    cairo_fill(cr);
  }
  Grain(c, 0.25, 32, 1);
  Vignette(cr, 0.4);
}

void Twilight(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, BACKDROP_W, BACKDROP_H);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, BACKDROP_H);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.29, 0.20, 0.52);
  cairo_pattern_add_color_stop_rgb(p, 0.55, 0.13, 0.10, 0.30);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.20, 0.09, 0.27);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Random rnd(41);
  const Rgba tones[] = {Hex(0xff8fc7), Hex(0x8fb8ff), Hex(0xffd38f), Hex(0xc59bff)};
  for (int i = 0; i < 46; ++i) {
    // Centres may lie up to 40 pixels outside the picture, so some lights are cut by its edge.
    const double x = rnd.Range(-40, BACKDROP_W + 40), y = rnd.Range(-40, BACKDROP_H + 40);
    const double r = rnd.Range(20, 110);
    const Rgba t = tones[i % 4];
    Circle(cr, x, y, r);
    FillRadial(cr, x, y, r, WithAlpha(t, rnd.Range(0.05, 0.16)), WithAlpha(t, 0.0));
    cairo_new_path(cr);
  }
  Grain(c, 0.15, 42, 1);
  Vignette(cr, 0.35);
}

void TealHex(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, BACKDROP_W, BACKDROP_H);
  FillRadial(cr, BACKDROP_W / 2.0, BACKDROP_H * 0.4, BACKDROP_H * 0.8, Hex(0x238a88), Hex(0x0b3a3d));
  cairo_new_path(cr);
  constexpr double R = 38;
  // Spacing for hexagons standing on a point: sqrt(3) R across, about 65.8, and 1.5 R down, 57.
  // Both loops start at -1 to cover the left and top edges.
  const double dx = R * std::sqrt(3.0), dy = R * 1.5;
  Random rnd(51);
  for (int row = -1; row * dy < BACKDROP_H + R; ++row) {
    for (int col = -1; col * dx < BACKDROP_W + R; ++col) {
      // Alternate rows shift by half a cell. For row -1 the remainder is -1, which still counts as
      // true, so the pattern holds above the top edge.
      const double cx = col * dx + (row % 2 ? dx / 2 : 0), cy = row * dy;
      cairo_new_sub_path(cr);
      for (int k = 0; k < 6; ++k) {
        const double a = M_PI / 6 + k * M_PI / 3;
        // Corners sit at radius 35 instead of 38, which leaves a gap of about 5 pixels between
        // cells.
        cairo_line_to(cr, cx + (R - 3) * std::cos(a), cy + (R - 3) * std::sin(a));
      }
      cairo_close_path(cr);
      SetColor(cr, WithAlpha(Hex(0xffffff), rnd.Range(0.0, 0.05)));
      cairo_fill_preserve(cr);
      SetColor(cr, WithAlpha(Hex(0xbff5ef), 0.08));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
  }
  Grain(c, 0.2, 52, 1);
  Vignette(cr, 0.4);
}

void CocoaDamask(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, BACKDROP_W, BACKDROP_H);
  FillRadial(cr, BACKDROP_W / 2.0, BACKDROP_H * 0.42, BACKDROP_H * 0.8, Hex(0x8a5632), Hex(0x3a1f0e));
  cairo_new_path(cr);
  constexpr double STEP = 90;
  for (int row = 0; row * STEP / 2 < BACKDROP_H + STEP; ++row) {
    for (int col = 0; col * STEP < BACKDROP_W + STEP; ++col) {
      const double x = col * STEP + (row % 2 ? STEP / 2 : 0), y = row * STEP / 2;
      // All the suits and stars go into one path that is filled once, so the faint tint has a
      // single strength. The suit number runs from 1 to SUIT_COUNT and moves on by one per row and
      // column.
      SuitPath(cr, (row + col) % SUIT_COUNT + 1, x, y, 26);
      Star(cr, x + STEP / 2, y, 5, 2, 4);
    }
  }
  SetColor(cr, WithAlpha(Hex(0xffe0b8), 0.07));
  cairo_fill(cr);
  Grain(c, 0.3, 62, 1);
  Vignette(cr, 0.45);
}

// The name is the file stem of both the picture and its thumbnail, so it must be unique in the
// table.
struct Backdrop {
  const char* name;
  const char* note;
  void (*draw)(Canvas&);
};

const Backdrop BACKDROPS[] = {
    {"bg01", "green baize (the default table)", GreenFelt},
    {"bg02", "blue baize", BlueFelt},
    {"bg03", "wine-red baize", WineFelt},
    {"bg04", "walnut planks under a warm lamp", Walnut},
    {"bg05", "slate-blue linen", Slate},
    {"bg06", "twilight violet with soft lights", Twilight},
    {"bg07", "teal honeycomb", TealHex},
    {"bg08", "cocoa damask of suit shapes", CocoaDamask},
};

}  // namespace

void AddBackdropJobs(Output& out, Jobs& jobs) {
  for (const Backdrop& b : BACKDROPS) {
    // The job keeps references: b points into the static table, but out must outlive every queued
    // job.
    jobs.push_back([&out, &b] {
      Canvas full(BACKDROP_W, BACKDROP_H);
      b.draw(full);
      out.Picture(std::string(BACKDROP_FOLDER) + "/" + b.name, full,
                  std::string("table backdrop: ") + b.note);
      Canvas thumb(THUMB_W, THUMB_H);
      // The clip has to be set before painting so that the corners outside it stay untouched. The
      // thumbnail is exactly a quarter of the full size each way, so nothing is stretched.
      RoundedRect(thumb.cr(), 0, 0, THUMB_W, THUMB_H, THUMB_RADIUS);
      cairo_clip(thumb.cr());
      PaintScaled(thumb.cr(), full.surface(), 0, 0, THUMB_W, THUMB_H);
      out.Picture(std::string(THUMBNAIL_FOLDER) + "/" + b.name, thumb,
                  std::string("thumbnail of ") + b.note + ", rounded corners");
    });
  }
}

}  // namespace artgen
