// The self-promotion campaign the game ships: a campaign file and the pictures and icons of a
// few made-up apps of our own, so a fresh install shows its own ads without a network.
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "jobs.h"

namespace artgen {
namespace {

constexpr const char* CAMPAIGN_ROOT = "SelfAd/remote_config";
constexpr int PORTRAIT_W = 540, PORTRAIT_H = 960;
constexpr int ICON_SIZE = 192;

enum class Motif { Tiles, Stack, Letters };

// Plain pointers to string literals, which live as long as the program; the three colours are
// 0xRRGGBB values for Hex.
struct PromotedApp {
  const char* key;  // file name stem
  const char* id;   // package name
  const char* title;
  const char* desc;
  const char* url;
  unsigned top, bottom, accent;
  Motif motif;
};

const std::vector<PromotedApp>& Apps() {
  // A function static, so the references that queued jobs hold to its elements stay valid after
  // AddCampaignJobs has returned. An entry added here gets its three pictures and its campaign
  // entries without further changes.
  static const std::vector<PromotedApp> apps = {
      {"tidepool", "net.quietdeck.tidepool", "Tidepool Tiles", "Match the shells before the tide turns",
       "https://quietdeck.example/apps/tidepool", 0x1b7f8c, 0x0c3946, 0xffd27a, Motif::Tiles},
      {"orchard", "net.quietdeck.orchardstack", "Orchard Stack", "Stack the crates, fill the cart",
       "https://quietdeck.example/apps/orchard", 0x5d9b3a, 0x24461a, 0xf08a3c, Motif::Stack},
      {"quillwick", "net.quietdeck.quillwick", "Quillwick Words", "One quill, a thousand words",
       "https://quietdeck.example/apps/quillwick", 0x6a4c9c, 0x261a40, 0xf3e3b5, Motif::Letters},
  };
  return apps;
}

std::string Path(const char* folder, const std::string& name) {
  return std::string(CAMPAIGN_ROOT) + "/" + folder + "/" + name;
}

// The app's emblem inside a square of side `s` centred on (cx, cy).
void DrawMotif(cairo_t* cr, const PromotedApp& app, double cx, double cy, double s) {
  const Rgba accent = Hex(app.accent);
  const Rgba light = Lighter(Hex(app.top), 0.55);
  Saved saved(cr);
  // From here the square's top-left corner is the origin, and the sizes below are fractions of s.
  cairo_translate(cr, cx - s / 2, cy - s / 2);
  switch (app.motif) {
    case Motif::Tiles:
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
          const double r = s * 0.14;
          // The odd row shifts right by 0.05 s. Its last circle is centred at 0.85 s with radius
          // 0.14 s, so it ends at 0.99 s, just inside the square.
          const double x = s * (0.2 + 0.3 * i) + (j % 2) * s * 0.05;
          const double y = s * (0.2 + 0.3 * j);
          Circle(cr, x, y, r);
          SetColor(cr, (i + j) % 2 ? accent : light);
          cairo_fill(cr);
        }
      }
      break;
    case Motif::Stack:
      for (int row = 0; row < 3; ++row) {
        for (int k = 0; k <= row; ++k) {
          const double w = s * 0.26;
          // Centres a row of row + 1 crates: three of them take 0.78 s and start at 0.11 s. Each
          // is drawn at 0.9 of its cell with a 0.05 margin on both sides, which leaves the gaps.
          const double x = s * 0.5 - (row + 1) * w / 2 + k * w + w * 0.05;
          const double y = s * (0.12 + 0.28 * row);
          RoundedRect(cr, x, y, w * 0.9, s * 0.24, s * 0.03);
          SetColor(cr, k % 2 ? accent : light);
          cairo_fill(cr);
        }
      }
      break;
    case Motif::Letters: {
      const char* letters[] = {"Q", "U", "I", "L"};
      for (int i = 0; i < 4; ++i) {
        const double x = s * (0.05 + 0.5 * (i % 2));
        const double y = s * (0.05 + 0.5 * (i / 2));
        RoundedRect(cr, x, y, s * 0.42, s * 0.42, s * 0.06);
        SetColor(cr, accent);
        cairo_fill(cr);
        CenterText(cr, letters[i], Font::SerifBold, s * 0.28, x + s * 0.21, y + s * 0.21,
                   Hex(app.bottom));
      }
      break;
    }
  }
}

// A full-screen advert: backdrop, emblem, name, line and a play button.
Canvas Advert(const PromotedApp& app, int w, int h) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, w, h);
  FillVertical(cr, 0, h, Hex(app.top), Hex(app.bottom));
  // FillVertical keeps the rectangle in the path; left there, the emblem's first fill would cover
  // the whole canvas.
  cairo_new_path(cr);
  const bool portrait = h > w;
  // Sizes follow the shorter side, 540 in both orientations, so the emblem square is about 335 px
  // and the button 270 by 65 either way. Only the positions depend on portrait; a square canvas
  // takes the landscape branch.
  const double unit = std::min(w, h);
  const double emblemX = portrait ? w / 2.0 : w * 0.28;
  const double emblemY = portrait ? h * 0.34 : h / 2.0;
  DrawMotif(cr, app, emblemX, emblemY, unit * 0.62);
  const double textX = portrait ? w / 2.0 : w * 0.72;
  const double titleY = portrait ? h * 0.66 : h * 0.32;
  CenterText(cr, app.title, Font::SansBold, unit * 0.09, textX, titleY, Hex(0xffffff));
  CenterText(cr, app.desc, Font::Sans, unit * 0.04, textX, titleY + unit * 0.1, Hex(0xffffff, 0.85));
  const double bw = unit * 0.5, bh = unit * 0.12;
  const double by = titleY + unit * 0.22;
  RoundedRect(cr, textX - bw / 2, by, bw, bh, bh / 2);
  SetColor(cr, Hex(app.accent));
  cairo_fill(cr);
  CenterText(cr, "PLAY FREE", Font::SansBold, unit * 0.05, textX, by + bh / 2, Hex(app.bottom));
  return c;
}

Canvas Icon(const PromotedApp& app) {
  Canvas c(ICON_SIZE, ICON_SIZE);
  cairo_t* cr = c.cr();
  // The canvas starts transparent, and the corners outside this outline stay so. The emblem square
  // is 134 px, which leaves about 29 px on each side.
  RoundedRect(cr, 0, 0, ICON_SIZE, ICON_SIZE, ICON_SIZE * 0.22);
  FillVertical(cr, 0, ICON_SIZE, Hex(app.top), Hex(app.bottom));
  cairo_new_path(cr);
  DrawMotif(cr, app, ICON_SIZE / 2.0, ICON_SIZE / 2.0, ICON_SIZE * 0.7);
  return c;
}

// The campaign file, in the order of the apps; "lanscape_pic" is the format's own spelling.
std::string CampaignFile() {
  nlohmann::ordered_json conf;
  conf["show"] = "1";
  conf["icon"] = nlohmann::ordered_json::array();
  conf["app"] = nlohmann::ordered_json::array();
  for (const PromotedApp& app : Apps()) {
    const std::string key = app.key;
    // The names must match those AddCampaignJobs gives its pictures, plus .png: key orchard yields
    // orchard_icon.png, then a 1 and the app's id, split by commas.
    conf["icon"].push_back(key + "_icon.png,1," + app.id);
    conf["app"].push_back({{"portrait_pic", {key + "_portrait.png,1"}},
                           {"lanscape_pic", {key + "_landscape.png,1"}},
                           {"url", app.url},
                           {"priority", 1},
                           {"id", app.id},
                           {"title", app.title},
                           {"desc", app.desc},
                           {"reward", 0}});
  }
  return conf.dump(2) + "\n";
}

}  // namespace

void AddCampaignJobs(Output& out, Jobs& jobs) {
  for (const PromotedApp& app : Apps()) {
    const std::string key = app.key;
    // Nothing is drawn until a job runs. key is a loop local and is copied; app refers into the
    // static list, and out is held by reference too, so out has to outlive the jobs.
    jobs.push_back([&out, &app, key] {
      out.Picture(Path("pic", key + "_portrait"), Advert(app, PORTRAIT_W, PORTRAIT_H),
                  std::string("campaign picture of ") + app.title);
    });
    jobs.push_back([&out, &app, key] {
      out.Picture(Path("pic", key + "_landscape"), Advert(app, PORTRAIT_H, PORTRAIT_W),
                  std::string("campaign picture of ") + app.title);
    });
    jobs.push_back([&out, &app, key] {
      out.Picture(Path("icon", key + "_icon"), Icon(app), std::string("campaign icon of ") + app.title);
    });
  }
  // Goes straight to WriteFileAtomically rather than through Picture, so the campaign file does
  // not appear in Entries().
  jobs.push_back([&out] {
    WriteFileAtomically(out.root() + "/" + Path("conf", "normal.conf"), CampaignFile());
  });
}

}  // namespace artgen
