// Packs the 52 faces of each style into its atlas.
#include <cstdio>
#include <string>

#include "faces.h"
#include "jobs.h"
#include "suits.h"

namespace artgen {

void AddFaceJobs(Output& out, Jobs& jobs) {
  for (int style = 1; style <= FACE_STYLE_COUNT; ++style) {
    // The job runs later, on a worker thread, so style is copied while out is held by reference
    // and must outlive the job.
    jobs.push_back([&out, style] {
      // With 13 ranks and 4 suits the sheet is 13 * 182 + 2 = 2368 by 4 * 269 + 2 = 1078, with a
      // gap on every outer side as well.
      const int w = RANK_COUNT * (CARD_WIDTH + ATLAS_GAP) + ATLAS_GAP;
      const int h = SUIT_COUNT * (CARD_HEIGHT + ATLAS_GAP) + ATLAS_GAP;
      Canvas sheet(w, h);
      std::vector<AtlasSprite> sprites;
      for (int suit = 1; suit <= SUIT_COUNT; ++suit) {
        for (int rank = 1; rank <= RANK_COUNT; ++rank) {
          const int x = ATLAS_GAP + (rank - 1) * (CARD_WIDTH + ATLAS_GAP);
          const int y = ATLAS_GAP + (suit - 1) * (CARD_HEIGHT + ATLAS_GAP);
          {
            // The inner scope ends the clip and the shift before the next card, and the clip keeps
            // paint out of neighbouring cells.
            Saved s(sheet.cr());
            cairo_rectangle(sheet.cr(), x, y, CARD_WIDTH, CARD_HEIGHT);
            cairo_clip(sheet.cr());
            cairo_translate(sheet.cr(), x, y);
            DrawFace(sheet.cr(), style, suit, rank);
          }
          char name[32];
          std::snprintf(name, sizeof name, "card_s%d_%d_%d", style, suit, rank);
          sprites.push_back({name, x, y, CARD_WIDTH, CARD_HEIGHT});
        }
      }
      char path[64];
      std::snprintf(path, sizeof path, "%s%02d", FACE_ATLAS_PREFIX, style);
      out.Atlas(path, sheet, sprites, "card faces of style " + std::to_string(style));
    });
  }
}

}  // namespace artgen
