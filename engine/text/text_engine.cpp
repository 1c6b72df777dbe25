/*
 * Turns coloured text runs into one ARGB picture. Layout and Render both wrap the runs through
 * LayoutLines, with FontMeasure answering its questions about faces and widths from the FontSet;
 * Render then rasterises each segment and merges it into a shared surface. Without usable fonts
 * ok() is false and both return empty results.
 */
#include "engine/text/text_engine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/log.h"

namespace engine {
namespace {

// Measures with the same size, bold and italic that Render draws with, so positions match the
// glyphs. It holds references only and must not outlive the font set or the style.
class FontMeasure : public TextMeasure {
 public:
  FontMeasure(FontSet& fonts, const TextRenderStyle& style) : fonts_(fonts), style_(style) {}
  int FaceFor(char32_t cp) override { return int(fonts_.FaceFor(cp)); }
  int Width(int face, std::string_view utf8) override {
    TTF_Font* font = Font(face);
    if (!font || utf8.empty()) return 0;
    const std::string text(utf8);
    int w = 0;
    return TTF_SizeUTF8(font, text.c_str(), &w, nullptr) == 0 ? w : 0;
  }
  TTF_Font* Font(int face) {
    return fonts_.Get(FontSet::Face(face), style_.pixelSize, style_.bold, style_.italic);
  }

 private:
  FontSet& fonts_;
  const TextRenderStyle& style_;
};

Uint8 Channel(float v) { return Uint8(std::lround(Clamp01(v) * 255.f)); }

// Glyph pictures of neighbouring segments may overlap by a pixel or two (italics, kerning):
// the more covering of the two pixels wins, so no seam appears.
void Merge(SDL_Surface* dst, SDL_Surface* src, int x0, int y0, float alpha) {
  SurfacePtr converted;
  if (src->format->format != SDL_PIXELFORMAT_ARGB8888) {
    converted.reset(SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) return;
    src = converted.get();
  }
  // Scaled to 256 rather than 255 so that the shift by 8 is exact at full opacity: 255 * 256 >> 8
  // is 255. An alpha of 0.5 gives 128, and a solid pixel becomes 127.
  const int a = std::clamp(int(std::lround(alpha * 256.f)), 0, 256);
  // A face with a larger ascent than the primary gives a negative y0 on the first line; starting
  // at -y0 skips the rows above the picture. Columns are clipped the same way.
  for (int y = std::max(0, -y0); y < src->h && y + y0 < dst->h; ++y) {
    const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
    auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + (y + y0) * dst->pitch);
    for (int x = std::max(0, -x0); x < src->w && x + x0 < dst->w; ++x) {
      const Uint32 sa = ((s[x] >> 24) * Uint32(a)) >> 8;
      if (sa > (d[x + x0] >> 24)) d[x + x0] = (sa << 24) | (s[x] & 0x00FFFFFFu);
    }
  }
}

bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

TextEngine::TextEngine() {
  std::string error;
  auto files = FontSet::Find(FontSet::FONT_ROOT, &error);
  if (!files) Log::Error(error);
  if (files) fonts_ = std::make_unique<FontSet>(std::move(*files));
}

TextEngine::TextEngine(std::optional<FontFiles> files) {
  if (files) fonts_ = std::make_unique<FontSet>(std::move(*files));
}

TextEngine::~TextEngine() = default;

std::vector<TextLine> TextEngine::Layout(const std::vector<TextRun>& runs, const TextRenderStyle& style) {
  if (!ok()) return {};
  FontMeasure measure(*fonts_, style);
  return LayoutLines(runs, measure, style.wrapWidth);
}

RenderedText TextEngine::Render(const std::vector<TextRun>& runs, const TextRenderStyle& style) {
  RenderedText out;
  if (!ok() || style.pixelSize <= 0) return out;
  FontMeasure measure(*fonts_, style);
  std::vector<TextLine> lines = LayoutLines(runs, measure, style.wrapWidth);
  TTF_Font* primary = measure.Font(int(FontSet::Face::Primary));
  if (lines.empty() || !primary) return out;

  const int fontHeight = TTF_FontHeight(primary);
  const int ascent = TTF_FontAscent(primary);
  const int skip = std::max(1, int(std::lround(float(TTF_FontLineSkip(primary)) * std::max(0.f, style.lineSpacing))));
  size_t count = lines.size();
  // With a font height of 20, a skip of 24 and a maxHeight of 60, four lines need 92 and three
  // need 68, so two remain at 44.
  if (style.maxHeight > 0) {
    while (count > 1 && int(count - 1) * skip + fontHeight > style.maxHeight) --count;
  }
  int width = 0;
  // Only the kept lines count, so a long line that was dropped does not widen the picture.
  for (size_t i = 0; i < count; ++i) width = std::max(width, lines[i].width);
  if (width <= 0) return out;
  out.width = width;
  out.height = int(count - 1) * skip + fontHeight;
  out.surface = NewSurface(out.width, out.height);
  if (!out.surface) return {};
  // Merge compares coverage with what is already there, so the surface has to start fully
  // transparent.
  SDL_FillRect(out.surface.get(), nullptr, 0);
  ++renders_;

  const float hfrac = HorizontalFraction(style.alignment);
  for (size_t i = 0; i < count; ++i) {
    const TextLine& line = lines[i];
    const int lineX = int(std::lround(float(width - line.width) * hfrac));
    const int top = int(i) * skip;
    for (const TextSegment& seg : line.segments) {
      // Each segment carries its own x, so skipping a blank one does not shift those after it.
      if (seg.text.empty() || IsBlank(seg.text)) continue;
      TTF_Font* font = measure.Font(seg.face);
      if (!font) continue;
      // Rendered opaque; the run's own alpha is applied once, in Merge.
      const SDL_Color c{Channel(seg.color.r), Channel(seg.color.g), Channel(seg.color.b), 255};
      SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, seg.text.c_str(), c));
      if (!glyphs) continue;
      // Faces differ in ascent: line them up on the primary face's baseline.
      Merge(out.surface.get(), glyphs.get(), lineX + seg.x, top + ascent - TTF_FontAscent(font), seg.color.a);
    }
  }
  return out;
}

}  // namespace engine
