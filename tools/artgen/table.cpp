// Pictures that sit with the cards on the table: the empty slot, the drop shadow, the overlay
// of cards that cannot be picked up, and the hint frame.
#include <string>

#include "faces.h"
#include "jobs.h"
#include "suits.h"

namespace artgen {
namespace {

constexpr int SHADOW_MARGIN = 14;  // room for the blur around the card
constexpr int SHADOW_DROP = 4;     // the light comes from a little above
constexpr int HINT_MARGIN = 12;

std::string CardPath(const char* name) { return std::string(CARD_FOLDER) + "/" + name; }

void EmptySlot(Output& out) {
  Canvas c(CARD_WIDTH, CARD_HEIGHT);
  cairo_t* cr = c.cr();
  CardOutline(cr, 2);
  SetColor(cr, WithAlpha(Hex(0x000000), 0.14));
  cairo_fill_preserve(cr);
  // The fill kept the outline, so the same path gets its border here; clearing it afterwards stops
  // it from being stroked again with the dashes.
  StrokeKeep(cr, WithAlpha(Hex(0xffffff), 0.45), 2.5);
  cairo_new_path(cr);
  CardOutline(cr, 9);
  const double dash[] = {6, 5};
  cairo_set_dash(cr, dash, 2, 0);
  StrokeKeep(cr, WithAlpha(Hex(0xffffff), 0.22), 1.5);
  // The dash pattern is context state, and without this reset the circle would be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_new_path(cr);
  Circle(cr, CARD_WIDTH / 2.0, CARD_HEIGHT / 2.0, 34);
  StrokeKeep(cr, WithAlpha(Hex(0xffffff), 0.3), 2);
  cairo_new_path(cr);
  const double mx = CARD_WIDTH / 2.0, my = CARD_HEIGHT / 2.0;
  // The four suits go into one path and get one fill, so the 0.3 alpha is applied once even where
  // they overlap. They reach about 24 px from the centre, within the circle of radius 34.
  SuitPath(cr, SPADES, mx, my - 14, 20);
  SuitPath(cr, HEARTS, mx + 14, my, 20);
  SuitPath(cr, CLUBS, mx - 14, my, 20);
  SuitPath(cr, DIAMONDS, mx, my + 14, 20);
  SetColor(cr, WithAlpha(Hex(0xffffff), 0.3));
  cairo_fill(cr);
  out.Picture(CardPath("card_slot_empty"), c, "empty tableau slot, translucent, card sized");
}

void Shadow(Output& out) {
  const int w = CARD_WIDTH + 2 * SHADOW_MARGIN, h = CARD_HEIGHT + 2 * SHADOW_MARGIN;
  Canvas c(w, h);
  // Only the shadow is drawn, not the card. The rectangle starts at y 13 and drops by 4, so before
  // blurring its top lies 3 px below the card's own edge at 14.
  DropShadow(c, 0, SHADOW_DROP, 5, WithAlpha(Hex(0x000000), 0.42), [](cairo_t* cr) {
    RoundedRect(cr, SHADOW_MARGIN, SHADOW_MARGIN - 1, CARD_WIDTH, CARD_HEIGHT, CARD_CORNER_RADIUS);
  });
  const Border border{SHADOW_MARGIN + 16, SHADOW_MARGIN + 16, SHADOW_MARGIN + 16, SHADOW_MARGIN + 16};
  out.Picture(CardPath("card_shadow"), c,
              "soft drop shadow; the card sits centred on it, 14 px margin each side", &border);
}

void Immovable(Output& out) {
  Canvas c(CARD_WIDTH, CARD_HEIGHT);
  CardOutline(c.cr(), 0.5);
  // At alpha 0.3 the face shows through: pure white underneath comes out at roughly 0.73 to 0.76
  // per channel.
  SetColor(c.cr(), WithAlpha(Hex(0x1b2430), 0.3));
  cairo_fill(c.cr());
  out.Picture(CardPath("card_immovable"), c,
              "darkening overlay for face-up cards that cannot be picked up");
}

void HintFrame(Output& out) {
  const int w = CARD_WIDTH + 2 * HINT_MARGIN, h = CARD_HEIGHT + 2 * HINT_MARGIN;
  Canvas c(w, h);
  auto ring = [](cairo_t* cr) {
    RoundedRect(cr, HINT_MARGIN - 3, HINT_MARGIN - 3, CARD_WIDTH + 6, CARD_HEIGHT + 6,
                CARD_CORNER_RADIUS + 3);
    RoundedRect(cr, HINT_MARGIN + 3, HINT_MARGIN + 3, CARD_WIDTH - 6, CARD_HEIGHT - 6,
                CARD_CORNER_RADIUS - 3);
    // Both rectangles run in the same direction, so it takes the even-odd rule to leave the middle
    // empty: a 6 px band, 3 px on each side of the card's edge. The rule is set on the shadow's
    // context and does not affect c.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  };
  DropShadow(c, 0, 0, 4, WithAlpha(Hex(0xffd54a), 0.9), ring);
  cairo_t* cr = c.cr();
  RoundedRect(cr, HINT_MARGIN + 2, HINT_MARGIN + 2, CARD_WIDTH - 4, CARD_HEIGHT - 4,
              CARD_CORNER_RADIUS - 2);
  SetColor(cr, WithAlpha(Hex(0xfff3b0), 0.16));
  cairo_fill(cr);
  RoundedRect(cr, HINT_MARGIN, HINT_MARGIN, CARD_WIDTH, CARD_HEIGHT, CARD_CORNER_RADIUS);
  StrokeKeep(cr, Hex(0xffc928), 4);
  cairo_new_path(cr);
  RoundedRect(cr, HINT_MARGIN, HINT_MARGIN, CARD_WIDTH, CARD_HEIGHT, CARD_CORNER_RADIUS);
  // This thinner line lies on top of the 4 px one and leaves 1.25 px of it visible on each side.
  StrokeKeep(cr, Hex(0xfff6c8), 1.5);
  cairo_new_path(cr);
  const Border border{HINT_MARGIN + 22, HINT_MARGIN + 22, HINT_MARGIN + 22, HINT_MARGIN + 22};
  out.Picture(CardPath("card_hint_frame"), c,
              "glowing hint frame, 12 px larger than a card each side; stretch its height", &border);
}

}  // namespace

void AddTableJobs(Output& out, Jobs& jobs) {
  // Each job paints on its own canvas and shares only out, whose list is locked, so the jobs may
  // run in any order; out has to outlive them.
  jobs.push_back([&out] { EmptySlot(out); });
  jobs.push_back([&out] { Shadow(out); });
  jobs.push_back([&out] { Immovable(out); });
  jobs.push_back([&out] { HintFrame(out); });
}

}  // namespace artgen
