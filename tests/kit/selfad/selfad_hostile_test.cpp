// A hostile campaign server and a cache folder left full by earlier launches: pictures too
// large to decode, campaign files of thousands of lines, and pictures of retired campaigns.
#include <nlohmann/json.hpp>

#include <set>

#include "kit/selfad/self_ad.h"
#include "kit/selfad/ad_utils.h"
#include "kit/selfad/selfad_fixture.h"
#include "kit/selfad/selfad_png.h"

namespace {

namespace fs = std::filesystem;
using kit::AssetCache;
using kit::SelfAd;
using kit::SelfAdCampaign;
using nlohmann::json;
using namespace std::chrono_literals;

// Adds the campaign reader to the downloader fixture. A test fills the server and, with Cached,
// the cache folder, then calls Start and steps frames until the campaigns are listed and the
// downloads and picture checks have settled.
class HostileCampaignTest : public selfad_test::DownloadFixture {
 protected:
  // The folder has to exist before a test runs: Cached opens files in it without creating it, and
  // the directory listings below throw when it is absent.
  void SetUp() override {
    DownloadFixture::SetUp();
    SelfAd::ResetInstance();
    fs::create_directories(cache);
    png = selfad_test::SolidPng(8, 12);
  }
  void TearDown() override {
    SelfAd::ResetInstance();
    DownloadFixture::TearDown();
  }
  static json App(const std::string& id, json portrait, json landscape = json::array()) {
    // A list made up of pairs that begin with a string becomes a JSON object. The key lanscape_pic
    // must keep this spelling, since it is the one that fills landscapePics.
    return {{"id", id}, {"url", "https://quietdeck.example/" + id}, {"portrait_pic", portrait},
            {"lanscape_pic", landscape}};
  }
  // The file is served before Init asks for it. The last two arguments are prefixes for the bare
  // names in the campaign file, so ok.png is fetched from /files/pic/ok.png.
  void Start(const json& conf) {
    server.Serve("conf", conf.dump());
    SelfAd::Instance().Init(server.Url("/files/conf"), server.Url("/files/icon/"), server.Url("/files/pic/"));
  }
  // Must give exactly the address the campaign reader builds, because cache names are digests of
  // the whole address.
  std::string PicUrl(const std::string& name) const { return server.Url("/files/pic/" + name); }
  // What an earlier launch left in the cache for an address.
  void Cached(const std::string& url, const std::string& bytes) {
    std::ofstream(Downloader().CacheFilePath(url), std::ios::binary) << bytes;
  }
  std::set<std::string> CacheNames() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(cache)) names.insert(e.path().filename().string());
    return names;
  }
  // Measures the disk itself, independent of the cache's own count. Files of the game and folders
  // named like a digest are left out.
  uintmax_t CachedBytes() const {
    uintmax_t n = 0;
    for (const auto& e : fs::directory_iterator(cache))
      if (AssetCache::IsCacheFileName(e.path().filename().string()) && e.is_regular_file()) n += e.file_size();
    return n;
  }
  // A missing campaign makes at() throw, which fails the test instead of reading past the end.
  SelfAdCampaign& Campaign(size_t i) { return *SelfAd::Instance().GetAllAds().at(i); }

  std::string png;
};

TEST_F(HostileCampaignTest, PicturesPastTheBoundAreRefusedByTheirHeaderWithoutStallingAFrame) {
  server.Serve("pic/huge.png", selfad_test::HugePng());
  server.Serve("pic/ok.png", png);
  server.Serve("pic/old.png", png);
  // An earlier launch kept the huge picture, under old.png's address.
  Cached(PicUrl("old.png"), selfad_test::HugePng());
  engine::Log::Capture log;
  Start({{"app", {App("A", {"huge.png", "ok.png"}, {"old.png"})}}});
  ASSERT_TRUE(Pump([] { return !SelfAd::Instance().GetAllAds().empty(); }));
  ASSERT_TRUE(DrainAll());

  SelfAdCampaign& a = Campaign(0);
  EXPECT_FALSE(a.portraitPics[0]->isLoaded);
  EXPECT_TRUE(a.portraitPics[1]->isLoaded);
  EXPECT_TRUE(a.landscapePics[0]->isLoaded);  // fetched again in place of the refused file
  EXPECT_TRUE(kit::AdUtils::IsPictureFile(a.landscapePics[0]->assetUrl));
  EXPECT_FALSE(Downloader().IsAssetCached(PicUrl("huge.png")));  // not kept
  EXPECT_EQ(server.Hits("/files/pic/old.png"), 1);
  // One refusal is for the fetched huge.png, the other for the copy waiting under old.png's
  // address.
  EXPECT_EQ(Count(log, "16000x16000 is larger than 4096x4096"), 2);
  // Decoding one of them took seconds and a gigabyte on the frame that checked it.
  EXPECT_LT(longestStep, 500ms);
}

TEST_F(HostileCampaignTest, ACampaignOfTwentyThousandLinesIsReadWithinBoundsOverFrames) {
  constexpr int LINES = 20000, APPS = 40, ICONS = 30;
  json portrait = json::array(), icons = json::array(), apps = json::array();
  for (int i = 0; i < LINES; ++i) portrait.push_back("p" + std::to_string(i) + ".png,1");
  // The last field names the campaign an icon belongs to, so every icon line goes to app.0 and
  // runs into the icon bound there.
  for (int i = 0; i < ICONS; ++i) icons.push_back("i" + std::to_string(i) + ".png,1,app.0");
  apps.push_back(App("app.0", portrait, {"l0.png", "l1.png", "l2.png", "l3.png", "l4.png"}));
  for (int i = 1; i < APPS; ++i) apps.push_back(App("app." + std::to_string(i), {"q" + std::to_string(i) + ".png"}));
  // Each name under the prefix gets the same bytes, but differing addresses still give separate
  // cache files, which lets the files be counted below.
  server.ServeAll("pic/", png);
  server.ServeAll("icon/", png);
  engine::Log::Capture log;
  Start({{"icon", icons}, {"app", apps}});

  // Each frame adds at most one asset's request; the old reading queued 20,000 in one frame.
  size_t queued = 0, most = 0, grewMost = 0;
  ASSERT_TRUE(Pump([&] {
    const size_t now = Downloader().queuedCount();
    // The condition runs between frames, so this is the growth over one step. The comparison comes
    // first because a shrinking queue would wrap the unsigned difference.
    grewMost = std::max(grewMost, now > queued ? now - queued : 0);
    most = std::max(most, now);
    queued = now;
    return SelfAd::Instance().GetAllAds().size() == SelfAd::MAX_CAMPAIGNS;
  }));
  ASSERT_TRUE(DrainAll());
  EXPECT_LE(grewMost, 2u);

  SelfAdCampaign& first = Campaign(0);
  EXPECT_EQ(first.portraitPics.size(), SelfAd::MAX_PICTURE_LINES);
  EXPECT_EQ(first.landscapePics.size(), SelfAd::MAX_PICTURE_LINES);
  EXPECT_EQ(first.icons.size(), SelfAd::MAX_ICON_LINES);
  EXPECT_TRUE(first.IsPortraitLoaded() && first.IsIconLoaded());
  EXPECT_EQ(Campaign(SelfAd::MAX_CAMPAIGNS - 1).id, "app.15");
  // With bounds of 16 icons, 4 pictures a list and 16 campaigns this is 16 + 8 + 15 = 39: app.0
  // fills its lists and the other 15 campaigns have one picture each.
  const size_t assets = SelfAd::MAX_ICON_LINES + 2 * SelfAd::MAX_PICTURE_LINES + (SelfAd::MAX_CAMPAIGNS - 1);
  EXPECT_EQ(CacheNames().size(), assets);
  EXPECT_EQ(Count(log, "19996 portrait picture lines of app.0 past the first 4 are skipped"), 1);
  EXPECT_EQ(Count(log, "1 landscape picture lines of app.0 past the first 4 are skipped"), 1);
  EXPECT_EQ(Count(log, "14 icon lines past the first 16 are skipped"), 1);
  EXPECT_EQ(Count(log, "24 apps past the first 16 are skipped"), 1);
  for (const auto& line : log.Lines()) EXPECT_LT(line.text.size(), 1000u) << "a log line holds the whole file";

  // A file past the byte bound is not even read.
  SelfAd::ResetInstance();
  // The added 40,000 lines take 15 bytes each with quotes and comma, about 600,000 bytes, which is
  // past the bound of 524288. The first file stayed below 300,000 bytes or so and was cut by its
  // line counts instead.
  for (int i = LINES; i < 3 * LINES; ++i) portrait.push_back("p" + std::to_string(i) + ".png,1");
  Start({{"app", {App("app.big", portrait)}}});
  ASSERT_TRUE(DrainAll());
  EXPECT_TRUE(SelfAd::Instance().GetAllAds().empty());
  EXPECT_EQ(Count(log, "bytes is past the bound of 524288 bytes and is not read"), 1);
  EXPECT_EQ(CacheNames().size(), assets);  // an unread file retires nothing
}

TEST_F(HostileCampaignTest, PicturesOfRetiredCampaignsGoAndTheGamesOwnFilesStay) {
  constexpr int RETIRED = 300;
  const std::string junk(8 << 10, 'j');
  for (int i = 0; i < RETIRED; ++i) Cached("https://retired.example/p" + std::to_string(i) + ".png", junk);
  Cached(PicUrl("a.png"), png);  // named again: kept, not fetched again
  // A digest with .tmp is the name a download has before its final rename, so this stands for a
  // write that was interrupted.
  const std::string aside = kit::AdUtils::Md5Sum("https://retired.example/cut.png") + ".tmp";
  // The folder's name looks like a cache file. Cleaning up by name alone would take it, along with
  // the file inside.
  const std::string digestFolder = kit::AdUtils::Md5Sum("https://retired.example/folder");
  std::ofstream(cache / aside) << "cut short";
  std::ofstream(cache / "prefs.json") << "{}";
  std::ofstream(cache / "notes.txt") << "the game's own";
  fs::create_directories(cache / digestFolder);
  std::ofstream(cache / digestFolder / "inside") << "not ours";
  // a.png is served although it is already cached, so a needless fetch would succeed and show up
  // as a hit.
  server.Serve("pic/a.png", png);
  server.Serve("pic/b.png", png);
  engine::Log::Capture log;
  Start({{"app", {App("A", {"a.png", "b.png"})}}});
  ASSERT_TRUE(Pump([] { return !SelfAd::Instance().GetAllAds().empty(); }));
  ASSERT_TRUE(DrainAll());

  const std::string a = kit::AdUtils::Md5Sum(PicUrl("a.png")), b = kit::AdUtils::Md5Sum(PicUrl("b.png"));
  // Comparing the whole set catches both a file left behind and one removed too many.
  EXPECT_EQ(CacheNames(), (std::set<std::string>{a, b, "prefs.json", "notes.txt", digestFolder}));
  EXPECT_TRUE(fs::exists(cache / digestFolder / "inside"));
  EXPECT_EQ(server.Hits("/files/pic/a.png"), 0);
  EXPECT_EQ(server.Hits("/files/pic/b.png"), 1);
  EXPECT_TRUE(Campaign(0).portraitPics[0]->isLoaded && Campaign(0).portraitPics[1]->isLoaded);
  EXPECT_EQ(Count(log, "removing 300 pictures no campaign names and 1 aside files"), 1);
  EXPECT_LT(longestStep, 500ms);
}

TEST_F(HostileCampaignTest, TheCacheKeepsWithinItsSizeWhilePicturesArrive) {
  const std::string picture = selfad_test::SolidPng(300, 200);
  // Room for three and a half pictures: three fit and a fourth does not, with half a picture to
  // spare on either side.
  const uintmax_t cap = 3 * picture.size() + picture.size() / 2;
  Downloader().Cache().SetMaxBytes(cap);
  json names = json::array();
  for (int i = 0; i < 6; ++i) {
    server.Serve("pic/n" + std::to_string(i) + ".png", picture);
    names.push_back("n" + std::to_string(i) + ".png");
  }
  engine::Log::Capture log;
  Start({{"app", {App("A", json::array({names[0], names[1], names[2]}), json::array({names[3], names[4], names[5]}))}}});
  bool within = true;
  ASSERT_TRUE(Pump([&] {
    // This watches the cache's own count until the campaign is listed; CachedBytes then checks the
    // final state on disk.
    within = within && Downloader().Cache().bytes() <= cap;
    return !SelfAd::Instance().GetAllAds().empty();
  }));
  ASSERT_TRUE(DrainAll());
  EXPECT_TRUE(within);
  EXPECT_LE(CachedBytes(), cap);
  int loaded = 0;
  for (const auto* list : {&Campaign(0).portraitPics, &Campaign(0).landscapePics}) {
    for (const auto& asset : *list) {
      if (!asset->isLoaded) continue;
      ++loaded;
      EXPECT_TRUE(fs::exists(asset->assetUrl)) << "a loaded picture lost its file";
    }
  }
  EXPECT_EQ(loaded, 3);
  // All six pictures belong to the current campaign, so the three that find the cache full are
  // turned away rather than pushing out loaded ones.
  EXPECT_EQ(Count(log, "no room for"), 3);
}

TEST_F(HostileCampaignTest, CachedPicturesAreCheckedOnTheWorkerNotOnTheFrame) {
  // Three pictures at the size bound (64 MB each once decoded) wait in the cache.
  const std::string big = selfad_test::SolidPng(kit::AdUtils::MAX_PICTURE_SIDE, kit::AdUtils::MAX_PICTURE_SIDE);
  for (const char* name : {"c0.png", "c1.png", "c2.png"}) Cached(PicUrl(name), big);
  Start({{"app", {App("A", {"c0.png", "c1.png", "c2.png"})}}});
  ASSERT_TRUE(Pump([] { return !SelfAd::Instance().GetAllAds().empty(); }));
  ASSERT_TRUE(DrainAll());
  for (const auto& asset : Campaign(0).portraitPics) EXPECT_TRUE(asset->isLoaded) << asset->assetUrl;
  EXPECT_EQ(server.Hits("/files/pic/c0.png"), 0);
  // Times one decode on this thread, giving a yardstick that fits the speed of the machine. It
  // runs outside Pump and so does not count towards longestStep.
  const auto decode = [&] {
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_TRUE(kit::AdUtils::IsPictureFile(Campaign(0).portraitPics[0]->assetUrl));
    return std::chrono::steady_clock::now() - t0;
  }();
  // No frame paid for a decode.
  EXPECT_LT(longestStep, decode / 2) << "a decode takes " << std::chrono::duration<double, std::milli>(decode).count() << " ms";
}

// Least recently used first; never a picture in use, never a file of the game.
TEST(AssetCacheTest, TheLeastRecentlyUsedGoFirstAndPicturesInUseStay) {
  // This test has no fixture to quiet the log, so it does so itself and must switch it back on at
  // the end.
  engine::Log::SetStderr(false);
  const fs::path dir = fs::temp_directory_path() / ("asset_cache_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const auto now = fs::file_time_type::clock::now();
  auto file = [&](const std::string& key, size_t bytes, std::chrono::hours age) {
    const fs::path p = dir / kit::AdUtils::Md5Sum(key);
    std::ofstream(p, std::ios::binary) << std::string(bytes, 'x');
    // The cache ranks files from earlier runs by their last write time, so setting that time back
    // makes a file look long unused.
    fs::last_write_time(p, now - age);
    return p.string();
  };
  const std::string old1 = file("old1", 100, 3h), old2 = file("old2", 100, 2h), old3 = file("old3", 100, 1h);
  std::ofstream(dir / "prefs.json") << std::string(1000, 'p');
  {
    AssetCache c([&] { return dir.string(); });
    // The three old files fill the 300 bytes exactly. Adding new1 makes 400, and old1, the oldest,
    // goes.
    c.SetMaxBytes(300);
    EXPECT_TRUE(c.Keep(file("new1", 100, 0h)));
    EXPECT_FALSE(fs::exists(old1));
    EXPECT_TRUE(c.Keep(old3));  // used now: newest
    // Again 400 bytes. old3 was marked as used just above, which leaves old2 as the one file that
    // may go.
    EXPECT_TRUE(c.Keep(file("new2", 100, 0h)));
    EXPECT_FALSE(fs::exists(old2));
    const std::string new3 = file("new3", 100, 0h);
    // new1, old3 and new2 are in use and hold all 300 bytes. With nothing to remove, Keep answers
    // false and deletes the file it was given.
    EXPECT_FALSE(c.Keep(new3));  // three in use fill the cache
    EXPECT_FALSE(fs::exists(new3));
    EXPECT_EQ(c.bytes(), 300u);
    EXPECT_TRUE(fs::exists(dir / "prefs.json"));
    EXPECT_TRUE(c.Keep((dir / "prefs.json").string()));  // not a cache file: not counted
  }
  // The file was dated exactly one hour back, so a later time proves that Keep renewed it on disk,
  // where it outlives the cache object.
  EXPECT_GT(fs::last_write_time(old3), now - 1h);  // the next start sees it as recently used
  {
    // The next start: the campaign names only new1; the rest goes a few at a time.
    AssetCache c([&] { return dir.string(); });
    // The set holds the names to keep. old3 and new2 are retired and leave the count at once,
    // though their files are still there.
    c.Retire({kit::AdUtils::Md5Sum("new1")});
    EXPECT_EQ(c.files(), 1u);
    // The argument limits how many files one call removes, and the answer tells whether some
    // remain: the first call takes one of the two, the second takes the last and answers false.
    EXPECT_TRUE(c.RemoveRetired(1));
    EXPECT_FALSE(c.RemoveRetired(8));
    EXPECT_TRUE(fs::exists(dir / kit::AdUtils::Md5Sum("new1")));
    EXPECT_FALSE(fs::exists(old3));
    EXPECT_TRUE(fs::exists(dir / "prefs.json"));
  }
  fs::remove_all(dir);
  engine::Log::SetStderr(true);
}

}  // namespace
