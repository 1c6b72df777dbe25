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

// Lays out two overview pictures from files that have already been written, so it must run after
// the picture jobs are done. Output's entry list says which pictures exist, and path prefixes sort
// them between the sheets; each picture is then loaded from disk and pasted into a grid. The cards
// sheet sizes its canvas up front and walks down it with a running y, while the interface sheet
// computes each cell from the item's index. An empty file name skips that sheet.
constexpr int MARGIN = 24;
constexpr double SHEET_FACE_SCALE = 0.5;
constexpr int CELL_GAP = 4;
constexpr double FAN_CARD_WIDTH = 70;  // about the width of a card on a phone in portrait
constexpr double FAN_STEP = 35;       // the portrait fan step, in the same units

const Rgba SHEET_BG = Hex(0x254f39);
const Rgba LABEL = Hex(0xf1f5f2);

// A string shorter than the prefix simply compares unequal, because compare stops at the end of
// the string.
bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

void Title(cairo_t* cr, const std::string& text, double x, double y) {
  TopLeftText(cr, text, Font::SansBold, 22, x, y, LABEL);
}

// A fanned pile as a player sees it: each card covers all of the one below but its top strip.
void Fan(cairo_t* cr, cairo_surface_t* atlas, const std::vector<std::pair<int, int>>& cards,
         double x, double y) {
  // Works in card units under a scale, so the atlas offsets can be used as they are.
  const double scale = FAN_CARD_WIDTH / CARD_WIDTH;
  for (size_t i = 0; i < cards.size(); ++i) {
    const auto [suit, rank] = cards[i];
    // Ranks run across the atlas and suits run down, both counted from 1, with a gap before each
    // card as well as between them. Ace of the first suit therefore starts at ATLAS_GAP,
    // ATLAS_GAP.
    const int sx = ATLAS_GAP + (rank - 1) * (CARD_WIDTH + ATLAS_GAP);
    const int sy = ATLAS_GAP + (suit - 1) * (CARD_HEIGHT + ATLAS_GAP);
    Saved s(cr);
    // Later cards are painted over earlier ones and leave a 35-unit strip of each visible, half
    // the width of a card.
    cairo_translate(cr, x, y + i * FAN_STEP);
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, 0, 0, CARD_WIDTH, CARD_HEIGHT);
    cairo_clip(cr);
    // Slides the atlas so that the wanted card lands on the origin. The clip above is what keeps
    // its neighbours off the sheet.
    cairo_set_source_surface(cr, atlas, -sx, -sy);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
  }
}

void CardsSheet(const Output& out, const std::string& file) {
  const auto entries = out.Entries();
  std::vector<std::string> backs, thumbs;
  for (const auto& e : entries) {
    // Backs and thumbnails are picked by path prefix and appear on the sheet in the order of the
    // entry list.
    if (StartsWith(e.path, std::string(CARD_FOLDER) + "/" + CARD_BACK_PREFIX)) backs.push_back(e.path);
    if (StartsWith(e.path, std::string(THUMBNAIL_FOLDER) + "/")) thumbs.push_back(e.path);
  }
  const double cell_w = CARD_WIDTH * SHEET_FACE_SCALE + CELL_GAP;
  const double cell_h = CARD_HEIGHT * SHEET_FACE_SCALE + CELL_GAP;
  const double fan_w = FAN_CARD_WIDTH + 14;
  const double section_h = 34 + SUIT_COUNT * cell_h + 12;
  // Room for one row of all ranks, a gap of 20 and the four fans beside it.
  const int width = static_cast<int>(2 * MARGIN + RANK_COUNT * cell_w + 20 + 4 * fan_w);
  // The same 9:16 shape as the thumbnails; the arithmetic is in doubles, giving about 213.3.
  const double thumb_w = 120, thumb_h = thumb_w * 16 / 9;
  // Adds up the same steps that y takes below: one section per face style, the row of backs and
  // the row of thumbnails, each with 34 for its title. A change to the layout has to be made in
  // both places or the last row is cut off.
  const int height = static_cast<int>(MARGIN + FACE_STYLE_COUNT * section_h + 34 + cell_h + 12 +
                                      34 + thumb_h + MARGIN);
  Canvas sheet(width, height);
  cairo_t* cr = sheet.cr();
  SetColor(cr, SHEET_BG);
  cairo_paint(cr);
  double y = MARGIN;
  for (int style = 1; style <= FACE_STYLE_COUNT; ++style) {
    char path[64];
    // The style number is padded to two digits, so style 1 looks for a name ending in 01.
    std::snprintf(path, sizeof path, "%s/%s%02d.png", out.root().c_str(), FACE_ATLAS_PREFIX, style);
    Canvas atlas = Canvas::LoadPng(path);
    Title(cr, "Face style " + std::to_string(style), MARGIN, y);
    const double top = y + 34;
    for (int suit = 1; suit <= SUIT_COUNT; ++suit) {
      for (int rank = 1; rank <= RANK_COUNT; ++rank) {
        Saved s(cr);
        cairo_translate(cr, MARGIN + (rank - 1) * cell_w, top + (suit - 1) * cell_h);
        cairo_scale(cr, SHEET_FACE_SCALE, SHEET_FACE_SCALE);
        // The same atlas addressing as in Fan, here used to show each card in full at half size.
        const int sx = ATLAS_GAP + (rank - 1) * (CARD_WIDTH + ATLAS_GAP);
        const int sy = ATLAS_GAP + (suit - 1) * (CARD_HEIGHT + ATLAS_GAP);
        cairo_rectangle(cr, 0, 0, CARD_WIDTH, CARD_HEIGHT);
        cairo_clip(cr);
        cairo_set_source_surface(cr, atlas.surface(), -sx, -sy);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
      }
    }
    const double fx = MARGIN + RANK_COUNT * cell_w + 20;
    // The fans show ranks partly covered, as in play: alternating suits from King down to 2 in the
    // first two, then the four Aces together, then court cards with a mix.
    Fan(cr, atlas.surface(),
        {{SPADES, 13}, {HEARTS, 12}, {SPADES, 11}, {HEARTS, 10}, {SPADES, 9}, {HEARTS, 8}},
        fx, top);
    Fan(cr, atlas.surface(),
        {{DIAMONDS, 7}, {CLUBS, 6}, {DIAMONDS, 5}, {CLUBS, 4}, {DIAMONDS, 3}, {CLUBS, 2}},
        fx + fan_w, top);
    Fan(cr, atlas.surface(),
        {{CLUBS, 1}, {HEARTS, 1}, {SPADES, 1}, {DIAMONDS, 1}, {CLUBS, 10}, {CLUBS, 13}},
        fx + 2 * fan_w, top);
    Fan(cr, atlas.surface(),
        {{DIAMONDS, 13}, {DIAMONDS, 12}, {DIAMONDS, 11}, {SPADES, 10}, {HEARTS, 9}, {SPADES, 1}},
        fx + 3 * fan_w, top);
    y += section_h;
  }
  Title(cr, "Card backs", MARGIN, y);
  for (size_t i = 0; i < backs.size(); ++i) {
    Canvas back = Canvas::LoadPng(out.root() + "/" + backs[i] + ".png");
    PaintScaled(cr, back.surface(), MARGIN + i * cell_w, y + 34, CARD_WIDTH * SHEET_FACE_SCALE,
                CARD_HEIGHT * SHEET_FACE_SCALE);
  }
  y += 34 + cell_h + 12;
  Title(cr, "Table backdrops", MARGIN, y);
  for (size_t i = 0; i < thumbs.size(); ++i) {
    Canvas t = Canvas::LoadPng(out.root() + "/" + thumbs[i] + ".png");
    PaintScaled(cr, t.surface(), MARGIN + i * (thumb_w + 12), y + 34, thumb_w, thumb_h);
  }
  sheet.SavePng(file);
}

// Paints a grey chessboard so that transparent parts of a picture placed on it can be seen.
void Checker(cairo_t* cr, double x, double y, double w, double h) {
  Saved s(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  SetColor(cr, Hex(0x8a949e));
  cairo_paint(cr);
  SetColor(cr, Hex(0x9aa4ad));
  for (double cy = y; cy < y + h; cy += 12) {
    // Odd rows start one square further in. Squares may overrun the area: at a height of 154 the
    // thirteenth row would end at 156, and the clip trims it.
    for (double cx = x + (static_cast<int>((cy - y) / 12) % 2) * 12; cx < x + w; cx += 24) {
      cairo_rectangle(cr, cx, cy, 12, 12);
    }
  }
  cairo_fill(cr);
}

void UiSheet(const Output& out, const std::string& file) {
  std::vector<Written> items;
  for (const auto& e : out.Entries()) {
    // Pictures in the card folder other than backs belong here; the backs are already on the cards
    // sheet.
    const bool table = StartsWith(e.path, std::string(CARD_FOLDER) + "/") &&
                       !StartsWith(e.path, std::string(CARD_FOLDER) + "/" + CARD_BACK_PREFIX);
    if (table || StartsWith(e.path, std::string(UI_FOLDER) + "/")) items.push_back(e);
  }
  constexpr int COLS = 9;
  constexpr double CELL_W = 170, CELL_H = 196, BOX = 150;
  // Rounds up: 19 items need (19 + 8) / 9 = 3 rows. With no items it gives 0 and the sheet holds
  // just the title.
  const int rows = static_cast<int>((items.size() + COLS - 1) / COLS);
  Canvas sheet(static_cast<int>(2 * MARGIN + COLS * CELL_W),
               static_cast<int>(2 * MARGIN + 34 + rows * CELL_H));
  cairo_t* cr = sheet.cr();
  SetColor(cr, Hex(0x2c3440));
  cairo_paint(cr);
  Title(cr, "Interface and table pictures", MARGIN, MARGIN);
  for (size_t i = 0; i < items.size(); ++i) {
    const double cx = MARGIN + (i % COLS) * CELL_W;
    const double cy = MARGIN + 34 + (i / COLS) * CELL_H;
    Checker(cr, cx + 6, cy, BOX + 4, BOX + 4);
    Canvas pic = Canvas::LoadPng(out.root() + "/" + items[i].path + ".png");
    // Shrinks to fit the box but never enlarges. A 300x200 picture gets min(1, 0.5, 0.75) = 0.5,
    // so it is drawn at 150x100 and moved down by 25 to centre it.
    const double fit = std::min({1.0, BOX / pic.width(), BOX / pic.height()});
    const double w = pic.width() * fit, h = pic.height() * fit;
    PaintScaled(cr, pic.surface(), cx + 8 + (BOX - w) / 2, cy + 2 + (BOX - h) / 2, w, h);
    // Without a slash, rfind returns npos and adding 1 wraps to 0, which keeps the whole path.
    std::string name = items[i].path.substr(items[i].path.rfind('/') + 1);
    // Narrows long names to fit 150: a width of 200 gives 0.75. The lower bound of 1 prevents a
    // division by zero when the text has no width.
    const double squeeze = std::min(1.0, 150.0 / std::max(1.0, MeasureText(cr, name, Font::Sans, 12).w));
    CenterText(cr, name, Font::Sans, 12, cx + 8 + BOX / 2, cy + BOX + 16, LABEL, squeeze);
    char size[32];
    // Prints the size recorded in the entry, not the reduced size shown on the sheet.
    std::snprintf(size, sizeof size, "%dx%d", items[i].width, items[i].height);
    CenterText(cr, size, Font::Sans, 10, cx + 8 + BOX / 2, cy + BOX + 32, Hex(0xaab4bf));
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
