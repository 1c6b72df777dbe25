/*
 * Draws shapes, gradients and text through cairo contexts and edits the pixels of image surfaces
 * directly. Shape helpers append to the current path; gradient and stroke helpers paint it and
 * keep it, so a caller has to clear it before starting an unrelated shape. Text helpers wrap their
 * transform and font in Saved, which does not cover the path. Pixel helpers flush the surface
 * before touching its bytes and mark it dirty afterwards, as cairo requires.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace artgen {

// Takes 0xRRGGBB and ignores higher bits: 0x1b7f8c gives 27/255, 127/255 and 140/255, about 0.11,
// 0.50 and 0.55.
Rgba Hex(unsigned rgb, double alpha) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

Rgba Mix(Rgba x, Rgba y, double t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
          x.a + (y.a - x.a) * t};
}

Rgba Lighter(Rgba c, double t) { return Mix(c, {1, 1, 1, c.a}, t); }
Rgba Darker(Rgba c, double t) { return Mix(c, {0, 0, 0, c.a}, t); }
Rgba WithAlpha(Rgba c, double alpha) { return {c.r, c.g, c.b, alpha}; }

Canvas::Canvas(int width, int height)
    : Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Canvas::Canvas(cairo_surface_t* adopted) : surface_(adopted) {
  // cairo reports failure through an error surface rather than null, so the status is checked here
  // for new and loaded surfaces alike. surface_ already owns it, so the throw still frees it.
  if (cairo_surface_status(adopted) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cairo surface could not be made");
  }
  cr_.reset(cairo_create(adopted));
  width_ = cairo_image_surface_get_width(adopted);
  height_ = cairo_image_surface_get_height(adopted);
  cairo_set_antialias(cr_.get(), CAIRO_ANTIALIAS_BEST);
}

void Canvas::SavePng(const std::string& path) const {
  namespace fs = std::filesystem;
  fs::create_directories(fs::path(path).parent_path());
  const std::string aside = path + ".part";
  cairo_surface_flush(surface_.get());
  if (cairo_surface_write_to_png(surface_.get(), aside.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + aside);
  }
  fs::rename(aside, path);
}

Canvas Canvas::LoadPng(const std::string& path) {
  return Canvas(cairo_image_surface_create_from_png(path.c_str()));
}

void SetColor(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  RoundedRectCorners(cr, x, y, w, h, r, r, r, r);
}

void RoundedRectCorners(cairo_t* cr, double x, double y, double w, double h, double tl, double tr,
                        double br, double bl) {
  const double half_pi = M_PI / 2;
  // Without a new sub-path cairo would draw a line from the previous point to the first arc. The
  // arcs run clockwise from the top right, and cairo joins them with straight edges. Radii are not
  // limited here, so two that share a side should add up to no more than its length.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - tr, y + tr, tr, -half_pi, 0);
  cairo_arc(cr, x + w - br, y + h - br, br, 0, half_pi);
  cairo_arc(cr, x + bl, y + h - bl, bl, half_pi, M_PI);
  cairo_arc(cr, x + tl, y + tl, tl, M_PI, 3 * half_pi);
  cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double r = (i % 2 == 0) ? outer : inner;
    // The quarter turn back puts the first tip straight up. With 5 points the step is 36 degrees:
    // outer at -90, inner at -54, outer at -18.
    const double a = rotation - M_PI / 2 + i * M_PI / points;
    const double px = cx + r * std::cos(a);
    const double py = cy + r * std::sin(a);
    if (i == 0) {
      cairo_move_to(cr, px, py);
    } else {
      cairo_line_to(cr, px, py);
    }
  }
  cairo_close_path(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  // The context takes its own reference to the pattern, so the one held here can be dropped below.
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void FillRadial(cairo_t* cr, double cx, double cy, double r, Rgba inner, Rgba outer) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void StrokeKeep(cairo_t* cr, Rgba c, double width) {
  SetColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
}

namespace {

void SelectFont(cairo_t* cr, Font font, double size) {
  const char* family = "DejaVu Sans";
  cairo_font_weight_t weight = CAIRO_FONT_WEIGHT_BOLD;
  switch (font) {
    case Font::Sans:
      weight = CAIRO_FONT_WEIGHT_NORMAL;
      break;
    case Font::SansBold:
      break;
    case Font::SansCondensedBold:
      family = "DejaVu Sans Condensed";
      break;
    case Font::SerifBold:
      family = "DejaVu Serif";
      break;
    case Font::SerifCondensedBold:
      family = "DejaVu Serif Condensed";
      break;
  }
  cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, weight);
  cairo_set_font_size(cr, size);
}

// Moves to the point that puts the ink's top-left (anchor 0) or centre (anchor 0.5) at the origin.
void MoveForInk(cairo_t* cr, const std::string& text, double anchor) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // Bearings run from the text origin to the ink. With x_bearing 2, width 20 and anchor 0.5 the
  // pen goes to -12, so the ink spans -10 to 10.
  cairo_move_to(cr, -e.x_bearing - e.width * anchor, -e.y_bearing - e.height * anchor);
}

// Text whose ink box is placed at (x, y) by `anchor` (0 = its top left, 0.5 = its centre).
void InkText(cairo_t* cr, const std::string& text, Font font, double size, double x, double y,
             Rgba color, double x_scale, double anchor) {
  Saved s(cr);
  cairo_new_path(cr);
  // Translating before scaling keeps (x, y) unscaled; x_scale then squeezes the text around that
  // point.
  cairo_translate(cr, x, y);
  cairo_scale(cr, x_scale, 1);
  SelectFont(cr, font, size);
  MoveForInk(cr, text, anchor);
  SetColor(cr, color);
  cairo_show_text(cr, text.c_str());
}

}  // namespace

TextBox MeasureText(cairo_t* cr, const std::string& text, Font font, double size) {
  Saved s(cr);
  SelectFont(cr, font, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  return {e.x_bearing, e.y_bearing, e.width, e.height};
}

void CenterText(cairo_t* cr, const std::string& text, Font font, double size, double cx,
                double cy, Rgba color, double x_scale) {
  InkText(cr, text, font, size, cx, cy, color, x_scale, 0.5);
}

void TopLeftText(cairo_t* cr, const std::string& text, Font font, double size, double x,
                 double y, Rgba color, double x_scale) {
  InkText(cr, text, font, size, x, y, color, x_scale, 0);
}

void BaselineText(cairo_t* cr, const std::string& text, Font font, double size, double x,
                  double baseline_y, Rgba color, double x_scale) {
  Saved s(cr);
  cairo_new_path(cr);
  cairo_translate(cr, x, baseline_y);
  cairo_scale(cr, x_scale, 1);
  SelectFont(cr, font, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // Only the left bearing is cancelled; y stays 0, so strings with different letter heights share
  // one baseline.
  cairo_move_to(cr, -e.x_bearing, 0);
  SetColor(cr, color);
  cairo_show_text(cr, text.c_str());
}

void CenterTextPath(cairo_t* cr, const std::string& text, Font font, double size, double cx,
                    double cy, double x_scale) {
  Saved s(cr);
  // cairo keeps paths in device space and outside its saved state, so the outline stays in place
  // after the transform is restored.
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, x_scale, 1);
  SelectFont(cr, font, size);
  MoveForInk(cr, text, 0.5);
  cairo_text_path(cr, text.c_str());
}

void BoxBlur(cairo_surface_t* surface, int radius, int passes) {
  if (radius <= 0) return;
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<unsigned char> line(static_cast<size_t>(std::max(w, h)) * 4);
  const int span = 2 * radius + 1;
  auto blur_line = [&](unsigned char* start, int count, int step) {
    for (int i = 0; i < count; ++i) {
      for (int c = 0; c < 4; ++c) line[i * 4 + c] = start[i * step + c];
    }
    for (int c = 0; c < 4; ++c) {
      int sum = 0;
      for (int k = -radius; k <= radius; ++k) sum += line[std::clamp(k, 0, count - 1) * 4 + c];
      // Slides a window of span pixels by adding the entering one and removing the leaving one,
      // reading from the copy because start is being overwritten. Beyond the ends the edge pixel
      // repeats. Radius 1 turns 0 0 90 0 0 into 0 30 30 30 0.
      for (int i = 0; i < count; ++i) {
        start[i * step + c] = static_cast<unsigned char>(sum / span);
        sum += line[std::min(i + radius + 1, count - 1) * 4 + c];
        sum -= line[std::max(i - radius, 0) * 4 + c];
      }
    }
  };
  for (int p = 0; p < passes; ++p) {
    // Rows step 4 bytes per pixel and columns one stride; repeating both brings the box close to a
    // Gaussian.
    for (int y = 0; y < h; ++y) blur_line(data + y * stride, w, 4);
    for (int x = 0; x < w; ++x) blur_line(data + x * 4, h, stride);
  }
  cairo_surface_mark_dirty(surface);
}

void DropShadow(const Canvas& canvas, double dx, double dy, int blur, Rgba color,
                const std::function<void(cairo_t*)>& shape) {
  // The shadow gets its own surface so that the blur leaves the canvas's pixels alone, and so that
  // state set by shape, such as a fill rule, stays off the canvas's context.
  Canvas shadow(canvas.width(), canvas.height());
  cairo_t* sc = shadow.cr();
  cairo_translate(sc, dx, dy);
  shape(sc);
  SetColor(sc, color);
  cairo_fill(sc);
  BoxBlur(shadow.surface(), blur);
  Saved s(canvas.cr());
  cairo_set_source_surface(canvas.cr(), shadow.surface(), 0, 0);
  cairo_paint(canvas.cr());
}

void AddNoise(cairo_surface_t* surface, double strength, unsigned seed) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  Random rnd(seed);
  for (int y = 0; y < h; ++y) {
    auto* px = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      const uint32_t v = px[x];
      const int a = static_cast<int>(v >> 24);
      if (a == 0) continue;
      // One delta serves all three channels, which keeps the grain grey. Channels are
      // premultiplied, so the delta scales with alpha and the result stays within 0..a: strength
      // 0.1 and a draw of 0.75 give 12 at alpha 255 and 6 at alpha 128.
      const int delta = static_cast<int>((rnd.Next() - 0.5) * 2 * strength * a);
      auto ch = [&](int shift) {
        return static_cast<uint32_t>(std::clamp(static_cast<int>((v >> shift) & 0xff) + delta, 0, a));
      };
      px[x] = (static_cast<uint32_t>(a) << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
  }
  cairo_surface_mark_dirty(surface);
}

void Whiten(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < h; ++y) {
    auto* px = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      const uint32_t a = px[x] >> 24;
      // In premultiplied form white has every channel equal to alpha: alpha 128 becomes
      // 0x80808080.
      px[x] = (a << 24) | (a << 16) | (a << 8) | a;
    }
  }
  cairo_surface_mark_dirty(surface);
}

void PaintScaled(cairo_t* dst, cairo_surface_t* src, double x, double y, double w, double h) {
  Saved s(dst);
  const double sw = cairo_image_surface_get_width(src);
  const double sh = cairo_image_surface_get_height(src);
  cairo_translate(dst, x, y);
  cairo_scale(dst, w / sw, h / sh);
  cairo_set_source_surface(dst, src, 0, 0);
  // The filter belongs to the source pattern, so it has to follow the call that sets the source.
  cairo_pattern_set_filter(cairo_get_source(dst), CAIRO_FILTER_GOOD);
  cairo_paint(dst);
}

double Random::Next() {
  // xorshift32: small, fast and the same on every machine.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Keeps the top 24 of 32 bits and divides by 2^24, so the result can be 0 but stays below 1.
  return (state_ >> 8) / 16777216.0;
}

}  // namespace artgen
