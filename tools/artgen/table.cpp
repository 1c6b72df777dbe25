// Pictures that sit with the cards on the table: the empty slot, the drop shadow, the overlay
// of cards that cannot be picked up, and the hint frame.
#include <string>

#include "faces.h"
#include "jobs.h"
#include "suits.h"

namespace artgen {
namespace {

constexpr int kShadowMargin = 14;  // room for the blur around the card
constexpr int kShadowDrop = 4;     // the light comes from a little above
constexpr int kHintMargin = 12;

std::string CardPath(const char* name) { return std::string(kCardFolder) + "/" + name; }

void EmptySlot(Output& out) {
  Canvas c(CARD_WIDTH, CARD_HEIGHT);
  cairo_t* cr = c.cr();
  CardOutline(cr, 2);
  SetColor(cr, WithAlpha(Hex(0x000000), 0.14));
  cairo_fill_preserve(cr);
  StrokeKeep(cr, WithAlpha(Hex(0xffffff), 0.45), 2.5);
  cairo_new_path(cr);
  CardOutline(cr, 9);
  const double dash[] = {6, 5};
  cairo_set_dash(cr, dash, 2, 0);
  StrokeKeep(cr, WithAlpha(Hex(0xffffff), 0.22), 1.5);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_new_path(cr);
  Circle(cr, CARD_WIDTH / 2.0, CARD_HEIGHT / 2.0, 34);
  StrokeKeep(cr, WithAlpha(Hex(0xffffff), 0.3), 2);
  cairo_new_path(cr);
  const double mx = CARD_WIDTH / 2.0, my = CARD_HEIGHT / 2.0;
  SuitPath(cr, kSpades, mx, my - 14, 20);
  SuitPath(cr, kHearts, mx + 14, my, 20);
  SuitPath(cr, kClubs, mx - 14, my, 20);
  SuitPath(cr, kDiamonds, mx, my + 14, 20);
  SetColor(cr, WithAlpha(Hex(0xffffff), 0.3));
  cairo_fill(cr);
  out.Picture(CardPath("card_slot_empty"), c, "empty tableau slot, translucent, card sized");
}

void Shadow(Output& out) {
  const int w = CARD_WIDTH + 2 * kShadowMargin, h = CARD_HEIGHT + 2 * kShadowMargin;
  Canvas c(w, h);
  DropShadow(c, 0, kShadowDrop, 5, WithAlpha(Hex(0x000000), 0.42), [](cairo_t* cr) {
    RoundedRect(cr, kShadowMargin, kShadowMargin - 1, CARD_WIDTH, CARD_HEIGHT, kCardCornerRadius);
  });
  const Border border{kShadowMargin + 16, kShadowMargin + 16, kShadowMargin + 16, kShadowMargin + 16};
  out.Picture(CardPath("card_shadow"), c,
              "soft drop shadow; the card sits centred on it, 14 px margin each side", &border);
}

void Immovable(Output& out) {
  Canvas c(CARD_WIDTH, CARD_HEIGHT);
  CardOutline(c.cr(), 0.5);
  SetColor(c.cr(), WithAlpha(Hex(0x1b2430), 0.3));
  cairo_fill(c.cr());
  out.Picture(CardPath("card_immovable"), c,
              "darkening overlay for face-up cards that cannot be picked up");
}

void HintFrame(Output& out) {
  const int w = CARD_WIDTH + 2 * kHintMargin, h = CARD_HEIGHT + 2 * kHintMargin;
  Canvas c(w, h);
  auto ring = [](cairo_t* cr) {
    RoundedRect(cr, kHintMargin - 3, kHintMargin - 3, CARD_WIDTH + 6, CARD_HEIGHT + 6,
                kCardCornerRadius + 3);
    RoundedRect(cr, kHintMargin + 3, kHintMargin + 3, CARD_WIDTH - 6, CARD_HEIGHT - 6,
                kCardCornerRadius - 3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  };
  DropShadow(c, 0, 0, 4, WithAlpha(Hex(0xffd54a), 0.9), ring);
  cairo_t* cr = c.cr();
  RoundedRect(cr, kHintMargin + 2, kHintMargin + 2, CARD_WIDTH - 4, CARD_HEIGHT - 4,
              kCardCornerRadius - 2);
  SetColor(cr, WithAlpha(Hex(0xfff3b0), 0.16));
  cairo_fill(cr);
  RoundedRect(cr, kHintMargin, kHintMargin, CARD_WIDTH, CARD_HEIGHT, kCardCornerRadius);
  StrokeKeep(cr, Hex(0xffc928), 4);
  cairo_new_path(cr);
  RoundedRect(cr, kHintMargin, kHintMargin, CARD_WIDTH, CARD_HEIGHT, kCardCornerRadius);
  StrokeKeep(cr, Hex(0xfff6c8), 1.5);
  cairo_new_path(cr);
  const Border border{kHintMargin + 22, kHintMargin + 22, kHintMargin + 22, kHintMargin + 22};
  out.Picture(CardPath("card_hint_frame"), c,
              "glowing hint frame, 12 px larger than a card each side; stretch its height", &border);
}

}  // namespace

void AddTableJobs(Output& out, Jobs& jobs) {
  jobs.push_back([&out] { EmptySlot(out); });
  jobs.push_back([&out] { Shadow(out); });
  jobs.push_back([&out] { Immovable(out); });
  jobs.push_back([&out] { HintFrame(out); });
}

}  // namespace artgen
