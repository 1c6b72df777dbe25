// The five face styles. Every style keeps its index in the top strip of the card, because
// a fanned pile shows little more than that strip of every card but the last.
#include "faces.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "suits.h"

namespace artgen {
namespace {

constexpr double CENTRE_X = CARD_WIDTH / 2.0;

// Holds the colours and the font that vary between styles; positions and sizes stay in the face
// functions. Ink is kept per suit so that a style can give all four their own colour.
struct Look {
  Rgba paper_top, paper_bottom, border;
  Rgba clubs, hearts, spades, diamonds;
  Font rank_font;
  CourtPalette court_black, court_red;
  Rgba ink(int suit) const {
    switch (suit) {
      case CLUBS:
        return clubs;
      case HEARTS:
        return hearts;
      case SPADES:
        return spades;
      default:
        return diamonds;
    }
  }
  // Four suits share two palettes, so courts of different suits can wear the same robe even where
  // their inks differ, as in FourColourLook.
  const CourtPalette& court(int suit) const { return IsRed(suit) ? court_red : court_black; }
};

// The values follow the field order of CourtPalette, so reordering that struct would silently swap
// colours. Hair and skin are the same for each palette made here.
CourtPalette Palette(Rgba robe, Rgba trim, Rgba panel, Rgba gem) {
  return {robe, trim, panel, Hex(0xd9d6cf), Hex(0xd7a23f), Hex(0x7a4b2a), gem, Hex(0xf6d7b8)};
}

// JumboLook and FourColourLook start from this one, so a change here reaches them in every field
// they don't set again.
Look ClassicLook() {
  Look l;
  l.paper_top = Hex(0xffffff);
  l.paper_bottom = Hex(0xf4f3ef);
  l.border = Hex(0xa9adb5);
  l.clubs = l.spades = Hex(0x1d1f26);
  l.hearts = l.diamonds = Hex(0xcf2130);
  l.rank_font = Font::SansBold;
  l.court_black = Palette(Hex(0x2f4aa8), Hex(0xe8b23a), Hex(0xfbf1d6), Hex(0xcf2130));
  l.court_red = Palette(Hex(0xc62833), Hex(0xe8b23a), Hex(0xfbf1d6), Hex(0x2f4aa8));
  return l;
}

// Keeps the classic paper and court palettes and changes only the inks, the border and the font.
Look JumboLook() {
  Look l = ClassicLook();
  l.hearts = l.diamonds = Hex(0xe0262f);
  l.clubs = l.spades = Hex(0x15171c);
  l.border = Hex(0x9ea3ab);
  l.rank_font = Font::SansCondensedBold;
  return l;
}

Look FourColourLook() {
  Look l = ClassicLook();
  l.paper_bottom = Hex(0xf2f4f7);
  l.clubs = Hex(0x1f8a3b);
  l.hearts = Hex(0xd42a2a);
  l.spades = Hex(0x1b1c22);
  l.diamonds = Hex(0x1c63c7);
  l.court_black = Palette(Hex(0x2e3d52), Hex(0xe3b341), Hex(0xeef2f6), Hex(0xd42a2a));
  l.court_red = Palette(Hex(0x9c2b4a), Hex(0xe3b341), Hex(0xeef2f6), Hex(0x1c63c7));
  return l;
}

// Built from a bare Look, so each field has to be set here; nothing is inherited from the classic
// style.
Look VintageLook() {
  Look l;
  l.paper_top = Hex(0xfbf5e4);
  l.paper_bottom = Hex(0xf0e4c4);
  l.border = Hex(0x8c7550);
  l.clubs = l.spades = Hex(0x2a221c);
  l.hearts = l.diamonds = Hex(0x9e1c22);
  l.rank_font = Font::SerifBold;
  l.court_black = Palette(Hex(0x27505a), Hex(0xc79a3c), Hex(0xf3e6c2), Hex(0x9e1c22));
  l.court_red = Palette(Hex(0x8e2a2a), Hex(0xc79a3c), Hex(0xf3e6c2), Hex(0x27505a));
  // Has to follow the two Palette calls, which assign whole palettes and would put the common skin
  // colour back.
  l.court_black.skin = l.court_red.skin = Hex(0xf0d2aa);
  return l;
}

// One palette serves both colours because ModernFace takes only the trim from it and derives the
// rest from the ink.
Look ModernLook() {
  Look l;
  l.paper_top = Hex(0xfdfdfe);
  l.paper_bottom = Hex(0xf5f7fa);
  l.border = Hex(0xb7bfca);
  l.clubs = l.spades = Hex(0x283341);
  l.hearts = l.diamonds = Hex(0xe83a50);
  l.rank_font = Font::SansCondensedBold;
  l.court_black = l.court_red = Palette(Hex(0x283341), Hex(0xf2b632), Hex(0xffffff), Hex(0xe83a50));
  return l;
}

// The inset is half the border's width of 1.5, so the stroke's outer edge falls exactly on the
// card's edge. The path is dropped at the end so that it can't leak into the next shape.
void Paper(cairo_t* cr, const Look& look) {
  CardOutline(cr, 0.75);
  FillVertical(cr, 0, CARD_HEIGHT, look.paper_top, look.paper_bottom);
  StrokeKeep(cr, look.border, 1.5);
  cairo_new_path(cr);
}

// Fills the current path with a slight top-light gradient, which gives the ink some depth.
void InkFill(cairo_t* cr, Rgba ink) {
  double x0, y0, x1, y1;
  // Measuring the path lets the gradient span the shape itself, so a small pip and a large ace
  // both run through the full range from light to dark.
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  FillVertical(cr, y0, y1, Lighter(ink, 0.14), Darker(ink, 0.06));
  cairo_new_path(cr);
}

void Pip(cairo_t* cr, int suit, double cx, double cy, double size, Rgba ink, bool down = false) {
  SuitPath(cr, suit, cx, cy, size, down);
  InkFill(cr, ink);
}

// Rank at the top-left, suit at the top-right: readable in a strip of about 60 pixels.
void CornerIndex(cairo_t* cr, const Look& look, int suit, int rank, double cap, double pip) {
  const Rgba ink = look.ink(suit);
  const std::string text = RankText(rank);
  const double size = cap / 0.73;
  // The ten needs more room than the other ranks, so it is narrowed and also starts further left,
  // at 7 instead of 11.
  const double squeeze = rank == 10 ? 0.8 : 1.0;
  const double x = rank == 10 ? 7 : 11;
  BaselineText(cr, text, look.rank_font, size, x, 10 + cap, ink, squeeze);
  // Centred at half of cap, level with the rank. For cap 44 and pip 38 that is (149, 32), with the
  // rank's baseline at y = 54.
  Pip(cr, suit, CARD_WIDTH - 12 - pip / 2, 10 + cap / 2, pip, ink);
}

// Pip places as (column -1/0/1, row 0..1 from top to bottom of the field).
std::vector<std::pair<double, double>> PipPlaces(int rank) {
  // Only 2 to 9 have a case and the default is the ten, so callers must handle aces and courts
  // before they come here.
  const double third = 1.0 / 3, sixth = 1.0 / 6;
  switch (rank) {
    case 2:
      return {{0, 0}, {0, 1}};
    case 3:
      return {{0, 0}, {0, 0.5}, {0, 1}};
    case 4:
      return {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
    case 5:
      return {{-1, 0}, {1, 0}, {0, 0.5}, {-1, 1}, {1, 1}};
    case 6:
      return {{-1, 0}, {1, 0}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}};
    // The seven has its odd pip in the upper half only; the eight adds the matching one at 0.75.
    case 7:
      return {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}};
    case 8:
      return {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {0, 0.75}, {-1, 1}, {1, 1}};
    case 9:
      return {{-1, 0},     {1, 0},     {-1, third},     {1, third}, {0, 0.5},
              {-1, 2 * third}, {1, 2 * third}, {-1, 1}, {1, 1}};
    default:
      // The two centre pips sit midway between neighbouring rows: 1/6 lies between 0 and 1/3, and
      // 5/6 between 2/3 and 1.
      return {{-1, 0},         {1, 0},         {0, sixth},  {-1, third}, {1, third},
              {-1, 2 * third}, {1, 2 * third}, {0, 5 * sixth}, {-1, 1},     {1, 1}};
  }
}

// top and bottom are the centres of the outermost pips, not their edges, so the pips reach half a
// size further. spread is the distance from the middle column to a side column.
struct PipField {
  double top, bottom, spread, size;
  bool turn_lower;  // lower pips drawn upside down, as on a double-ended card
};

void NumberPips(cairo_t* cr, int suit, int rank, Rgba ink, const PipField& f) {
  for (auto [col, row] : PipPlaces(rank)) {
    const double cy = f.top + row * (f.bottom - f.top);
    // The strict comparison keeps the middle row upright. With a field from 94 to 234, row 0.5
    // lies at y = 164 and stays upright, while row 2/3 is turned.
    Pip(cr, suit, CENTRE_X + col * f.spread, cy, f.size, ink, f.turn_lower && row > 0.5);
  }
}

void AceRing(cairo_t* cr, double cy, double r, Rgba ink) {
  Circle(cr, CENTRE_X, cy, r);
  SetColor(cr, WithAlpha(ink, 0.22));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (int i = 0; i < 24; ++i) {
    // 24 dots at steps of 15 degrees, placed 6 outside the ring. They gather in one path, which
    // the single fill after the loop paints.
    const double a = i * M_PI / 12;
    Circle(cr, CENTRE_X + (r + 6) * std::cos(a), cy + (r + 6) * std::sin(a), 1.3);
  }
  SetColor(cr, WithAlpha(ink, 0.3));
  cairo_fill(cr);
}

// Styles 1, 3 and 4: classic pips, figure courts.
void ClassicFace(cairo_t* cr, const Look& look, int suit, int rank, bool frame) {
  Paper(cr, look);
  const Rgba ink = look.ink(suit);
  if (frame) {  // the vintage style's engraved double frame
    for (double inset : {6.0, 9.0}) {
      CardOutline(cr, inset);
      SetColor(cr, WithAlpha(look.border, inset < 7 ? 0.8 : 0.45));
      cairo_set_line_width(cr, inset < 7 ? 1.2 : 0.8);
      cairo_stroke(cr);
    }
  }
  CornerIndex(cr, look, suit, rank, 44, 38);
  if (rank == 1) {
    const double cy = 162;
    // The ace of spades gets a larger ring. Its dots reach 64 + 6 + 1.3 = 71.3 from the centre, so
    // they span x = 18.7 to 161.3 and still fit the card.
    AceRing(cr, cy, suit == SPADES ? 64 : 58, ink);
    Pip(cr, suit, CENTRE_X, cy, suit == SPADES ? 104 : 92, ink);
    if (suit == SPADES) {
      // A paper-coloured disc opens the big spade so that a small one in the same ink can show
      // inside it.
      Circle(cr, CENTRE_X, cy - 2, 9);
      SetColor(cr, WithAlpha(look.paper_top, 0.9));
      cairo_fill(cr);
      Pip(cr, suit, CENTRE_X, cy - 2, 12, ink);
    }
  } else if (rank >= JACK) {
    // The panel spans x = 20 to 160 and y = 72 to 254, which centres it across the card and starts
    // it below the index.
    DrawCourtPanel(cr, rank, suit, ink, look.court(suit), 20, 72, 140, 182);
  } else {
    NumberPips(cr, suit, rank, ink, {94, 234, 38, 34, true});
  }
}

// The index again, small and turned, in the lower-right corner.
void TurnedIndex(cairo_t* cr, const Look& look, int suit, int rank) {
  // After the half turn, positions are given as if for the top-left corner: the baseline point
  // (10, 32) ends up at (170, 235).
  Saved s(cr);
  cairo_translate(cr, CARD_WIDTH / 2.0, CARD_HEIGHT / 2.0);
  cairo_rotate(cr, M_PI);
  cairo_translate(cr, -CARD_WIDTH / 2.0, -CARD_HEIGHT / 2.0);
  const Rgba ink = look.ink(suit);
  const double squeeze = rank == 10 ? 0.8 : 1.0;
  BaselineText(cr, RankText(rank), look.rank_font, 22 / 0.73, 10, 32, ink, squeeze);
  Pip(cr, suit, 16 + (rank == 10 ? 26 : 20), 21, 18, ink);
}

// Style 2: a very large index and one big emblem, made for small screens.
void JumboFace(cairo_t* cr, const Look& look, int suit, int rank) {
  Paper(cr, look);
  const Rgba ink = look.ink(suit);
  const std::string text = RankText(rank);
  const double squeeze = rank == 10 ? 0.78 : 1.0;
  BaselineText(cr, text, look.rank_font, 58 / 0.73, 9, 67, ink, squeeze);
  Pip(cr, suit, CARD_WIDTH - 36, 38, 50, ink);
  if (rank >= JACK) {
    const CourtPalette& p = look.court(suit);
    Circle(cr, CENTRE_X, 170, 54);
    // The gradient limits are the disc's top and bottom, 170 - 54 and 170 + 54, so move them with
    // the circle.
    FillVertical(cr, 116, 224, Lighter(p.trim, 0.75), Lighter(p.trim, 0.45));
    StrokeKeep(cr, Darker(p.trim, 0.2), 2);
    cairo_new_path(cr);
    DrawHeadwear(cr, rank, CENTRE_X, 152, 70, p.trim, p.gem, p.robe);
    Pip(cr, suit, CENTRE_X, 190, 46, ink);
  } else {
    if (rank == 1) AceRing(cr, 168, 52, ink);
    // The ace's emblem is smaller than the one on number cards, to leave room for its ring.
    Pip(cr, suit, CENTRE_X, 168, rank == 1 ? 84 : 92, ink);
  }
  TurnedIndex(cr, look, suit, rank);
}

// Style 5: flat and modern, the rank on a coloured tab.
void ModernFace(cairo_t* cr, const Look& look, int suit, int rank) {
  Paper(cr, look);
  const Rgba ink = look.ink(suit);
  const std::string text = RankText(rank);
  // The tab widens for the ten. The text is centred on tab_w / 2, so it follows the width by
  // itself.
  const double tab_w = rank == 10 ? 66 : 54;
  RoundedRect(cr, 8, 8, tab_w, 56, 12);
  FillVertical(cr, 8, 64, Lighter(ink, 0.12), Darker(ink, 0.08));
  cairo_new_path(cr);
  CenterText(cr, text, look.rank_font, 40 / 0.73, 8 + tab_w / 2, 36, Hex(0xffffff),
             rank == 10 ? 0.9 : 1.0);
  Pip(cr, suit, CARD_WIDTH - 34, 36, 42, ink);
  // This tinted field leaves a margin of 10 at the sides and the bottom, ending at y = 74 + 183 =
  // 257. It goes down before the pips and courts that lie on it.
  RoundedRect(cr, 10, 74, CARD_WIDTH - 20, CARD_HEIGHT - 84, 12);
  SetColor(cr, Mix(Hex(0xffffff), ink, 0.06));
  cairo_fill(cr);
  if (rank == 1) {
    Circle(cr, CENTRE_X, 165, 58);
    SetColor(cr, Mix(Hex(0xffffff), ink, 0.12));
    cairo_fill(cr);
    Pip(cr, suit, CENTRE_X, 165, 78, ink);
  } else if (rank >= JACK) {
    const CourtPalette& p = look.court(suit);
    Circle(cr, CENTRE_X, 168, 60);
    FillVertical(cr, 108, 228, Lighter(ink, 0.1), Darker(ink, 0.1));
    cairo_new_path(cr);
    Circle(cr, CENTRE_X, 168, 53);
    SetColor(cr, WithAlpha(Hex(0xffffff), 0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    DrawHeadwear(cr, rank, CENTRE_X, 140, 48, p.trim, Hex(0xffffff), Lighter(ink, 0.35));
    CenterText(cr, text, Font::SansBold, 56, CENTRE_X, 176, Hex(0xffffff));
    Pip(cr, suit, CENTRE_X, 211, 14, Hex(0xffffff));
  } else {
    // All pips stay upright here, unlike on the classic faces.
    NumberPips(cr, suit, rank, ink, {96, 234, 36, 30, false});
  }
}

}  // namespace

// Only builds the path; the caller fills, strokes or clips it. The radius shrinks with the inset
// so that nested outlines keep parallel corners: inset 9 gives 5, while inset 13 would give 1 and
// is held at 2.
void CardOutline(cairo_t* cr, double inset) {
  RoundedRect(cr, inset, inset, CARD_WIDTH - 2 * inset, CARD_HEIGHT - 2 * inset,
              std::max(2.0, CARD_CORNER_RADIUS - inset));
}

// The Look is built anew on each call, so jobs drawing different styles at once share no colour
// data. Any style outside 1 to 4 gets the modern face.
void DrawFace(cairo_t* cr, int style, int suit, int rank) {
  Saved s(cr);
  switch (style) {
    case 1:
      ClassicFace(cr, ClassicLook(), suit, rank, false);
      break;
    case 2:
      JumboFace(cr, JumboLook(), suit, rank);
      break;
    case 3:
      ClassicFace(cr, FourColourLook(), suit, rank, false);
      break;
    case 4:
      ClassicFace(cr, VintageLook(), suit, rank, true);
      break;
    default:
      ModernFace(cr, ModernLook(), suit, rank);
      break;
  }
}

}  // namespace artgen
