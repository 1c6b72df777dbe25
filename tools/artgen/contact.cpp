// Contact sheets: every face, back and backdrop on one page, the interface pictures on another,
// read back from the written files so the sheet shows exactly what the game gets.
#include <algorithm>
#include <cstdio>
#include <string>

#include "faces.h"
#include "jobs.h"
#include "suits.h"

namespace artgen {
namespace {

constexpr int kMargin = 24;
constexpr double kSheetFaceScale = 0.5;
constexpr int kCellGap = 4;
constexpr double kFanCardWidth = 70;  // about the width of a card on a phone in portrait
constexpr double kFanStep = 35;       // the portrait fan step, in the same units

const Rgba kSheetBg = Hex(0x254f39);
const Rgba kLabel = Hex(0xf1f5f2);

bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

void Title(cairo_t* cr, const std::string& text, double x, double y) {
  TopLeftText(cr, text, Font::SansBold, 22, x, y, kLabel);
}

// A fanned pile as a player sees it: each card covers all of the one below but its top strip.
void Fan(cairo_t* cr, cairo_surface_t* atlas, const std::vector<std::pair<int, int>>& cards,
         double x, double y) {
  const double scale = kFanCardWidth / CARD_WIDTH;
  for (size_t i = 0; i < cards.size(); ++i) {
    const auto [suit, rank] = cards[i];
    const int sx = kAtlasGap + (rank - 1) * (CARD_WIDTH + kAtlasGap);
    const int sy = kAtlasGap + (suit - 1) * (CARD_HEIGHT + kAtlasGap);
    Saved s(cr);
    cairo_translate(cr, x, y + i * kFanStep);
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, 0, 0, CARD_WIDTH, CARD_HEIGHT);
    cairo_clip(cr);
    cairo_set_source_surface(cr, atlas, -sx, -sy);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
  }
}

void CardsSheet(const Output& out, const std::string& file) {
  const auto entries = out.Entries();
  std::vector<std::string> backs, thumbs;
  for (const auto& e : entries) {
    if (StartsWith(e.path, std::string(kCardFolder) + "/" + kCardBackPrefix)) backs.push_back(e.path);
    if (StartsWith(e.path, std::string(kThumbnailFolder) + "/")) thumbs.push_back(e.path);
  }
  const double cell_w = CARD_WIDTH * kSheetFaceScale + kCellGap;
  const double cell_h = CARD_HEIGHT * kSheetFaceScale + kCellGap;
  const double fan_w = kFanCardWidth + 14;
  const double section_h = 34 + kSuitCount * cell_h + 12;
  const int width = static_cast<int>(2 * kMargin + kRankCount * cell_w + 20 + 4 * fan_w);
  const double thumb_w = 120, thumb_h = thumb_w * 16 / 9;
  const int height = static_cast<int>(kMargin + kFaceStyleCount * section_h + 34 + cell_h + 12 +
                                      34 + thumb_h + kMargin);
  Canvas sheet(width, height);
  cairo_t* cr = sheet.cr();
  SetColor(cr, kSheetBg);
  cairo_paint(cr);
  double y = kMargin;
  for (int style = 1; style <= kFaceStyleCount; ++style) {
    char path[64];
    std::snprintf(path, sizeof path, "%s/%s%02d.png", out.root().c_str(), kFaceAtlasPrefix, style);
    Canvas atlas = Canvas::LoadPng(path);
    Title(cr, "Face style " + std::to_string(style), kMargin, y);
    const double top = y + 34;
    for (int suit = 1; suit <= kSuitCount; ++suit) {
      for (int rank = 1; rank <= kRankCount; ++rank) {
        Saved s(cr);
        cairo_translate(cr, kMargin + (rank - 1) * cell_w, top + (suit - 1) * cell_h);
        cairo_scale(cr, kSheetFaceScale, kSheetFaceScale);
        const int sx = kAtlasGap + (rank - 1) * (CARD_WIDTH + kAtlasGap);
        const int sy = kAtlasGap + (suit - 1) * (CARD_HEIGHT + kAtlasGap);
        cairo_rectangle(cr, 0, 0, CARD_WIDTH, CARD_HEIGHT);
        cairo_clip(cr);
        cairo_set_source_surface(cr, atlas.surface(), -sx, -sy);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
      }
    }
    const double fx = kMargin + kRankCount * cell_w + 20;
    Fan(cr, atlas.surface(),
        {{kSpades, 13}, {kHearts, 12}, {kSpades, 11}, {kHearts, 10}, {kSpades, 9}, {kHearts, 8}},
        fx, top);
    Fan(cr, atlas.surface(),
        {{kDiamonds, 7}, {kClubs, 6}, {kDiamonds, 5}, {kClubs, 4}, {kDiamonds, 3}, {kClubs, 2}},
        fx + fan_w, top);
    Fan(cr, atlas.surface(),
        {{kClubs, 1}, {kHearts, 1}, {kSpades, 1}, {kDiamonds, 1}, {kClubs, 10}, {kClubs, 13}},
        fx + 2 * fan_w, top);
    Fan(cr, atlas.surface(),
        {{kDiamonds, 13}, {kDiamonds, 12}, {kDiamonds, 11}, {kSpades, 10}, {kHearts, 9}, {kSpades, 1}},
        fx + 3 * fan_w, top);
    y += section_h;
  }
  Title(cr, "Card backs", kMargin, y);
  for (size_t i = 0; i < backs.size(); ++i) {
    Canvas back = Canvas::LoadPng(out.root() + "/" + backs[i] + ".png");
    PaintScaled(cr, back.surface(), kMargin + i * cell_w, y + 34, CARD_WIDTH * kSheetFaceScale,
                CARD_HEIGHT * kSheetFaceScale);
  }
  y += 34 + cell_h + 12;
  Title(cr, "Table backdrops", kMargin, y);
  for (size_t i = 0; i < thumbs.size(); ++i) {
    Canvas t = Canvas::LoadPng(out.root() + "/" + thumbs[i] + ".png");
    PaintScaled(cr, t.surface(), kMargin + i * (thumb_w + 12), y + 34, thumb_w, thumb_h);
  }
  sheet.SavePng(file);
}

void Checker(cairo_t* cr, double x, double y, double w, double h) {
  Saved s(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  SetColor(cr, Hex(0x8a949e));
  cairo_paint(cr);
  SetColor(cr, Hex(0x9aa4ad));
  for (double cy = y; cy < y + h; cy += 12) {
    for (double cx = x + (static_cast<int>((cy - y) / 12) % 2) * 12; cx < x + w; cx += 24) {
      cairo_rectangle(cr, cx, cy, 12, 12);
    }
  }
  cairo_fill(cr);
}

void UiSheet(const Output& out, const std::string& file) {
  std::vector<Written> items;
  for (const auto& e : out.Entries()) {
    const bool table = StartsWith(e.path, std::string(kCardFolder) + "/") &&
                       !StartsWith(e.path, std::string(kCardFolder) + "/" + kCardBackPrefix);
    if (table || StartsWith(e.path, std::string(kUiFolder) + "/")) items.push_back(e);
  }
  constexpr int kCols = 9;
  constexpr double kCellW = 170, kCellH = 196, kBox = 150;
  const int rows = static_cast<int>((items.size() + kCols - 1) / kCols);
  Canvas sheet(static_cast<int>(2 * kMargin + kCols * kCellW),
               static_cast<int>(2 * kMargin + 34 + rows * kCellH));
  cairo_t* cr = sheet.cr();
  SetColor(cr, Hex(0x2c3440));
  cairo_paint(cr);
  Title(cr, "Interface and table pictures", kMargin, kMargin);
  for (size_t i = 0; i < items.size(); ++i) {
    const double cx = kMargin + (i % kCols) * kCellW;
    const double cy = kMargin + 34 + (i / kCols) * kCellH;
    Checker(cr, cx + 6, cy, kBox + 4, kBox + 4);
    Canvas pic = Canvas::LoadPng(out.root() + "/" + items[i].path + ".png");
    const double fit = std::min({1.0, kBox / pic.width(), kBox / pic.height()});
    const double w = pic.width() * fit, h = pic.height() * fit;
    PaintScaled(cr, pic.surface(), cx + 8 + (kBox - w) / 2, cy + 2 + (kBox - h) / 2, w, h);
    std::string name = items[i].path.substr(items[i].path.rfind('/') + 1);
    const double squeeze = std::min(1.0, 150.0 / std::max(1.0, MeasureText(cr, name, Font::Sans, 12).w));
    CenterText(cr, name, Font::Sans, 12, cx + 8 + kBox / 2, cy + kBox + 16, kLabel, squeeze);
    char size[32];
    std::snprintf(size, sizeof size, "%dx%d", items[i].width, items[i].height);
    CenterText(cr, size, Font::Sans, 10, cx + 8 + kBox / 2, cy + kBox + 32, Hex(0xaab4bf));
  }
  sheet.SavePng(file);
}

}  // namespace

void WriteContactSheets(const Output& out, const std::string& cards_sheet,
                        const std::string& ui_sheet) {
  if (!cards_sheet.empty()) CardsSheet(out, cards_sheet);
  if (!ui_sheet.empty()) UiSheet(out, ui_sheet);
}

}  // namespace artgen
