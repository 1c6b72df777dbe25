// Small drawing kit over cairo shared by every picture the generator draws.
#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

namespace artgen {

// Straight (not premultiplied) colour, channels 0..1.
struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

Rgba Hex(unsigned rgb, double alpha = 1.0);
Rgba Mix(Rgba x, Rgba y, double t);
Rgba Lighter(Rgba c, double t);
Rgba Darker(Rgba c, double t);
Rgba WithAlpha(Rgba c, double alpha);

// An owned ARGB image surface with its drawing context.
class Canvas {
 public:
  Canvas(int width, int height);
  explicit Canvas(cairo_surface_t* adopted);  // takes ownership

  cairo_t* cr() const { return cr_.get(); }
  cairo_surface_t* surface() const { return surface_.get(); }
  int width() const { return width_; }
  int height() const { return height_; }

  // Writes beside the target and renames, so a reader never sees half a file.
  void SavePng(const std::string& path) const;
  static Canvas LoadPng(const std::string& path);

 private:
  struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
  };
  struct ContextFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
  };
  std::unique_ptr<cairo_surface_t, SurfaceFree> surface_;
  std::unique_ptr<cairo_t, ContextFree> cr_;
  int width_ = 0;
  int height_ = 0;
};

// Saves and restores the cairo state around a scope.
class Saved {
 public:
  explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
  ~Saved() { cairo_restore(cr_); }
  Saved(const Saved&) = delete;
  Saved& operator=(const Saved&) = delete;

 private:
  cairo_t* cr_;
};

void SetColor(cairo_t* cr, Rgba c);

// Paths (they only build the path; the caller fills or strokes).
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void RoundedRectCorners(cairo_t* cr, double x, double y, double w, double h, double tl, double tr,
                        double br, double bl);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation = 0);
void Circle(cairo_t* cr, double cx, double cy, double r);

// Fills of the current path, keeping it for a following stroke.
void FillVertical(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom);
void FillRadial(cairo_t* cr, double cx, double cy, double r, Rgba inner, Rgba outer);
void StrokeKeep(cairo_t* cr, Rgba c, double width);

// Text drawn with the installed DejaVu families.
enum class Font { Sans, SansBold, SansCondensedBold, SerifBold, SerifCondensedBold };
struct TextBox {
  double x, y, w, h;  // ink extents
};
TextBox MeasureText(cairo_t* cr, const std::string& text, Font font, double size);
// Centres the ink of the text on (cx, cy); x_scale squeezes wide texts such as "10".
void CenterText(cairo_t* cr, const std::string& text, Font font, double size, double cx,
                double cy, Rgba color, double x_scale = 1.0);
// Puts the ink's top-left corner at (x, y).
void TopLeftText(cairo_t* cr, const std::string& text, Font font, double size, double x,
                 double y, Rgba color, double x_scale = 1.0);
// Puts the ink's left edge at x and the baseline at baseline_y (letters with descenders hang below).
void BaselineText(cairo_t* cr, const std::string& text, Font font, double size, double x,
                  double baseline_y, Rgba color, double x_scale = 1.0);
// Adds the text outline to the current path with its ink centred on (cx, cy).
void CenterTextPath(cairo_t* cr, const std::string& text, Font font, double size, double cx,
                    double cy, double x_scale = 1.0);

// Pixel work on whole surfaces.
void BoxBlur(cairo_surface_t* surface, int radius, int passes = 3);
// Paints a soft shadow of the path `shape` builds; call it before drawing the shape itself.
void DropShadow(const Canvas& canvas, double dx, double dy, int blur, Rgba color,
                const std::function<void(cairo_t*)>& shape);
// Adds monochrome grain of the given strength (0..1) inside the opaque area.
void AddNoise(cairo_surface_t* surface, double strength, unsigned seed);
// Makes every pixel white, keeping its alpha: glyph icons tinted by the game.
void Whiten(cairo_surface_t* surface);

// Copies `src` scaled into a rectangle of `dst`.
void PaintScaled(cairo_t* dst, cairo_surface_t* src, double x, double y, double w, double h);

// Deterministic pseudo-random numbers, so every build draws the same pictures.
class Random {
 public:
  explicit Random(unsigned seed) : state_(seed * 2654435761u + 12345u) {}
  double Next();  // 0..1
  double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  unsigned state_;
};

}  // namespace artgen
