/*
 * Writes real pictures and index files into a temporary folder and checks what the resource loader
 * makes of them: sizes, borders, atlas sprites, texts, and the warnings for what it refuses. The
 * fixture points a loader at the folder, and Png and Text fill it. Files must be in place before
 * the load that reads them, because results are kept and handed out again. Failed loads give an
 * empty result and a log line, so many tests capture the log around the call.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "common/temp_folder.h"
#include "engine/log/log.h"
#include "engine/res/resources.h"

namespace fs = std::filesystem;
using engine::Resources;

namespace {

class ResTest : public ::testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so the loader starts with nothing
  // cached and files of one test cannot answer a load in another.
  void SetUp() override {
    res_.SetRoot(root_);
  }
  void TearDown() override {
  }
  // A real PNG of the given size, written by SDL2_image.
  void Png(const std::string& path, int w, int h) {
    // The path carries no extension, just as LoadSprite takes it, and missing folders are made on
    // the way. The pixels are never painted, because the tests that use this look at sizes and
    // names only. An ASSERT that fails here ends the helper, not the calling test.
    fs::create_directories((root_ / path).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(IMG_SavePNG(s, (root_ / (path + ".png")).c_str()), 0);
    SDL_FreeSurface(s);
  }
  // Unlike Png, this takes the full file name with its extension. Binary mode writes the bytes as
  // given, which lets it also make damaged pictures and data files.
  void Text(const std::string& file, const std::string& text) {
    fs::create_directories((root_ / file).parent_path());
    std::ofstream(root_ / file, std::ios::binary) << text;
  }

  testcommon::QuietLog quiet_;
  // Members are destroyed in reverse order, so the loader goes before the folder it was rooted in.
  testcommon::TempFolder root_{"res_test"};
  Resources res_;
};

TEST_F(ResTest, PictureSizeAndBorderComeFromTheFileAndSidecar) {
  Png("Texture/UI/frame", 64, 32);
  Text("Texture/UI/frame.json", R"({"border": [4, 5, 6, 7]})");
  Png("Texture/Bg/bg01", 72, 128);
  const auto frame = res_.LoadSprite("Texture/UI/frame");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->name, "frame");
  EXPECT_EQ(frame->rect, (engine::PixelRect{0, 0, 64, 32}));
  EXPECT_EQ(frame->border, (engine::SpriteBorder{4, 5, 6, 7}));
  EXPECT_EQ(frame->texture->file, (root_ / "Texture/UI/frame.png").string());
  const auto bg = res_.LoadSprite("Texture/Bg/bg01");
  ASSERT_NE(bg, nullptr);
  EXPECT_FALSE(bg->HasBorder());
  // Loaded once: the renderer's handle on the texture is shared by every later load.
  EXPECT_EQ(res_.LoadSprite("Texture/Bg/bg01")->texture, bg->texture);

  Png("Texture/UI/bar", 8, 8);
  // The value is 2^32 - 1, which a 32-bit int would hold as -1. A bad border costs only the
  // border: the sprite itself still loads, without one.
  Text("Texture/UI/bar.json", R"({"border": [4294967295, 0, 0, 0]})");  // would wrap round to -1
  engine::Log::Capture log;
  const auto bar = res_.LoadSprite("Texture/UI/bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->HasBorder());
  EXPECT_TRUE(log.Contains("bad border of Texture/UI/bar"));
}

TEST_F(ResTest, AtlasSpritesAreFoundByNameAndBadRectanglesDropped) {
  // The width of 360 sets the limits below. "outside" ends at 200 + 180 = 380. "overflowing" ends
  // at 2147484000, above the largest int of 2147483647, so the sum itself must not wrap.
  // "wrapping" would turn into a valid x of 0 if cut to 32 bits.
  Png("Card/cardstyle01", 360, 267);
  Text("Card/cardstyle01.json", R"({"image": "cardstyle01.png", "sprites": {
      "card_s1_1_2": {"x": 180, "y": 0, "w": 180, "h": 267, "border": [1, 2, 3, 4]},
      "card_s1_1_1": {"x": 0, "y": 0, "w": 180, "h": 267},
      "outside":     {"x": 200, "y": 0, "w": 180, "h": 267},
      "overflowing": {"x": 2147483000, "y": 0, "w": 1000, "h": 267},
      "wrapping":    {"x": 4294967296, "y": 0, "w": 180, "h": 267},
      "shapeless":   {"x": "0"}}})");
  engine::Log::Capture log;
  const auto atlas = res_.LoadAtlas("Card/cardstyle01");
  ASSERT_NE(atlas, nullptr);
  // Two of the six entries survive. A bad one drops out alone and does not cost the atlas its good
  // sprites.
  ASSERT_EQ(atlas->sprites.size(), 2u);
  EXPECT_EQ(atlas->sprites[0]->name, "card_s1_1_1");  // sorted by name
  EXPECT_TRUE(log.Contains("bad rectangle for \"outside\""));
  EXPECT_TRUE(log.Contains("bad rectangle for \"overflowing\"")) << "x + w past the int range";
  EXPECT_TRUE(log.Contains("bad rectangle for \"wrapping\"")) << "2^32 is not 0";
  const auto two = res_.LoadAtlasSprite("Card/cardstyle01", "card_s1_1_2");
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->rect, (engine::PixelRect{180, 0, 180, 267}));
  EXPECT_EQ(two->border, (engine::SpriteBorder{1, 2, 3, 4}));
  EXPECT_EQ(two->texture, atlas->sprites[0]->texture);
  EXPECT_EQ(res_.LoadAtlas("Card/cardstyle01"), atlas);  // cached
  // Empties the capture so that the next check can match only the line from the failed name.
  log.Clear();
  EXPECT_EQ(res_.LoadAtlasSprite("Card/cardstyle01", "card_S1_1_2"), nullptr);  // case matters
  EXPECT_TRUE(log.Contains("has no sprite \"card_S1_1_2\""));
}

TEST_F(ResTest, LoadAllGivesSortedNamesOfAFolderAndOfAnAtlas) {
  Png("Texture/Bg/bg10", 8, 8);
  Png("Texture/Bg/Bg02", 8, 8);
  Png("Texture/Bg/bg01", 8, 8);
  Text("Texture/Bg/notes.txt", "not a picture");
  // A picture with an index file beside it makes this path an atlas, while Texture/Bg is a plain
  // folder. The same call must list sprites for the one and picture files for the other.
  Png("Texture/Card", 40, 10);
  Text("Texture/Card.json", R"({"sprites": {
      "Card-Back-BG-2": {"x": 10, "y": 0, "w": 10, "h": 10},
      "Card-Back-BG-1": {"x": 0, "y": 0, "w": 10, "h": 10},
      "empty_slot": {"x": 20, "y": 0, "w": 10, "h": 10}}})");
  // The order is by byte value, so the capital B comes before every small b whatever the number
  // behind it. The text file is not listed.
  EXPECT_EQ(res_.LoadAllNames("Texture/Bg"), (std::vector<std::string>{"Bg02", "bg01", "bg10"}));
  EXPECT_EQ(res_.LoadAllNames("Texture/Card"),
            (std::vector<std::string>{"Card-Back-BG-1", "Card-Back-BG-2", "empty_slot"}));
  // One folder serves the other spelling.
  res_.AddAlias("Texture/card", "Texture/Card");
  // The first argument of AddAlias is the path asked for, the second the one that exists. The
  // three names are those of the atlas above.
  EXPECT_EQ(res_.LoadAllNames("Texture/card").size(), 3u);
  engine::Log::Capture log;
  EXPECT_TRUE(res_.LoadAll("Texture/None").empty());
  EXPECT_TRUE(log.Contains("no pictures at \"Texture/None\""));
}

TEST_F(ResTest, MissingResourcesGiveNullAndAWarning) {
  engine::Log::Capture log;
  EXPECT_EQ(res_.LoadSprite("Texture/Bg/absent"), nullptr);
  EXPECT_EQ(res_.LoadAtlas("Card/cardstyle09"), nullptr);
  EXPECT_FALSE(res_.LoadText("Text/absent"));
  EXPECT_FALSE(res_.FilePath("LevelBase/level.bytes"));
  // Four lookups, four lines: each miss warns exactly once, whichever kind of resource it was.
  EXPECT_EQ(log.Lines().size(), 4u);
  for (const auto& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Warning);
  // A picture that is not a PNG, and a damaged atlas index, are missing too.
  Text("Texture/UI/fake.png", "GIF89a-------------------");
  Png("Texture/UI/atlas", 4, 4);
  Text("Texture/UI/atlas.json", "{\"sprites\": [");
  // The extension alone is not enough, as the content must start like a PNG. The atlas has a good
  // picture but an index that breaks off, and that is enough to lose the whole atlas.
  EXPECT_EQ(res_.LoadSprite("Texture/UI/fake"), nullptr);
  EXPECT_EQ(res_.LoadAtlas("Texture/UI/atlas"), nullptr);
}

TEST_F(ResTest, TextIsTxtThenJsonAndBinaryFilesByFullPath) {
  Text("Text/default.json", "{\"a\":1}");
  Text("Text/both.txt", "from txt");
  Text("Text/both.json", "from json");
  Text("LevelBase/level.bytes", "SQLite format 3");
  EXPECT_EQ(res_.LoadText("Text/default"), "{\"a\":1}");
  // With both files present the .txt wins; .json is used only when there is no .txt. FilePath
  // below tries no extensions and needs the full name.
  EXPECT_EQ(res_.LoadText("Text/both"), "from txt");
  EXPECT_EQ(res_.FilePath("LevelBase/level.bytes"), root_ / "LevelBase/level.bytes");
}

TEST_F(ResTest, PathsThatCouldLeaveTheRootAreRefused) {
  Text("outside.txt", "secret");
  fs::create_directories(root_ / "Text");
  // Covers climbing with "..", also from the middle of a path, absolute paths, empty parts as in
  // "Text//x" and "Text/", "." parts, backslashes and the empty path.
  const char* unsafe[] = {"../outside", "Text/../../etc/passwd", "/etc/passwd", "Text//x", "./Text/x",
                          "Text\\..\\x", "", "Text/.", "Text/"};
  for (const char* path : unsafe) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(Resources::IsSafePath(path));
    // Made anew for each path, so a warning from an earlier path cannot satisfy the check.
    engine::Log::Capture log;
    EXPECT_FALSE(res_.LoadText(path));
    EXPECT_EQ(res_.LoadSprite(path), nullptr);
    EXPECT_TRUE(log.Contains("refused unsafe path"));
  }
  // The length is given because a plain string would end at the zero byte and be tested as the
  // harmless "Text/a".
  EXPECT_FALSE(Resources::IsSafePath(std::string_view("Text/a\0b", 8)));
  EXPECT_TRUE(Resources::IsSafePath("Texture/Bg/bg01"));
  const std::vector<std::string> known = {"bg01", "bg02"};
  EXPECT_TRUE(Resources::IsKnownName("bg02", known));
  EXPECT_FALSE(Resources::IsKnownName("bg03", known));
  EXPECT_FALSE(Resources::IsKnownName("../bg01", {"../bg01"}));  // unsafe even when listed
}

TEST_F(ResTest, AtlasImageNameCannotPointOutsideItsFolder) {
  Png("secret", 4, 4);
  // Seen from the Card folder this name leads to secret.png, which exists. The null result
  // therefore comes from refusing the name, not from a missing file.
  Text("Card/evil.json", R"({"image": "../secret.png", "sprites": {"a": {"x":0,"y":0,"w":4,"h":4}}})");
  engine::Log::Capture log;
  EXPECT_EQ(res_.LoadAtlas("Card/evil"), nullptr);
  EXPECT_TRUE(log.Contains("unsafe image"));
}

TEST_F(ResTest, DownloadedPictureSizeComesFromItsHeader) {
  Png("dl/abc", 300, 150);
  // Takes a full path with its extension, not a resource name under the root.
  const auto tex = res_.LoadTextureFile(root_ / "dl/abc.png");
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->width, 300);
  EXPECT_EQ(tex->height, 150);
  EXPECT_FALSE(engine::ReadPngSize(root_ / "dl/none.png"));
  // Downloaded again with other pixels: the same texture, a new version for the renderer.
  const int version = tex->version;
  Png("dl/abc", 64, 32);
  // Both writes can fall within one tick of the file clock. Five seconds more make the second file
  // plainly newer than the first.
  fs::last_write_time(root_ / "dl/abc.png", fs::last_write_time(root_ / "dl/abc.png") + std::chrono::seconds(5));
  EXPECT_EQ(res_.LoadTextureFile(root_ / "dl/abc.png"), tex);
  // Read through the pointer from the first load: the texture is updated in place, so everyone
  // holding it sees the new size.
  EXPECT_EQ(tex->width, 64);
  EXPECT_GT(tex->version, version);
}

TEST_F(ResTest, APictureIsKnownOpaqueFromItsFileOnlyWhenNoPixelCanBeClear) {
  // Written by SDL2_image as a game's art would be: with alpha, without, with a palette, and
  // with a palette holding a clear colour (a transparency chunk).
  struct Case {
    const char* name;
    Uint32 format;
    bool clearColour, opaque;
  };
  for (const Case& c : {Case{"rgba", SDL_PIXELFORMAT_RGBA32, false, false}, Case{"rgb", SDL_PIXELFORMAT_RGB24, false, true},
                        Case{"palette", SDL_PIXELFORMAT_INDEX8, false, true},
                        Case{"keyed", SDL_PIXELFORMAT_INDEX8, true, false}}) {
    SCOPED_TRACE(c.name);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 6, 3, 0, c.format);
    ASSERT_NE(s, nullptr);
    // Colour 0 is the one the unpainted surface uses throughout. Its zero alpha is the only
    // difference from the "palette" case.
    if (c.clearColour) s->format->palette->colors[0].a = 0;
    ASSERT_EQ(IMG_SavePNG(s, (root_ / (std::string(c.name) + ".png")).c_str()), 0);
    SDL_FreeSurface(s);
    const engine::SpritePtr sprite = res_.LoadSprite(c.name);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture->width, 6);
    EXPECT_EQ(sprite->texture->opaque, c.opaque);
  }
  // A header cut short after the size still gives the size, but nothing is known of the pixels.
  static constexpr unsigned char CUT[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D',
                                          'R',  0,   0,   0,   4,   0,    0,    0,    2,    8, 2};
  // Written by size, not as text, because the data holds zero bytes at which a string would end.
  std::ofstream(root_ / "cut.png", std::ios::binary).write(reinterpret_cast<const char*>(CUT), sizeof CUT);
  const auto cut = engine::ReadPngInfo(root_ / "cut.png");
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->height, 2);
  // Unknown has to count as not opaque. The renderer leaves out what lies under an opaque picture,
  // so a wrong yes would make visible things disappear.
  EXPECT_FALSE(cut->opaque);
}

}  // namespace
