// Panels, buttons, bars and controls. Stretchable pictures carry a nine-slice border: the
// corners stay as drawn and only the middle bands stretch.
#include <cmath>
#include <string>

#include "jobs.h"
#include "suits.h"
#include "ui.h"

namespace artgen {
namespace {

// Paints the stretchable panels and buttons, the controls and the small calendar and picker
// pictures with cairo. AddUiJobs collects the jobs of all interface pictures, and AddFrameJobs
// adds one closure for each group here. A running closure draws every picture on its own Canvas,
// from back to front, and ends in Emit, which passes it on with or without a border. A border must
// enclose corners, rims and other detail that would look wrong when stretched, so sizes, radii and
// borders have to be changed together. The groups share only the constant colours and the Output.
struct Tone {
  // A button face fades from top to bottom, lip is the darker edge showing beneath it, and the
  // thin outline is derived from lip. The order matters, because tones are filled in by position.
  Rgba top, bottom, lip;
};

// Also colours the ticked check box, the chosen radio dot and segment and the picker's tick badge,
// so a change here reaches beyond the buttons.
const Tone GREEN{Hex(0x54c77a), Hex(0x2f9a55), Hex(0x237640)};
const Tone BLUE{Hex(0x5cb0f0), Hex(0x2b7fcb), Hex(0x1e5f9c)};
const Tone ORANGE{Hex(0xffbd59), Hex(0xf08a24), Hex(0xc2680f)};
const Tone RED{Hex(0xf5736a), Hex(0xd73e36), Hex(0xa52b24)};
const Tone GREY{Hex(0xd3d8de), Hex(0xaab2bc), Hex(0x858e99)};
const Tone WHITE{Hex(0xffffff), Hex(0xf1f1f1), Hex(0xc4c4c4)};  // tinted by the screen
const Tone GOLD{Hex(0xffe08a), Hex(0xe9a92c), Hex(0xb77b12)};

const Rgba PAPER = Hex(0xfffdf8);
const Rgba PAPER_EDGE = Hex(0xd8d0bf);


// Adds the folder to the bare name. Pictures given no border have no fixed corners and are meant
// to be scaled whole.
void Emit(Output& out, const std::string& name, const Canvas& c, const std::string& note,
          const Border* border = nullptr) {
  out.Picture(UiPath(name), c, note, border);
}

// A raised button face with a darker lip below and a soft gloss on top.
void RaisedBody(cairo_t* cr, double w, double h, double r, const Tone& t) {
  // For h = 96 the lip body spans y 6 to 95 and the face 1 to 89, so 6 pixels of lip stay visible
  // at the bottom. The lip must be painted first, since the face covers the rest of it.
  constexpr double LIP = 6;
  RoundedRect(cr, 1, LIP, w - 2, h - LIP - 1, r);
  SetColor(cr, t.lip);
  cairo_fill(cr);
  RoundedRect(cr, 1, 1, w - 2, h - LIP - 2, r);
  FillVertical(cr, 1, h - LIP, t.top, t.bottom);
  StrokeKeep(cr, WithAlpha(Darker(t.lip, 0.2), 0.5), 1);
  cairo_new_path(cr);
  // The gloss takes the upper 42 percent of the face: for h = 96 it is 37.8 high, from y 4 to
  // 41.8. The gradient below repeats these limits and must change with them.
  RoundedRect(cr, 6, 4, w - 12, (h - LIP) * 0.42, r * 0.75);
  FillVertical(cr, 4, 4 + (h - LIP) * 0.42, WithAlpha(Hex(0xffffff), 0.35),
               WithAlpha(Hex(0xffffff), 0.04));
  cairo_new_path(cr);
}

void Button(Output& out, const std::string& name, const Tone& t, const std::string& note) {
  constexpr int W = 160, H = 96;
  Canvas c(W, H);
  RaisedBody(c.cr(), W, H, 26, t);
  // The fixed 40 at the sides clears the corner radius of 26. What stretches is 80 across (160 -
  // 80) and 18 down (96 - 34 - 44).
  const Border b{40, 34, 40, 44};
  Emit(out, name, c, note, &b);
}

// glyph is called with the middle of the disc, 56, and draws on top of the finished button. With
// null the disc stays empty, ready for a separate icon.
void RoundButton(Output& out, const std::string& name, const Tone& t, const std::string& note,
                 void (*glyph)(cairo_t*, double) = nullptr) {
  constexpr int S = 112;
  Canvas c(S, S);
  cairo_t* cr = c.cr();
  // The lip disc spans y 6 to 112 and the face 2 to 106, so 6 pixels of lip show below, as on the
  // rectangular buttons.
  Circle(cr, S / 2.0, S / 2.0 + 3, S / 2.0 - 3);
  SetColor(cr, t.lip);
  cairo_fill(cr);
  Circle(cr, S / 2.0, S / 2.0 - 2, S / 2.0 - 4);
  FillVertical(cr, 0, S, t.top, t.bottom);
  StrokeKeep(cr, WithAlpha(Darker(t.lip, 0.2), 0.5), 1);
  cairo_new_path(cr);
  {
    // Squashes a circle into the gloss ellipse. The guard ends before the fill, so the path keeps
    // its flattened shape while the gradient below is measured in plain canvas pixels.
    Saved s(cr);
    cairo_translate(cr, S / 2.0, S * 0.3);
    cairo_scale(cr, 1, 0.55);
    Circle(cr, 0, 0, S * 0.36);
  }
  FillVertical(cr, S * 0.1, S * 0.5, WithAlpha(Hex(0xffffff), 0.4), WithAlpha(Hex(0xffffff), 0.05));
  cairo_new_path(cr);
  if (glyph != nullptr) glyph(cr, S / 2.0);
  Emit(out, name, c, note);
}

// The strokes run from m - 19 to m + 15, so the cross is centred on m - 2, the middle of the face,
// and not on the middle of the picture.
void CrossGlyph(cairo_t* cr, double m) {
  cairo_move_to(cr, m - 17, m - 19);
  cairo_line_to(cr, m + 17, m + 15);
  cairo_move_to(cr, m + 17, m - 19);
  cairo_line_to(cr, m - 17, m + 15);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 10);
  SetColor(cr, Hex(0xffffff));
  cairo_stroke(cr);
}

// One path with three points, so the round join shapes the tip at m - 14. Like the cross it is
// centred vertically on m - 2.
void BackGlyph(cairo_t* cr, double m) {
  cairo_move_to(cr, m + 6, m - 22);
  cairo_line_to(cr, m - 14, m - 2);
  cairo_line_to(cr, m + 6, m + 18);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 11);
  SetColor(cr, Hex(0xffffff));
  cairo_stroke(cr);
}

void Panels(Output& out) {
  {
    Canvas c(192, 192);
    RoundedRect(c.cr(), 1.5, 1.5, 189, 189, 36);
    FillVertical(c.cr(), 0, 192, PAPER, Hex(0xf3efe6));
    StrokeKeep(c.cr(), PAPER_EDGE, 3);
    // 56 encloses the radius of 36 and the rim, leaving 80 of the 192 pixels to stretch both ways.
    const Border b{56, 56, 56, 56};
    Emit(out, "panel_dialog", c, "dialog body: warm white, rounded 36", &b);
  }
  {
    Canvas c(256, 256);
    cairo_t* cr = c.cr();
    RoundedRect(cr, 2, 2, 252, 252, 40);
    FillVertical(cr, 0, 256, Hex(0xfffaf0), Hex(0xf2e6cc));
    StrokeKeep(cr, Hex(0xd6ae62), 4);
    cairo_new_path(cr);
    // The second rim lies 9 pixels inside the first, with its radius cut from 40 to 32 so that the
    // curves stay nearly parallel.
    RoundedRect(cr, 11, 11, 234, 234, 32);
    StrokeKeep(cr, WithAlpha(Hex(0xe4c88e), 0.9), 1.5);
    const Border b{64, 64, 64, 64};
    Emit(out, "bg_tipwindow_medium", c, "start and pause box background: cream with a gold rim", &b);
  }
  {
    Canvas c(192, 96);
    cairo_t* cr = c.cr();
    // The first two radii belong to the top corners. The zeros keep the bottom square, so the bar
    // meets the dialog body in a straight line.
    RoundedRectCorners(cr, 0, 0, 192, 96, 36, 36, 0, 0);
    FillVertical(cr, 0, 96, Hex(0x46b985), Hex(0x2a8a5f));
    cairo_new_path(cr);
    // The gloss ends at y 40 (4 + 36), inside the fixed 40 of the border, so it keeps its height
    // when the bar is stretched.
    RoundedRectCorners(cr, 6, 4, 180, 36, 30, 30, 8, 8);
    FillVertical(cr, 4, 40, WithAlpha(Hex(0xffffff), 0.3), WithAlpha(Hex(0xffffff), 0.02));
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 92, 192, 4);
    SetColor(cr, Hex(0x237452));
    cairo_fill(cr);
    const Border b{48, 40, 48, 40};
    Emit(out, "panel_titlebar", c, "dialog title bar (Panel/TopBar): green, rounded top corners", &b);
  }
  {
    Canvas c(96, 96);
    RoundedRect(c.cr(), 1, 1, 94, 94, 22);
    SetColor(c.cr(), Hex(0xf4efe5));
    cairo_fill_preserve(c.cr());
    StrokeKeep(c.cr(), Hex(0xe1d8c6), 2);
    const Border b{30, 30, 30, 30};
    Emit(out, "panel_row", c, "list row or option row background", &b);
  }
  {
    Canvas c(96, 96);
    cairo_t* cr = c.cr();
    RoundedRect(cr, 1, 1, 94, 94, 22);
    SetColor(cr, Hex(0xe7e0d1));
    cairo_fill_preserve(cr);
    // Limits painting to the box and uses up the preserved path. The soft line that follows may
    // then run over the edge without showing outside.
    cairo_clip(cr);
    // The same outline, 3 lower, makes an inner shadow. At the top its 5 wide line covers y 1.5 to
    // 6.5; at the bottom it starts at 95.5, past the clip's end at 95, so nothing shows there.
    RoundedRect(cr, 1, 4, 94, 94, 22);
    StrokeKeep(cr, WithAlpha(Hex(0x8a7a5a), 0.25), 5);
    cairo_new_path(cr);
    // The clip must go before the final outline, or the outer half of that line would be cut away.
    cairo_reset_clip(cr);
    RoundedRect(cr, 1, 1, 94, 94, 22);
    StrokeKeep(cr, Hex(0xd3c8b2), 1.5);
    const Border b{30, 30, 30, 30};
    Emit(out, "panel_inset", c, "recessed area for previews and counters", &b);
  }
  {
    Canvas c(128, 96);
    RoundedRect(c.cr(), 2, 2, 124, 92, 44);
    SetColor(c.cr(), WithAlpha(Hex(0x1b222b), 0.9));
    cairo_fill_preserve(c.cr());
    StrokeKeep(c.cr(), WithAlpha(Hex(0xffffff), 0.18), 2);
    // 46 on both sides leaves a middle band just 4 high (96 - 92) and 36 wide, so the pill's round
    // ends stay whole.
    const Border b{46, 46, 46, 46};
    Emit(out, "panel_toast", c, "toast pill: dark, translucent", &b);
  }
  {
    Canvas c(128, 128);
    cairo_t* cr = c.cr();
    RoundedRect(cr, 1, 1, 126, 126, 40);
    SetColor(cr, WithAlpha(Hex(0x0e151c), 0.55));
    cairo_fill_preserve(cr);
    StrokeKeep(cr, WithAlpha(Hex(0xffffff), 0.14), 2);
    const Border b{44, 44, 44, 44};
    Emit(out, "bar_menu", c, "menu bar background: translucent dark, rounded", &b);
  }
  {
    Canvas c(32, 120);
    // The shade does not vary across, so stretching it sideways changes nothing. The alpha reaches
    // 0 at the bottom, so no edge is visible.
    cairo_rectangle(c.cr(), 0, 0, 32, 120);
    FillVertical(c.cr(), 0, 120, WithAlpha(Hex(0x0b1117), 0.62), WithAlpha(Hex(0x0b1117), 0.0));
    Emit(out, "bar_top", c, "top bar shade: dark at the top fading out; stretch to the width");
  }
  {
    Canvas c(16, 16);
    SetColor(c.cr(), WithAlpha(Hex(0x000000), 0.6));
    cairo_paint(c.cr());
    Emit(out, "mask_dim", c, "dimming layer behind dialogs (Mask); stretch to the screen");
  }
  {
    Canvas c(16, 16);
    SetColor(c.cr(), Hex(0xffffff));
    cairo_paint(c.cr());
    const Border b{4, 4, 4, 4};
    Emit(out, "white", c, "plain white, for solid fills tinted by colour", &b);
  }
  {
    Canvas c(128, 4);
    cairo_rectangle(c.cr(), 0, 1, 128, 2);
    // The colour is the same at all four stops and just the alpha changes. The fades end at 0.25
    // and 0.75, x 32 and 96, which matches the border of 32: they keep their length while the even
    // middle stretches.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 128, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.55, 0.48, 0.36, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.25, 0.55, 0.48, 0.36, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 0.75, 0.55, 0.48, 0.36, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.55, 0.48, 0.36, 0);
    cairo_set_source(c.cr(), p);
    cairo_fill(c.cr());
    // The context holds its own reference to the pattern, so ours is released here.
    cairo_pattern_destroy(p);
    const Border b{32, 0, 32, 0};
    Emit(out, "divider", c, "thin separator line fading at both ends", &b);
  }
}

void Buttons(Output& out) {
  Button(out, "button_green", GREEN, "main action button (new game, play, OK)");
  Button(out, "button_blue", BLUE, "second action button (continue, replay)");
  Button(out, "button_orange", ORANGE, "highlight button (daily challenge)");
  Button(out, "button_red", RED, "warning button (reset, quit)");
  Button(out, "button_grey", GREY, "neutral or cancel button; also the disabled look");
  Button(out, "button_white", WHITE, "white button to tint with any colour");
  Button(out, "button_gold", GOLD, "reward button (replay daily, medals)");
  RoundButton(out, "button_round_green", GREEN, "round icon button, put an icon on it");
  RoundButton(out, "button_round_blue", BLUE, "round icon button, put an icon on it");
  RoundButton(out, "button_round_orange", ORANGE, "round icon button, put an icon on it");
  RoundButton(out, "button_round_white", WHITE, "round icon button to tint");
  // The close and back buttons are the two that pass a glyph; the other round ones leave room for
  // an icon.
  RoundButton(out, "button_close", RED, "close button of dialogs: red disc with a cross", CrossGlyph);
  RoundButton(out, "button_back", BLUE, "back button: blue disc with a chevron", BackGlyph);
}

void Controls(Output& out) {
  for (bool on : {true, false}) {
    Canvas c(120, 64);
    cairo_t* cr = c.cr();
    // A radius of 28 is half the height of 56, which gives fully round ends.
    RoundedRect(cr, 2, 4, 116, 56, 28);
    if (on) {
      // Darker at the top and lighter below, the reverse of a button face, so the track looks
      // sunken.
      FillVertical(cr, 4, 60, Hex(0x3fae66), Hex(0x5cc983));
    } else {
      FillVertical(cr, 4, 60, Hex(0xb5bcc5), Hex(0xcfd4da));
    }
    StrokeKeep(cr, WithAlpha(Hex(0x000000), 0.15), 1.5);
    Emit(out, on ? "toggle_track_on" : "toggle_track_off", c,
         on ? "switch track, on (green)" : "switch track, off (grey)");
  }
  {
    Canvas c(64, 64);
    DropShadow(c, 0, 2, 3, WithAlpha(Hex(0x000000), 0.35), [](cairo_t* cr) { Circle(cr, 32, 31, 25); });
    Circle(c.cr(), 32, 31, 25);
    FillVertical(c.cr(), 6, 56, Hex(0xffffff), Hex(0xeceef1));
    Emit(out, "toggle_knob", c, "switch knob: white disc with a shadow; slides over the track");
  }
  for (bool on : {true, false}) {
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    RoundedRect(cr, 4, 4, 56, 56, 14);
    if (on) {
      FillVertical(cr, 4, 60, GREEN.top, GREEN.bottom);
      // Without this the stroke of the tick would also outline the box.
      cairo_new_path(cr);
      cairo_move_to(cr, 17, 33);
      cairo_line_to(cr, 28, 44);
      cairo_line_to(cr, 47, 21);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_set_line_width(cr, 7);
      SetColor(cr, Hex(0xffffff));
      cairo_stroke(cr);
    } else {
      SetColor(cr, Hex(0xffffff));
      cairo_fill_preserve(cr);
      StrokeKeep(cr, Hex(0xaab2bc), 3);
    }
    Emit(out, on ? "checkbox_on" : "checkbox_off", c, on ? "check box, ticked" : "check box, empty");
  }
  for (bool on : {true, false}) {
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    Circle(cr, 32, 32, 27);
    SetColor(cr, Hex(0xffffff));
    cairo_fill_preserve(cr);
    StrokeKeep(cr, on ? GREEN.bottom : Hex(0xaab2bc), 4);
    // Drops the outer circle; otherwise filling the dot would flood the whole disc.
    cairo_new_path(cr);
    if (on) {
      Circle(cr, 32, 32, 15);
      FillVertical(cr, 17, 47, GREEN.top, GREEN.bottom);
    }
    Emit(out, on ? "radio_on" : "radio_off", c, on ? "choice dot, chosen" : "choice dot, not chosen");
  }
  for (bool on : {true, false}) {
    Canvas c(96, 80);
    if (on) {
      RaisedBody(c.cr(), 96, 80, 20, GREEN);
    } else {
      // This flat body ends at y 72.5, close to the raised face's end at 73 (80 - 6 - 1), so
      // chosen and unchosen segments line up and the lip's space stays empty.
      RoundedRect(c.cr(), 1.5, 1.5, 93, 71, 20);
      SetColor(c.cr(), Hex(0xeeeae1));
      cairo_fill_preserve(c.cr());
      StrokeKeep(c.cr(), Hex(0xd2c9b7), 2);
    }
    const Border b{28, 28, 28, 28};
    Emit(out, on ? "segment_on" : "segment_off", c,
         on ? "choice in a toggle group, chosen (green, raised)" : "choice in a toggle group, not chosen",
         &b);
  }
  {
    Canvas c(64, 24);
    RoundedRect(c.cr(), 1, 2, 62, 20, 10);
    SetColor(c.cr(), Hex(0xd9d2c4));
    cairo_fill_preserve(c.cr());
    StrokeKeep(c.cr(), Hex(0xc3b9a6), 1.5);
    // Twice 12 equals the full height of 24, so there is no middle band from top to bottom: the
    // groove is made to grow in width.
    const Border b{12, 12, 12, 12};
    Emit(out, "slider_track", c, "slider and progress groove", &b);
  }
  {
    Canvas c(64, 24);
    // The same rectangle as the groove, so at equal size the fill lies exactly over it.
    RoundedRect(c.cr(), 1, 2, 62, 20, 10);
    FillVertical(c.cr(), 2, 22, Hex(0xffd66b), Hex(0xeba126));
    const Border b{12, 12, 12, 12};
    Emit(out, "slider_fill", c, "slider fill (gold), e.g. the month's medal progress", &b);
  }
  {
    Canvas c(56, 56);
    DropShadow(c, 0, 2, 3, WithAlpha(Hex(0x000000), 0.35), [](cairo_t* cr) { Circle(cr, 28, 27, 21); });
    Circle(c.cr(), 28, 27, 21);
    FillVertical(c.cr(), 6, 48, Hex(0xffffff), Hex(0xeeeeee));
    StrokeKeep(c.cr(), Hex(0xeba126), 4);
    Emit(out, "slider_handle", c, "slider handle: white disc with a gold ring");
  }
  {
    Canvas c(64, 16);
    RoundedRect(c.cr(), 0.5, 0.5, 63, 15, 7.5);
    SetColor(c.cr(), WithAlpha(Hex(0x000000), 0.35));
    cairo_fill_preserve(c.cr());
    StrokeKeep(c.cr(), WithAlpha(Hex(0xffffff), 0.25), 1);
    const Border b{8, 8, 8, 8};
    Emit(out, "progress_track", c, "loading bar groove (translucent dark)", &b);
  }
  {
    Canvas c(64, 16);
    // The groove's outline takes up the outermost pixel, and the fill starts just inside it at 1,
    // with the radius reduced from 7.5 to 7.
    RoundedRect(c.cr(), 1, 1, 62, 14, 7);
    FillVertical(c.cr(), 1, 15, Hex(0x8ae6a5), Hex(0x34b15e));
    const Border b{8, 8, 8, 8};
    Emit(out, "progress_fill", c, "loading bar fill (green); size it 400x16", &b);
  }
}

void CalendarCells(Output& out) {
  constexpr int S = 96;
  {
    Canvas c(S, S);
    RoundedRect(c.cr(), 4, 4, S - 8, S - 8, 18);
    FillVertical(c.cr(), 4, S - 4, Hex(0xffffff), Hex(0xf3eee4));
    StrokeKeep(c.cr(), Hex(0xdcd2bf), 2);
    Emit(out, "day_cell", c, "calendar day that can be played (uiBefore)");
  }
  {
    Canvas c(S, S);
    RoundedRect(c.cr(), 4, 4, S - 8, S - 8, 18);
    SetColor(c.cr(), WithAlpha(Hex(0xe8e3da), 0.55));
    cairo_fill(c.cr());
    Emit(out, "day_cell_locked", c, "calendar day after today: faint, not playable");
  }
  {
    Canvas c(S, S);
    // Two nested outlines filled by the even-odd rule leave the inner one open, giving a band 6
    // wide. The rule is set inside the lambda so that it holds for the shadow as well as for the
    // ring; the default rule would fill the middle too.
    auto ring = [](cairo_t* cr) {
      RoundedRect(cr, 3, 3, S - 6, S - 6, 19);
      RoundedRect(cr, 9, 9, S - 18, S - 18, 14);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    };
    // With no offset and a warm colour the shadow becomes a glow on all sides.
    DropShadow(c, 0, 0, 2, WithAlpha(Hex(0xffb300), 0.7), ring);
    ring(c.cr());
    FillVertical(c.cr(), 0, S, Hex(0xffd24d), Hex(0xf39a12));
    Emit(out, "day_cell_selected", c, "highlight ring of the selected day (uiTodayIcon)");
  }
  {
    Canvas c(40, 40);
    // The radius of 17 plus half the 3 wide outline reaches 18.5, within the 20 available.
    Circle(c.cr(), 20, 20, 17);
    FillVertical(c.cr(), 3, 37, Hex(0xff6b5e), Hex(0xde2f2f));
    StrokeKeep(c.cr(), Hex(0xffffff), 3);
    cairo_new_path(c.cr());
    Star(c.cr(), 20, 20.5, 9.5, 4, 5);
    SetColor(c.cr(), Hex(0xffffff));
    cairo_fill(c.cr());
    Emit(out, "day_new_badge", c, "the 'new' mark on today's unsolved day (uiNewTipGo)");
  }
}

void PickerFrames(Output& out) {
  {
    Canvas c(96, 96);
    RoundedRect(c.cr(), 2, 2, 92, 92, 18);
    SetColor(c.cr(), Hex(0xffffff));
    cairo_fill_preserve(c.cr());
    StrokeKeep(c.cr(), Hex(0xd6cdbb), 2.5);
    const Border b{28, 28, 28, 28};
    Emit(out, "item_frame", c, "picker item frame behind a thumbnail or card", &b);
  }
  {
    Canvas c(96, 96);
    // The band is 7 wide, from 3 to 10, and uses the even-odd rule like the calendar's ring, so
    // the picked item shows through the middle.
    auto ring = [](cairo_t* cr) {
      RoundedRect(cr, 3, 3, 90, 90, 20);
      RoundedRect(cr, 10, 10, 76, 76, 14);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    };
    DropShadow(c, 0, 0, 2, WithAlpha(Hex(0x2fbf62), 0.6), ring);
    ring(c.cr());
    FillVertical(c.cr(), 0, 96, Hex(0x5fd88a), Hex(0x2a9d55));
    // 32 covers the outer corner, which ends at 23 (3 + 20), so the ring keeps its curve and
    // thickness on items of different sizes.
    const Border b{32, 32, 32, 32};
    Emit(out, "item_selected", c, "picker selection ring (selectedImage)", &b);
  }
  {
    Canvas c(56, 56);
    cairo_t* cr = c.cr();
    DropShadow(c, 0, 2, 2, WithAlpha(Hex(0x000000), 0.3), [](cairo_t* k) { Circle(k, 28, 27, 23); });
    Circle(cr, 28, 27, 23);
    FillVertical(cr, 4, 50, GREEN.top, GREEN.bottom);
    StrokeKeep(cr, Hex(0xffffff), 3);
    // Clears the disc so that the white stroke below draws the tick alone.
    cairo_new_path(cr);
    cairo_move_to(cr, 17, 28);
    cairo_line_to(cr, 25, 36);
    cairo_line_to(cr, 39, 19);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 6);
    SetColor(cr, Hex(0xffffff));
    cairo_stroke(cr);
    Emit(out, "badge_check", c, "chosen badge: green disc with a tick");
  }
}

}  // namespace

// Queues the work without drawing. The closures refer to out, which must outlive them.
void AddFrameJobs(Output& out, Jobs& jobs) {
  jobs.push_back([&out] { Panels(out); });
  jobs.push_back([&out] { Buttons(out); });
  jobs.push_back([&out] { Controls(out); });
  jobs.push_back([&out] { CalendarCells(out); });
  jobs.push_back([&out] { PickerFrames(out); });
}

// Joins the three groups in one list: icons first, then frames, then awards.
void AddUiJobs(Output& out, Jobs& jobs) {
  AddIconJobs(out, jobs);
  AddFrameJobs(out, jobs);
  AddAwardJobs(out, jobs);
}

}  // namespace artgen
