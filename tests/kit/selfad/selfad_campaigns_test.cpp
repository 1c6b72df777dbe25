/*
 * Runs the self-ad campaigns against a local test server: a campaign file is served, SelfAd reads
 * it, makes campaigns from it step by step and fetches their pictures through the downloader's
 * cache. The tests then look at the campaigns, the number of requests per address and the log.
 * SelfAd, the downloader and the package lookup are shared instances, so the fixture resets what
 * it uses around each test, and a new start within a test needs a reset first. The last test
 * builds a campaign by hand and needs no server.
 */
#include <nlohmann/json.hpp>

#include "engine/res/resources.h"
#include "kit/selfad/ad_utils.h"
#include "kit/selfad/self_ad.h"
#include "kit/util/kit_messenger.h"
#include "kit/util/package_installed_utils.h"
#include "kit/selfad/selfad_fixture.h"
#include "services/device/device_bridge.h"

namespace {

using kit::SelfAd;
using kit::SelfAdAsset;
using kit::SelfAdCampaign;
using nlohmann::json;

// Exactly one package counts as installed, whatever the machine running the tests has.
class InstalledList : public kit::PlatformUtilsAbstract {
 public:
  bool IsPackageInstalled(std::string_view package) override { return package == "app.installed"; }
};

class SelfAdTest : public selfad_test::DownloadFixture {
 protected:
  void SetUp() override {
    DownloadFixture::SetUp();
    // Init takes effect only once per instance, so each test begins with a new one. The package
    // lookup is likewise reset before it gets its list.
    SelfAd::ResetInstance();
    kit::PackageInstalledUtils::Reset();
    kit::PackageInstalledUtils::Init(std::make_shared<InstalledList>());
    own = services::DeviceBridge::Instance().PackageName();
    png = selfad_test::PngBytes();
  }
  void TearDown() override {
    SelfAd::ResetInstance();
    kit::PackageInstalledUtils::Reset();
    DownloadFixture::TearDown();
  }

  // Serves a campaign file and its pictures; `broken` names pictures that are not served.
  void ServeCampaign(const json& conf, const std::vector<std::string>& pictures) {
    server.Serve("conf", conf.dump());
    // Every picture has the same valid bytes. A name used in the file but not listed here is
    // simply not served.
    for (const auto& name : pictures) server.Serve("pic/" + name, png);
  }
  void Start() {
    // The first address is the campaign file; the other two are prefixes to which picture names
    // are added, hence the slash at their ends.
    SelfAd::Instance().Init(server.Url("/files/conf"), server.Url("/files/icon/"),
                            server.Url("/files/pic/"));
  }
  // Runs until the file is read and every picture has been fetched.
  void Settle(size_t campaigns) {
    // Campaigns come one per step and each asks for its pictures only then. Draining the downloads
    // first could finish before the later campaigns had asked for theirs.
    ASSERT_TRUE(Pump([&] { return SelfAd::Instance().GetAllAds().size() >= campaigns; }));
    ASSERT_TRUE(DrainAll());
  }
  // The parser reads the key "lanscape_pic" in just this spelling; a corrected one here would
  // leave campaigns without landscape pictures.
  static json App(const std::string& id, json portrait, json landscape = json::array()) {
    return {{"id", id}, {"url", "https://quietdeck.example/" + id}, {"priority", 2},
            {"title", "T " + id}, {"desc", "D"}, {"reward", 5},
            {"portrait_pic", portrait}, {"lanscape_pic", landscape}};
  }
  static std::vector<std::string> Ids(const std::vector<SelfAdCampaign*>& list) {
    std::vector<std::string> ids;
    for (auto* c : list) ids.push_back(c->id);
    return ids;
  }

  // This app's own package name, read from the device bridge, so that a campaign for the game
  // itself can be put in a file.
  std::string own;
  std::string png;
};

TEST_F(SelfAdTest, BuildsCampaignsInFileOrderLeavingOutThisAppAndInstalledApps) {
  // An icon entry is file name, priority and app id. Besides a good one there are entries for this
  // app, for an installed app, one with a priority that is no number and one whose name climbs out
  // of the folder.
  const json conf = {
      {"show", "1"},
      {"icon", {"a.png,3,app.a", "own.png,1," + own, "i.png,1,app.installed", "bad.png,x,app.a",
                "../escape.png,1,app.a"}},
      {"app", {App(own, {"own.png"}), App("app.a", {"a1.png", "a2.png,7"}, {"al.png"}),
               App("app.installed", {"i.png"}), App("app.b", {"b.png"})}}};
  ServeCampaign(conf, {"a1.png", "a2.png", "al.png", "b.png", "i.png", "own.png"});
  server.Serve("icon/a.png", png);
  Start();
  // Campaigns appear one per fixed-rate step, not all at once.
  ASSERT_TRUE(Pump([] { return !SelfAd::Instance().GetAllAds().empty(); }));
  EXPECT_EQ(SelfAd::Instance().GetAllAds().size(), 1u);
  Settle(3);

  const auto all = SelfAd::Instance().GetAllAds();
  // Only this app's own campaign is dropped. The installed one stays in its place in the list, but
  // marked and without pictures.
  ASSERT_EQ(Ids(all), (std::vector<std::string>{"app.a", "app.installed", "app.b"}));
  SelfAdCampaign& a = *all[0];
  EXPECT_EQ(a.url, "https://quietdeck.example/app.a");
  EXPECT_EQ(a.priority, 2);
  EXPECT_EQ(a.title, "T app.a");
  EXPECT_EQ(a.reward, 5);
  ASSERT_EQ(a.portraitPics.size(), 2u);
  EXPECT_EQ(a.portraitPics[0]->priority, 1);  // no priority column
  EXPECT_EQ(a.portraitPics[1]->priority, 7);
  ASSERT_EQ(a.icons.size(), 1u);  // the bad priority and the escaping name are skipped
  EXPECT_EQ(a.icons[0]->priority, 3);
  EXPECT_EQ(a.icons[0]->id, "app.a");
  EXPECT_TRUE(a.IsPortraitLoaded() && a.IsLandscapeLoaded() && a.IsIconLoaded());
  // Once loaded, the asset points to the local cache file and no longer to the server.
  EXPECT_EQ(a.portraitPics[0]->assetUrl, Downloader().CacheFilePath(server.Url("/files/pic/a1.png")));

  SelfAdCampaign& installed = *all[1];
  EXPECT_TRUE(installed.packageInstalled);
  EXPECT_TRUE(installed.portraitPics.empty());
  EXPECT_FALSE(installed.IsIconLoaded());  // its icon arrived, but installed apps never count
  // These files are on offer, so zero hits means that they were never asked for, not that the
  // requests failed.
  EXPECT_EQ(server.Hits("/files/pic/i.png"), 0);
  EXPECT_EQ(server.Hits("/files/pic/own.png"), 0);
  EXPECT_EQ(server.Hits("/files/icon/own.png"), 0);
  EXPECT_EQ(server.Hits("/files/conf"), 1);
}

TEST_F(SelfAdTest, LoadedCampaignsTakeTurnsAndReadinessSticks) {
  // Both campaigns have a portrait picture. For landscape A names none and B names one that isn't
  // served, so neither can ever be ready. Only A has an icon.
  ServeCampaign({{"app", {App("A", {"a.png"}), App("B", {"b.png"}, {"missing.png"})}},
                 {"icon", {"ia.png,1,A"}}},
                {"a.png", "b.png"});
  server.Serve("icon/ia.png", png);
  SelfAd& ad = SelfAd::Instance();
  Start();
  EXPECT_FALSE(ad.InterstitialReady(true));
  Settle(2);
  EXPECT_TRUE(ad.InterstitialReady(true));
  EXPECT_FALSE(ad.InterstitialReady(false));  // B's landscape picture never arrived

  std::vector<std::string> turns;
  // Each call moves the turn on, so four calls go twice round the two ready campaigns.
  for (int i = 0; i < 4; ++i) turns.push_back(ad.GetInterstitial(true)->id);
  EXPECT_EQ(turns, (std::vector<std::string>{"A", "B", "A", "B"}));
  EXPECT_EQ(ad.GetInterstitial(false), nullptr);

  // Recommendation: pictures alone are not enough, the icon must be there too.
  engine::Log::Capture log;
  SelfAdCampaign* found = nullptr;
  // B's portrait picture is loaded, but it has no icon; on failure the out pointer stays null.
  EXPECT_FALSE(ad.TryGetAdCampaign("B", true, found));
  EXPECT_EQ(found, nullptr);
  EXPECT_FALSE(ad.TryGetAdCampaign("nobody", true, found));
  // A has its icon but no landscape picture, so the same campaign is refused for one orientation
  // and accepted for the other.
  EXPECT_FALSE(ad.TryGetAdCampaign("A", false, found));
  EXPECT_EQ(Count(log, "TryGetAdCampaign id: B not found!"), 1);
  EXPECT_TRUE(ad.TryGetAdCampaign("A", true, found));
  EXPECT_EQ(found->id, "A");
  EXPECT_EQ(Count(log, "TryGetAdCampaign id: A, IsIconLoaded: True, IsInterstitialLoaded: True, "
                       "isPortrait: True"), 1);
  EXPECT_EQ(Ids(ad.GetAllAds())[0], "A");  // the order is left as it was
}

TEST_F(SelfAdTest, PicturesComeFromTheCacheOnTheNextStartAndBadOnesAreFetchedAgain) {
  ServeCampaign({{"app", {App("A", {"a.png", "b.png", "junk.png"})}}}, {"a.png", "b.png"});
  server.Serve("pic/junk.png", "these bytes are no picture");
  std::vector<const SelfAdAsset*> arrived;
  // The listener sits on the messenger and so survives the restart of SelfAd and the downloader
  // below. It refers to the local `arrived`, which is why it is removed at the end.
  kit::KitMessenger::Instance().AddListener(SelfAdAsset::AD_ASSET_DOWNLOAD_COMPLETED, [&](const std::any& p) {
    arrived.push_back(*engine::Dispatcher::PayloadAs<const SelfAdAsset*>(p));
  });
  Start();
  Settle(1);
  SelfAdCampaign* a = SelfAd::Instance().GetAllAds()[0];
  // a.png and b.png are announced; the junk file was downloaded but is no picture, so no message
  // goes out for it.
  EXPECT_EQ(arrived.size(), 2u);
  EXPECT_TRUE(a->portraitPics[0]->isLoaded);
  EXPECT_FALSE(a->portraitPics[2]->isLoaded);  // no picture: not loaded, not kept
  EXPECT_FALSE(Downloader().IsAssetCached(server.Url("/files/pic/junk.png")));

  // The next start: a.png is served from the cache; b.png's cached file got damaged.
  const std::string bCache = Downloader().CacheFilePath(server.Url("/files/pic/b.png"));
  {
    // The temporary stream closes at the end of the statement, so the damage is on disk before the
    // restart reads the cache.
    std::ofstream(bCache, std::ios::binary | std::ios::trunc) << "damaged";
  }
  SelfAd::ResetInstance();
  kit::AssetDownloader::ResetInstance();
  // A new downloader has to be given the same folder again, or it would not find the files of the
  // first start.
  Downloader().SetCacheFolder(cache.string());
  // The pointers collected so far belong to assets of the dropped instance. They must not be
  // followed, and only the number of new ones counts.
  arrived.clear();
  Start();
  Settle(1);
  a = SelfAd::Instance().GetAllAds()[0];
  EXPECT_EQ(server.Hits("/files/pic/a.png"), 1);
  // One request on each start: the damaged file was recognised and fetched again, while a.png
  // stays at the single request of the first start.
  EXPECT_EQ(server.Hits("/files/pic/b.png"), 2);
  EXPECT_EQ(server.Hits("/files/conf"), 2);  // the campaign file is asked for on every start
  EXPECT_TRUE(a->portraitPics[0]->isLoaded && a->portraitPics[1]->isLoaded);
  EXPECT_EQ(arrived.size(), 1u);  // only the one that was downloaded again
  EXPECT_TRUE(kit::AdUtils::IsPictureFile(bCache));
  kit::KitMessenger::Instance().RemoveListeners(SelfAdAsset::AD_ASSET_DOWNLOAD_COMPLETED);
}

TEST_F(SelfAdTest, ADamagedCampaignFileIsReadFieldByField) {
  // In the "wrong types" case the entry 7 is skipped, an id of 3 becomes an empty id, a priority
  // given as text becomes 0, and a picture list that is a bare text gives no pictures. The entry
  // "ok" loses its title and the 4 in its list but keeps p.png.
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> ids;
    const char* line;
  } cases[] = {
      {"no JSON", "{not json", {}, "SelfAd FromJson ex : "},
      {"not an object", "[1, 2]", {}, "is not an object"},
      {"wrong types",
       json{{"show", 1}, {"icon", 5},
            {"app", {7, {{"id", 3}, {"portrait_pic", "p.png"}, {"priority", "high"}},
                     {{"id", "ok"}, {"title", 9}, {"portrait_pic", {"p.png", 4}}}}}}
           .dump(),
       {"", "ok"},
       "is not a list"},
      {"no arrays", "{}", {}, ""},
  };
  server.Serve("pic/p.png", png);
  for (const auto& c : cases) {
    SelfAd::ResetInstance();
    engine::Log::Capture log;
    server.Serve("conf", c.text);
    Start();
    // Settle can't be used here, as several cases end without a campaign to wait for. The file is
    // drained, then 20 steps leave ample time for two campaigns at one per step.
    ASSERT_TRUE(Drain()) << c.name;
    for (int i = 0; i < 20; ++i) scene.Step(selfad_test::FRAME);
    const auto all = SelfAd::Instance().GetAllAds();
    EXPECT_EQ(Ids(all), c.ids) << c.name;
    EXPECT_GE(Count(log, c.line), 1) << c.name;
    if (c.ids.size() == 2) {
      EXPECT_EQ(all[0]->priority, 0);
      EXPECT_EQ(all[1]->title, "");
      EXPECT_EQ(all[1]->portraitPics.size(), 1u);
      // The two spaces are the empty id of the first campaign. One line means that "ok" was not
      // reported.
      EXPECT_EQ(Count(log, "SelfAd campaign  has no pictures"), 1);
    }
  }
}

TEST_F(SelfAdTest, LocationsFallBackToTheShippedCampaignWhichLoadsWithoutANetwork) {
  SelfAd& ad = SelfAd::Instance();
  engine::Log::Capture log;
  // A file address from a caller is refused with a log line and replaced by the shipped one. The
  // two empty addresses fall back too, without that line, so it is counted once.
  ad.Init("file:///etc/passwd", "", "");
  EXPECT_TRUE(ad.isInit());
  EXPECT_EQ(ad.mConfUrl(), SelfAd::conf_url());
  EXPECT_EQ(Count(log, "not http or https"), 1);
  // rfind from position 0 tests for a prefix. The shipped campaign is itself a file address, so
  // the refusal applies to addresses passed in.
  EXPECT_EQ(ad.mConfUrl().rfind("file://", 0), 0u);
  EXPECT_NE(ad.mConfUrl().find("/SelfAd/remote_config/conf/normal.conf"), std::string::npos);
  EXPECT_NE(ad.mPicUrl().find("/SelfAd/remote_config/pic/"), std::string::npos);
  EXPECT_NE(ad.mIconUrl().find("/SelfAd/remote_config/icon/"), std::string::npos);
  // This address would be valid, but the first call has already settled the locations.
  ad.Init(server.Url("/files/conf"), "", "");  // only the first call counts
  EXPECT_EQ(ad.mConfUrl(), SelfAd::conf_url());

  Settle(3);
  for (SelfAdCampaign* c : ad.GetAllAds()) {
    EXPECT_TRUE(c->IsPortraitLoaded() && c->IsLandscapeLoaded() && c->IsIconLoaded()) << c->id;
    EXPECT_EQ(c->url.rfind("https://", 0), 0u) << c->id;
    EXPECT_FALSE(c->GetIconUnit().empty());
  }
  EXPECT_TRUE(ad.InterstitialReady(true) && ad.InterstitialReady(false));
}

TEST(SelfAdCampaignTest, PicturesArePickedAmongLoadedOnesAndIconsTakeTurns) {
  SelfAdCampaign c;
  auto asset = [](const std::string& url, bool loaded) {
    auto a = std::make_shared<SelfAdAsset>("x", url, 1);
    a->isLoaded = loaded;
    return a;
  };
  // Only p2 is loaded, so it must come back each time, however the pick among portrait pictures is
  // made.
  c.portraitPics = {asset("p1", false), asset("p2", true)};
  c.icons = {asset("i1", true), asset("i2", false), asset("i3", true)};
  // There are no landscape pictures, which gives an empty text and no failure.
  EXPECT_EQ(c.GetInterstitial(false), "");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(c.GetInterstitial(true), "p2");
  std::vector<std::string> icons;
  for (int i = 0; i < 4; ++i) icons.push_back(c.GetIconUnit());
  // The turn skips i2, which isn't loaded, and starts over after i3.
  EXPECT_EQ(icons, (std::vector<std::string>{"i1", "i3", "i1", "i3"}));
  EXPECT_EQ(asset("u", true)->ToString(), "SelfAdAsset id: x, assetUrl: u, isLoaded: True, priority: 1");
  c.packageInstalled = true;
  // Readiness is remembered once reached, so the flag is cleared to have it worked out again. p2
  // is still loaded; being installed is what makes the answer false.
  c.portraitLoaded = false;
  EXPECT_FALSE(c.IsPortraitLoaded());
}

}  // namespace
