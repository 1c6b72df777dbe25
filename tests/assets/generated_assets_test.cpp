// The game loads its pictures and sounds by name; every name it asks for must resolve in the
// built assets folder, in the formats the resource layer reads.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/res/resources.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Checks the built assets on disk: that the listed pictures and sounds exist and have the expected
// sizes, transparency, borders and sample format. PNG headers, JSON and WAV data are read by small
// helpers here, while one test asks the engine's resource layer for the same names and accepts no
// warning. The helpers do not throw on a missing or damaged file but return something empty, such
// as a zero size or a format of 0, and the tests turn that into a failure that names the asset.
const fs::path ROOT = SPIDER_ASSETS_DIR;
constexpr int CARD_WIDTH = 180;
constexpr int CARD_HEIGHT = 267;
// Styles are numbered from 1 in the file names, so 5 covers cardstyle01 to cardstyle05.
constexpr int FACE_STYLES = 5;
constexpr int MIN_CHOICES = 6;  // card backs and backdrops the pickers offer at least

struct Size {
  int w = 0, h = 0;
};

// Width and height from a PNG's header chunk; zero when the file is not a PNG.
Size PngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Reaches exactly to the end of the height: 8 bytes of signature, 4 of chunk length, 4 of chunk
  // type, then 4 each for width and height.
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {};
  const unsigned char magic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(magic, magic + 8, head)) return {};
  // PNG stores the high byte first: 00 00 02 D0 is 2 * 256 + 208 = 720.
  auto be32 = [&](int at) {
    return static_cast<int>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]);
  };
  return {be32(16), be32(20)};
}

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  // The false turns exceptions off. Missing or damaged input gives a discarded value, for which
  // is_object and contains are both false.
  return nlohmann::json::parse(in, nullptr, false);
}

// Names of the pictures in a folder, sorted, as the game's folder listing gives them.
std::vector<std::string> Listing(const std::string& folder) {
  std::vector<std::string> names;
  // Iterating over a missing folder would throw; an empty list lets the callers' size checks
  // report it instead.
  if (!fs::is_directory(ROOT / folder)) return names;
  for (const auto& e : fs::directory_iterator(ROOT / folder)) {
    // Sidecar JSON files lie beside the pictures and must not be listed as pictures.
    if (e.path().extension() == ".png") names.push_back(e.path().stem().string());
  }
  // Directory order is unspecified. Sorting gives front() a meaning and lets two listings be
  // compared directly.
  std::sort(names.begin(), names.end());
  return names;
}

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Brings the picture to R, G, B, A byte order whatever the file holds, which AlphaAt depends on.
// The surface first loaded is freed on return, and null means that loading or converting failed.
Surface LoadRgba(const fs::path& file) {
  Surface raw(IMG_Load(file.string().c_str()));
  if (!raw) return nullptr;
  return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Has no bounds check, so the caller must keep x and y inside the picture.
uint8_t AlphaAt(SDL_Surface* s, int x, int y) {
  // Rows are pitch bytes apart, which can be more than width * 4 when they are padded.
  const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
  return row[x * 4 + 3];
}

// A card picture has rounded corners (the very corner is clear) and an opaque body.
void ExpectCardShape(SDL_Surface* s, int x, int y, const std::string& what) {
  // x and y are the card's place in the surface: its position in an atlas, or 0, 0 for a picture
  // of its own. From 0, 0 the far corner is 179, 266 and the centre 90, 133.
  EXPECT_EQ(AlphaAt(s, x, y), 0) << what << ": top-left corner";
  EXPECT_EQ(AlphaAt(s, x + CARD_WIDTH - 1, y + CARD_HEIGHT - 1), 0) << what << ": bottom-right corner";
  EXPECT_EQ(AlphaAt(s, x + CARD_WIDTH / 2, y + CARD_HEIGHT / 2), 255) << what << ": centre";
  EXPECT_EQ(AlphaAt(s, x + CARD_WIDTH / 2, y + 3), 255) << what << ": top edge";
}

TEST(GeneratedAssets, EveryFaceOfEveryStyleIsInItsAtlas) {
  for (int style = 1; style <= FACE_STYLES; ++style) {
    char atlas[32];
    std::snprintf(atlas, sizeof atlas, "Card/cardstyle%02d", style);
    const nlohmann::json index = ReadJson(ROOT / (std::string(atlas) + ".json"));
    ASSERT_TRUE(index.is_object()) << atlas << ".json is missing or damaged";
    // The image name is relative to the folder of the index, so Card/cardstyle01 looks for its
    // image in Card.
    const fs::path image = (ROOT / atlas).parent_path() / index.value("image", "");
    const Size size = PngSize(image);
    ASSERT_GT(size.w, 0) << atlas << ": image " << image;
    Surface pixels = LoadRgba(image);
    ASSERT_TRUE(pixels) << IMG_GetError();
    const auto& sprites = index["sprites"];
    // Four suits of 13 ranks. The exact count also catches surplus sprites, which the lookups by
    // name below would not notice.
    EXPECT_EQ(sprites.size(), 52u) << atlas;
    for (int suit = 1; suit <= 4; ++suit) {
      for (int rank = 1; rank <= 13; ++rank) {
        char name[32];
        std::snprintf(name, sizeof name, "card_s%d_%d_%d", style, suit, rank);
        ASSERT_TRUE(sprites.contains(name)) << atlas << " lacks " << name;
        const auto& r = sprites[name];
        // An absent coordinate becomes -1 and fails the bounds check; a default of 0 would pass
        // for a real position.
        const int x = r.value("x", -1), y = r.value("y", -1);
        EXPECT_EQ(r.value("w", 0), CARD_WIDTH) << name;
        EXPECT_EQ(r.value("h", 0), CARD_HEIGHT) << name;
        // Fatal, because the shape check reads pixels at this position.
        ASSERT_TRUE(x >= 0 && y >= 0 && x + CARD_WIDTH <= size.w && y + CARD_HEIGHT <= size.h)
            << name << " lies outside its atlas";
        ExpectCardShape(pixels.get(), x, y, name);
      }
    }
  }
}

TEST(GeneratedAssets, CardBacksAreListedUnderTheirPrefixWithADefault) {
  std::vector<std::string> backs;
  for (const auto& n : Listing("Texture/Card")) {
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    if (n.rfind("Card-Back-BG-", 0) == 0) backs.push_back(n);
  }
  // Fatal, since front() below needs a list that is not empty.
  ASSERT_GE(backs.size(), static_cast<size_t>(MIN_CHOICES));
  EXPECT_EQ(backs.front(), "Card-Back-BG-01");  // the first name is the setting's default
  for (const auto& n : backs) {
    const fs::path file = ROOT / "Texture/Card" / (n + ".png");
    const Size s = PngSize(file);
    EXPECT_EQ(s.w, CARD_WIDTH) << n;
    EXPECT_EQ(s.h, CARD_HEIGHT) << n;
    Surface pixels = LoadRgba(file);
    ASSERT_TRUE(pixels) << n;
    ExpectCardShape(pixels.get(), 0, 0, n);
  }
}

TEST(GeneratedAssets, EveryBackdropHasASameNamedThumbnail) {
  const auto backdrops = Listing("Texture/Bg");
  ASSERT_GE(backdrops.size(), static_cast<size_t>(MIN_CHOICES));
  EXPECT_EQ(backdrops.front(), "bg01");
  // Both lists are sorted, so equality means that neither folder lacks a name or has one too many.
  EXPECT_EQ(Listing("Texture/bg_thumbnail"), backdrops);
  for (const auto& n : backdrops) {
    const Size full = PngSize(ROOT / "Texture/Bg" / (n + ".png"));
    const Size thumb = PngSize(ROOT / "Texture/bg_thumbnail" / (n + ".png"));
    EXPECT_EQ(full.w, 720) << n;
    EXPECT_EQ(full.h, 1280) << n;
    EXPECT_GT(thumb.w, 0) << n;
    // Tests for 9:16 in whole numbers: 720 x 1280 gives 11520 on both sides. A size of 0 x 0 would
    // satisfy it as well, which is why the width is checked first.
    EXPECT_EQ(thumb.w * 16, thumb.h * 9) << n << ": thumbnail keeps the backdrop's shape";
  }
}

// Pictures the screens and the table load by name; sliced ones must carry a usable border.
struct Picture {
  const char* path;
  // True demands a JSON sidecar with a border; false demands that there is none.
  bool sliced;
};

const Picture PICTURES[] = {
    {"Texture/Card/card_slot_empty", false}, {"Texture/Card/card_shadow", true},
    {"Texture/Card/card_immovable", false},  {"Texture/Card/card_hint_frame", true},
    {"Texture/UI/bg_tipwindow_medium", true}, {"Texture/UI/panel_dialog", true},
    {"Texture/UI/panel_titlebar", true},     {"Texture/UI/panel_row", true},
    {"Texture/UI/panel_inset", true},        {"Texture/UI/panel_toast", true},
    {"Texture/UI/bar_menu", true},           {"Texture/UI/bar_top", false},
    {"Texture/UI/mask_dim", false},          {"Texture/UI/white", true},
    {"Texture/UI/divider", true},            {"Texture/UI/button_green", true},
    {"Texture/UI/button_blue", true},        {"Texture/UI/button_orange", true},
    {"Texture/UI/button_red", true},         {"Texture/UI/button_grey", true},
    {"Texture/UI/button_white", true},       {"Texture/UI/button_gold", true},
    {"Texture/UI/button_round_green", false}, {"Texture/UI/button_round_blue", false},
    {"Texture/UI/button_round_orange", false}, {"Texture/UI/button_round_white", false},
    {"Texture/UI/button_close", false},      {"Texture/UI/button_back", false},
    {"Texture/UI/toggle_track_on", false},   {"Texture/UI/toggle_track_off", false},
    {"Texture/UI/toggle_knob", false},       {"Texture/UI/checkbox_on", false},
    {"Texture/UI/checkbox_off", false},      {"Texture/UI/radio_on", false},
    {"Texture/UI/radio_off", false},         {"Texture/UI/segment_on", true},
    {"Texture/UI/segment_off", true},        {"Texture/UI/slider_track", true},
    {"Texture/UI/slider_fill", true},        {"Texture/UI/slider_handle", false},
    {"Texture/UI/progress_track", true},     {"Texture/UI/progress_fill", true},
    {"Texture/UI/day_cell", false},          {"Texture/UI/day_cell_locked", false},
    {"Texture/UI/day_cell_selected", false}, {"Texture/UI/day_new_badge", false},
    {"Texture/UI/item_frame", true},         {"Texture/UI/item_selected", true},
    {"Texture/UI/badge_check", false},       {"Texture/UI/star_on", false},
    {"Texture/UI/star_off", false},          {"Texture/UI/crown", false},
    {"Texture/UI/crown_grey", false},        {"Texture/UI/medal_gold", false},
    {"Texture/UI/medal_silver", false},      {"Texture/UI/medal_bronze", false},
    {"Texture/UI/medal_locked", false},      {"Texture/UI/award_rays", false},
    {"Texture/UI/trophy", false},            {"Texture/UI/icon_gift", false},
    {"Texture/UI/gift_icon_frame", false},   {"Texture/UI/ribbon_banner", true},
    {"Texture/UI/logo", false},              {"Texture/UI/ad_frame", true},
    {"Texture/UI/ad_label", false},          {"Texture/UI/ad_placeholder", false},
    {"Texture/UI/ad_break", false},
};

// Each name is appended to Texture/UI/icon_, and the icons are all expected to be unsliced.
const char* const ICONS[] = {
    "newgame", "hint", "undo", "replay", "settings", "theme", "statistics", "daily", "close",
    "back", "arrow_left", "arrow_right", "play", "pause", "home", "sound_on", "sound_off", "music",
    "notification", "language", "leaderboard", "achievement", "remove_ads", "quit", "check", "lock",
    "info", "portrait", "landscape", "auto_rotate", "left_hand", "suits_1", "suits_2", "suits_4",
    "timer", "moves", "score", "backdrop", "card_front", "card_back", "cards", "more",
};

void ExpectPicture(const std::string& path, bool sliced) {
  const Size s = PngSize(ROOT / (path + ".png"));
  // A fatal failure leaves just this helper, so the caller's loop goes on to the remaining
  // pictures.
  ASSERT_GT(s.w, 0) << path << ".png is missing";
  const fs::path sidecar = ROOT / (path + ".json");
  // Works both ways: a sliced picture without a sidecar fails, and so does a plain one with a
  // stray sidecar.
  ASSERT_EQ(fs::exists(sidecar), sliced) << path << ": nine-slice sidecar";
  if (!sliced) return;
  const nlohmann::json j = ReadJson(sidecar);
  ASSERT_TRUE(j.contains("border") && j["border"].is_array() && j["border"].size() == 4) << path;
  const int l = j["border"][0], t = j["border"][1], r = j["border"][2], b = j["border"][3];
  EXPECT_TRUE(l >= 0 && t >= 0 && r >= 0 && b >= 0) << path;
  // Strict across but not down: at least one column must remain between left and right, while top
  // and bottom may meet.
  EXPECT_LT(l + r, s.w) << path << ": nothing left to stretch across";
  EXPECT_LE(t + b, s.h) << path;
}

TEST(GeneratedAssets, TableAndInterfacePicturesResolve) {
  for (const Picture& p : PICTURES) ExpectPicture(p.path, p.sliced);
  for (const char* icon : ICONS) ExpectPicture(std::string("Texture/UI/icon_") + icon, false);
}

// The same names as the game asks for them: through the resource layer, with no warning.
TEST(GeneratedAssets, EveryNameResolvesThroughTheResourceLayer) {
  // A local object and not the shared instance, so the root and the alias end with this test.
  engine::Resources res;
  res.SetRoot(ROOT);
  res.AddAlias("Texture/card", "Texture/Card");
  // Must start before the first load, so that the loop at the end sees the warnings of all of
  // them.
  engine::Log::Capture log;
  for (int style = 1; style <= FACE_STYLES; ++style) {
    char atlas[32];
    std::snprintf(atlas, sizeof atlas, "Card/cardstyle%02d", style);
    for (int suit = 1; suit <= 4; ++suit) {
      for (int rank = 1; rank <= 13; ++rank) {
        char name[32];
        std::snprintf(name, sizeof name, "card_s%d_%d_%d", style, suit, rank);
        const engine::SpritePtr face = res.LoadAtlasSprite(atlas, name);
        ASSERT_TRUE(face) << atlas << "/" << name;
        EXPECT_EQ(face->rect.w, CARD_WIDTH) << name;
      }
    }
  }
  for (const Picture& p : PICTURES) {
    const engine::SpritePtr sprite = res.LoadSprite(p.path);
    ASSERT_TRUE(sprite) << p.path;
    // The border the resource layer found has to agree with the table.
    EXPECT_EQ(sprite->HasBorder(), p.sliced) << p.path;
  }
  for (const char* icon : ICONS) EXPECT_TRUE(res.LoadSprite(std::string("Texture/UI/icon_") + icon)) << icon;
  // Both spellings of the card folder list the same pictures, backs among them.
  const auto lower = res.LoadAllNames("Texture/card");
  EXPECT_EQ(lower, res.LoadAllNames("Texture/Card"));
  EXPECT_NE(std::find(lower.begin(), lower.end(), "Card-Back-BG-01"), lower.end());
  EXPECT_EQ(res.LoadAllNames("Texture/Bg"), res.LoadAllNames("Texture/bg_thumbnail"));
  EXPECT_TRUE(res.FilePath("LevelBase/level.bytes"));
  // A returned sprite does not show whether a warning was logged on the way, so the log is checked
  // too; other levels are allowed.
  for (const auto& line : log.Lines()) {
    EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
  }
}

// The twelve effects, as short clean 16-bit mono WAV files at 44.1 kHz.
struct Wav {
  // These stay 0 until a fmt chunk is read, so a format of 0 also tells of a missing or foreign
  // file.
  int channels = 0, rate = 0, bits = 0, format = 0;
  // Samples of several channels are interleaved, so a duration has to be divided by the channel
  // count.
  std::vector<int16_t> samples;
};

// Walks the chunks in file order, takes what it needs from fmt and data and steps over the others.
Wav ReadWav(const fs::path& file) {
  Wav w;
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // WAV stores the low byte first: 44 AC is 0xAC44, or 44100.
  auto le16 = [&](size_t at) { return static_cast<int>(d[at] | (d[at + 1] << 8)); };
  auto le32 = [&](size_t at) { return static_cast<uint32_t>(le16(at) | (le16(at + 2) << 16)); };
  // The size test comes first and ends the condition early, so a file under 12 bytes is not read
  // past its end.
  if (d.size() < 12 || std::string(d.begin(), d.begin() + 4) != "RIFF" ||
      std::string(d.begin() + 8, d.begin() + 12) != "WAVE") {
    return w;
  }
  // The first chunk follows the 12-byte file header, and the condition makes sure a whole 8-byte
  // chunk header is left to read.
  for (size_t at = 12; at + 8 <= d.size();) {
    const std::string id(d.begin() + at, d.begin() + at + 4);
    const size_t len = le32(at + 4);
    // A chunk that claims more bytes than the file has ends the walk, keeping what was read before
    // it.
    if (at + 8 + len > d.size()) break;
    if (id == "fmt ") {
      // The body starts 8 bytes into the chunk, after id and length; within it the format is at 0,
      // channels at 2, rate at 4 and bits at 14.
      w.format = le16(at + 8);
      w.channels = le16(at + 10);
      w.rate = static_cast<int>(le32(at + 12));
      w.bits = le16(at + 22);
    } else if (id == "data") {
      // The bound drops an odd last byte, and the cast restores the sign: 65535 becomes -1. Data
      // is taken as 16-bit whatever the header says; the test checks bits itself.
      for (size_t i = 0; i + 1 < len; i += 2) w.samples.push_back(static_cast<int16_t>(le16(at + 8 + i)));
    }
    // Chunks are padded to an even length: one of 5 bytes advances by 8 + 5 + 1 = 14. Without the
    // extra byte the next id would be read one byte early.
    at += 8 + len + (len & 1);
  }
  return w;
}

TEST(GeneratedAssets, EverySoundIsAShortCleanWav) {
  const char* const SOUNDS[] = {
      "achievement",       "card_error-wav",          "cardbacksite-wav",        "draw_card1-wav",
      "draw_card3-wav",    "main_menu_slide_in-wav",  "main_menu_slide_out-wav", "new_deal-wav",
      "new_record",        "place_card-wav",          "undo",                    "victory-wav",
  };
  constexpr int CLICK_LIMIT = 330;  // about 1% of full scale: an edge louder than this clicks
  for (const char* name : SOUNDS) {
    const Wav w = ReadWav(ROOT / "Sound" / (std::string(name) + ".wav"));
    ASSERT_EQ(w.format, 1) << name << ": not PCM (or missing)";
    EXPECT_EQ(w.rate, 44100) << name;
    EXPECT_EQ(w.bits, 16) << name;
    ASSERT_GE(w.channels, 1) << name;
    // The channel count is a divisor here, hence the fatal check before it. 44100 mono samples
    // make one second.
    const double seconds = static_cast<double>(w.samples.size()) / w.channels / w.rate;
    EXPECT_GT(seconds, 0.05) << name;
    EXPECT_LT(seconds, 2.5) << name;
    // front() and back() below need at least one sample.
    ASSERT_FALSE(w.samples.empty()) << name;
    EXPECT_LT(std::abs(w.samples.front()), CLICK_LIMIT) << name << " starts with a click";
    EXPECT_LT(std::abs(w.samples.back()), CLICK_LIMIT) << name << " ends with a click";
    int peak = 0;
    // Takes the loudest sample of either sign; -32768 counts as 32768, which an int can hold, and
    // fails the upper limit.
    for (int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 3000) << name << " is nearly silent";
    EXPECT_LT(peak, 32000) << name << " reaches full scale";
  }
}

}  // namespace
