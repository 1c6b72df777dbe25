// Packs the 52 faces of each style into its atlas.
#include <cstdio>
#include <string>

#include "faces.h"
#include "jobs.h"
#include "suits.h"

namespace artgen {

void AddFaceJobs(Output& out, Jobs& jobs) {
  for (int style = 1; style <= kFaceStyleCount; ++style) {
    jobs.push_back([&out, style] {
      const int w = kRankCount * (CARD_WIDTH + kAtlasGap) + kAtlasGap;
      const int h = kSuitCount * (CARD_HEIGHT + kAtlasGap) + kAtlasGap;
      Canvas sheet(w, h);
      std::vector<AtlasSprite> sprites;
      for (int suit = 1; suit <= kSuitCount; ++suit) {
        for (int rank = 1; rank <= kRankCount; ++rank) {
          const int x = kAtlasGap + (rank - 1) * (CARD_WIDTH + kAtlasGap);
          const int y = kAtlasGap + (suit - 1) * (CARD_HEIGHT + kAtlasGap);
          {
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
      std::snprintf(path, sizeof path, "%s%02d", kFaceAtlasPrefix, style);
      out.Atlas(path, sheet, sprites, "card faces of style " + std::to_string(style));
    });
  }
}

}  // namespace artgen
