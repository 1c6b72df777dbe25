// Card faces: five styles of 52 faces each, at the card's reference size.
#pragma once

#include <cairo.h>

#include "paint.h"

namespace artgen {

constexpr int CARD_WIDTH = 180;
constexpr int CARD_HEIGHT = 267;
constexpr double CARD_CORNER_RADIUS = 14;
constexpr int FACE_STYLE_COUNT = 5;

// The outline every card picture (face, back, slot, overlay) shares.
void CardOutline(cairo_t* cr, double inset = 0);

// Draws one face into a CARD_WIDTH x CARD_HEIGHT box at the origin; style is 1-based.
void DrawFace(cairo_t* cr, int style, int suit, int rank);

// Colours a court figure is painted with.
struct CourtPalette {
  Rgba robe;
  Rgba trim;    // gold bands and crowns
  Rgba panel;   // the figure's background
  Rgba hair_king, hair_queen, hair_jack;
  Rgba gem;
  Rgba skin;
};

// The framed, double-ended court figure of the classic styles, filling the rectangle.
void DrawCourtPanel(cairo_t* cr, int rank, int suit, Rgba ink, const CourtPalette& palette,
                    double x, double y, double w, double h);
// Crown (king), tiara (queen) or feathered cap (jack), `width` wide, its base centred on (cx, base_y).
void DrawHeadwear(cairo_t* cr, int rank, double cx, double base_y, double width, Rgba gold,
                  Rgba gem, Rgba cap);

}  // namespace artgen
