/*
 * Turns a campaign file into a rotating list of campaigns and answers which one can be shown. Init
 * settles three base locations and requests the file; its text then feeds a routine on the host
 * node that reads each line within bounds, retires cached pictures no longer named, and builds and
 * fetches the campaigns a step at a time. The queries work on the same list while it is still
 * being filled, so a campaign becomes available only once its assets report themselves loaded. The
 * list owns the campaigns, and callers get plain pointers into it.
 */
#include "kit/selfad/self_ad.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>

#include "engine/prefs/stored_file.h"
#include "engine/res/resources.h"
#include "engine/scene/node.h"
#include "kit/selfad/ad_utils.h"
#include "kit/selfad/asset_downloader.h"
#include "kit/selfad/json_self_ad.h"
#include "kit/util/bool_text.h"
#include "kit/util/package_installed_utils.h"
#include "kit/util/pell_log.h"
#include "services/device/device_bridge.h"

namespace kit {

// One parsed icon or picture line. The appId ties an icon to its campaign; for pictures it is read
// but not used, as they already sit inside their app's entry.
struct SelfAdLine {
  std::string file;
  int priority = SelfAd::DEFAULT_LINE_PRIORITY;
  std::string appId;
};

namespace {

// "file://" and the path, with everything but plain path characters percent-encoded.
std::string FileUrl(const std::string& path) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string url = "file://";
  // The unsigned type matters: a negative char would be invalid for isalnum and would index HEX
  // below zero. A space (0x20) becomes "%20", and the two bytes C3 A9 become "%C3%A9".
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += char(c);
    } else {
      url += '%';
      url += HEX[c >> 4];
      url += HEX[c & 15];
    }
  }
  return url;
}

std::string BuiltInBase() {
  // A file address needs a full path, so a relative resource root is made absolute first. The
  // normalising works on the text alone and removes "." and ".." parts.
  const auto root = std::filesystem::absolute(engine::Resources::Instance().Root());
  return FileUrl((root / SelfAd::CAMPAIGN_FOLDER).lexically_normal().string());
}

bool IsWebUrl(std::string_view url) {
  std::string lower(url.substr(0, 8));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

std::string Location(std::string_view given, std::string builtIn) {
  // An empty location is the normal way to ask for the built-in one, so it gives no warning.
  if (given.empty()) return builtIn;
  if (IsWebUrl(given)) return std::string(given);
  PellLog::Warning("SelfAd location is not http or https, the built-in one is used: " +
                   std::string(given));
  return builtIn;
}

// A file name from the campaign file goes after one of our base locations: it must stay there.
bool IsSafeFileName(std::string_view name) {
  // The name is appended to the base without encoding, so characters with a meaning of their own
  // in an address are refused: "?" would start a query, "#" a fragment and "%" an escape.
  return engine::Resources::IsSafePath(name) && name.find_first_of(":?#%") == std::string_view::npos;
}

// "file,priority[,appId]"; further columns are ignored. False (logged) for a line to skip.
bool ParseLine(const std::string& text, SelfAdLine& out) {
  const std::vector<std::string> cols = AdUtils::SplitStr(text);
  if (cols.empty() || !IsSafeFileName(cols[0])) {
    PellLog::Warning("SelfAd skips the line \"" + engine::LogExcerpt(text) + "\": no usable file name");
    return false;
  }
  out.file = cols[0];
  // A missing or empty column keeps the default: both "a.png" and "a.png,,some.app" get priority
  // 1.
  if (cols.size() > 1 && !cols[1].empty()) {
    // A text that is no decimal integer gives each default back: they differ.
    const int p = AdUtils::ParserInt(cols[1], 0);
    // For "x" the two calls give 0 and 1, so the line is skipped; for "0" both give 0, so a real
    // zero is kept.
    if (p != AdUtils::ParserInt(cols[1], 1)) {
      PellLog::Warning("SelfAd skips the line \"" + engine::LogExcerpt(text) + "\": the priority is no whole number");
      return false;
    }
    out.priority = p;
  }
  if (cols.size() > 2) out.appId = cols[2];
  return true;
}

// The first `max` lines, read; the rest are skipped with one warning.
std::vector<SelfAdLine> ReadLines(const std::vector<std::string>& lines, size_t max, const std::string& what) {
  std::vector<SelfAdLine> out;
  // The bound counts lines looked at, not lines accepted, so a bad line uses up a place. With a
  // bound of 4 and six lines of which the second is bad, three are returned and two are reported
  // as skipped.
  for (size_t i = 0; i < lines.size() && i < max; ++i) {
    SelfAdLine line;
    if (ParseLine(lines[i], line)) out.push_back(std::move(line));
  }
  if (lines.size() > max) {
    PellLog::Warning("SelfAd campaign file: " + std::to_string(lines.size() - max) + " " + what +
                     " past the first " + std::to_string(max) + " are skipped");
  }
  return out;
}

SelfAdCampaign::Assets MakeAssets(const std::vector<SelfAdLine>& lines, const std::string& base,
                                  const std::string& id) {
  SelfAdCampaign::Assets assets;
  // This only creates the assets with their full addresses; nothing is requested until
  // FetchPicture is called on them.
  for (const SelfAdLine& line : lines) assets.push_back(std::make_shared<SelfAdAsset>(id, base + line.file, line.priority));
  return assets;
}

std::string OwnPackage() { return services::DeviceBridge::Instance().PackageName(); }

}  // namespace

std::string SelfAd::conf_url() { return BuiltInBase() + CONF_PATH; }
std::string SelfAd::icon_url() { return BuiltInBase() + ICON_PATH; }
std::string SelfAd::pic_url() { return BuiltInBase() + PIC_PATH; }

// The routine runs on the host node but works on this object's members, so it must not be resumed
// once they are gone.
SelfAd::~SelfAd() { fetch_.Stop(); }

void SelfAd::Init(std::string_view confUrl, std::string_view iconUrl, std::string_view picUrl) {
  if (isInit_) return;
  isInit_ = true;
  // All three locations are set before the request, because the routine started by its answer
  // builds the asset addresses from them.
  mConfUrl_ = Location(confUrl, conf_url());
  mIconUrl_ = Location(iconUrl, icon_url());
  mPicUrl_ = Location(picUrl, pic_url());
  // The answer can arrive after this object is gone, so the callback tests the watch before it
  // touches `this`.
  engine::LifeWatch alive = alive_.Watch();
  AssetDownloader::Instance().DownloadContent(mConfUrl_, CONFIG_DELAY, CONFIG_RETRY,
                                              [this, alive](const std::string& text) {
                                                if (alive) OnConfigDownloaded(text);
                                              });
}

void SelfAd::OnConfigDownloaded(const std::string& text) {
  PellLog::Debug("AdSdk selfad DownloadContent content: " + engine::LogExcerpt(text));
  // Without a host node the text is dropped and no campaign is built.
  if (engine::Node* host = host_.Get()) fetch_ = host->StartRoutine(OnFetchConfig(text));
}

// The text is taken by value so that the routine's own frame holds it; a reference could dangle
// after the first wait.
engine::Routine SelfAd::OnFetchConfig(std::string text) {
  if (text.empty()) co_return;
  // The bound is 512 * 1024 = 524288 bytes, and a text of exactly that size is still read. The
  // test comes before the parsing, so an oversized text costs no parse.
  if (text.size() > MAX_CONF_BYTES) {
    PellLog::Warning("SelfAd campaign file of " + std::to_string(text.size()) + " bytes is past the bound of " +
                     std::to_string(MAX_CONF_BYTES) + " bytes and is not read");
    co_return;
  }
  std::string error;
  std::optional<JsonSelfAd> file = JsonSelfAd::FromJson(text, error);
  if (!file) {
    PellLog::Debug("SelfAd FromJson ex : " + error + " ,content : " + engine::LogExcerpt(text));
    co_return;
  }
  const std::string own = OwnPackage();

  // Every line is read (within bounds) before anything is fetched, so the cache can let go
  // of the pictures that this file no longer names.
  std::vector<SelfAdLine> icons = ReadLines(file->icon, MAX_ICON_LINES, "icon lines");
  // Icons for this app itself are dropped after the reading, so such lines still count towards
  // MAX_ICON_LINES.
  std::erase_if(icons, [&](const SelfAdLine& line) { return line.appId == own; });
  // `app` points into `file`, which lives in the routine's frame across the waits. The app list in
  // `file` must not change while plans exist.
  struct PlannedApp {
    const JsonSelfAdJsonApp* app;
    std::vector<SelfAdLine> portrait, landscape;
  };
  std::vector<PlannedApp> apps;
  size_t skipped = 0;
  for (const JsonSelfAdJsonApp& app : file->app) {
    // This test precedes the bound, so the app's own entry takes no place. Of 18 entries with this
    // app among them, 16 are planned and one is counted as skipped.
    if (app.id == own) continue;
    if (apps.size() == MAX_CAMPAIGNS) {
      ++skipped;
      continue;
    }
    apps.push_back({&app, ReadLines(app.portrait_pic, MAX_PICTURE_LINES, "portrait picture lines of " + app.id),
                    ReadLines(app.lanscape_pic, MAX_PICTURE_LINES, "landscape picture lines of " + app.id)});
  }
  if (skipped > 0) {
    PellLog::Warning("SelfAd campaign file: " + std::to_string(skipped) + " apps past the first " +
                     std::to_string(MAX_CAMPAIGNS) + " are skipped");
  }
  // The cache is told what to keep by the MD5 of each full address, so base and file name must be
  // joined here exactly as they are for the assets below. Pictures of installed apps are named
  // too, although BuildCampaign makes no assets for them.
  std::set<std::string> named;
  for (const SelfAdLine& line : icons) named.insert(AdUtils::Md5Sum(mIconUrl_ + line.file));
  for (const PlannedApp& planned : apps) {
    for (const SelfAdLine& line : planned.portrait) named.insert(AdUtils::Md5Sum(mPicUrl_ + line.file));
    for (const SelfAdLine& line : planned.landscape) named.insert(AdUtils::Md5Sum(mPicUrl_ + line.file));
  }
  AssetDownloader::Instance().Cache().Retire(named);
  // Asked again after each wait: the downloader may have been replaced meanwhile.
  while (AssetDownloader::Instance().Cache().RemoveRetired(RETIRED_PER_STEP)) co_await engine::NextFixedStep();

  // One asset a fixed-rate step: each costs a look into the cache and a request.
  std::map<std::string, SelfAdCampaign::Assets> iconsByApp;
  // Icons go first, since each campaign receives its list of them when it is built. The campaign
  // shares the asset objects, so an icon that finishes loading later still shows up as loaded
  // there.
  for (const SelfAdLine& line : icons) {
    auto asset = std::make_shared<SelfAdAsset>(line.appId, mIconUrl_ + line.file, line.priority);
    PellLog::Debug("SelfAd OnFetchConfig " + asset->ToString());
    asset->FetchPicture();
    iconsByApp[line.appId].push_back(std::move(asset));
    co_await engine::NextFixedStep();
  }
  for (const PlannedApp& planned : apps) {
    // An app without icon lines gets an empty list from the map. GetInterstitial can still offer
    // its campaign, but TryGetAdCampaign refuses it.
    std::shared_ptr<SelfAdCampaign> campaign =
        BuildCampaign(*planned.app, planned.portrait, planned.landscape, iconsByApp[planned.app->id]);
    // The campaign joins the list before its pictures are requested; the loaded tests keep it from
    // being offered until one has arrived. For an installed app both picture lists are empty, and
    // the loops below do nothing.
    campaigns.push_back(campaign);
    co_await engine::NextFixedStep();
    SelfAdCampaign::Assets* lists[] = {&campaign->portraitPics, &campaign->landscapePics};
    for (SelfAdCampaign::Assets* list : lists) {
      for (size_t i = 0; i < list->size(); ++i) {
        (*list)[i]->FetchPicture();
        co_await engine::NextFixedStep();
      }
    }
  }
}

// The campaign and its assets; the pictures are fetched by the caller, over frames.
std::shared_ptr<SelfAdCampaign> SelfAd::BuildCampaign(const JsonSelfAdJsonApp& app,
                                                      const std::vector<SelfAdLine>& portrait,
                                                      const std::vector<SelfAdLine>& landscape,
                                                      const SelfAdCampaign::Assets& icons) const {
  auto c = std::make_shared<SelfAdCampaign>();
  c->id = app.id;
  c->url = app.url;
  c->priority = app.priority;
  c->title = app.title;
  c->desc = app.desc;
  c->reward = app.reward;
  c->packageInstalled = PackageInstalledUtils::IsInstalled(app.id);
  c->icons = icons;
  // An installed app keeps its entry and icons but gets no pictures, so it is never offered, while
  // GetAllAds still lists it. The installed state is asked once, when the campaign is built.
  if (c->packageInstalled) return c;
  c->portraitPics = MakeAssets(portrait, mPicUrl_, c->id);
  c->landscapePics = MakeAssets(landscape, mPicUrl_, c->id);
  if (c->portraitPics.empty() && c->landscapePics.empty()) {
    PellLog::Warning("SelfAd campaign " + c->id + " has no pictures");
  }
  return c;
}

bool SelfAd::InterstitialReady(bool portrait) {
  // The reference picks the flag to remember the answer in. Once true it stays true, and the
  // campaigns are no longer searched for that orientation.
  bool& ready = portrait ? portraitReady : landscapeReady;
  if (ready) return true;
  ready = std::any_of(campaigns.begin(), campaigns.end(), [portrait](const auto& c) {
    return portrait ? c->IsPortraitLoaded() : c->IsLandscapeLoaded();
  });
  return ready;
}

// The order of the list alone decides, not the priority. With A, B, C and only B and C loaded, the
// first call returns B and leaves A, C, B; the next returns C and leaves A, B, C.
SelfAdCampaign* SelfAd::GetInterstitial(bool portrait) {
  for (auto it = campaigns.begin(); it != campaigns.end(); ++it) {
    SelfAdCampaign& c = **it;
    PellLog::Debug("Campaign debug: " + c.ToString());
    if (portrait ? c.IsPortraitLoaded() : c.IsLandscapeLoaded()) {
      // This copy keeps the campaign alive between erase and push_back; erase also invalidates the
      // iterator. The returned pointer stays valid because the list holds the campaign again.
      std::shared_ptr<SelfAdCampaign> taken = *it;
      campaigns.erase(it);
      campaigns.push_back(taken);
      return taken.get();
    }
  }
  return nullptr;
}

bool SelfAd::TryGetAdCampaign(std::string_view id, bool portrait, SelfAdCampaign*& campaign) {
  campaign = nullptr;
  // With duplicate ids only the first entry is considered. Unlike GetInterstitial, this lookup
  // leaves the order unchanged.
  auto it = std::find_if(campaigns.begin(), campaigns.end(), [id](const auto& c) { return c->id == id; });
  SelfAdCampaign* c = it == campaigns.end() ? nullptr : it->get();
  // Both an icon and a picture of the orientation are required, and a null `c` stops the chain
  // before it is used. On failure `campaign` stays null.
  const bool icon = c && !c->packageInstalled && c->IsIconLoaded();
  const bool picture = icon && (portrait ? c->IsPortraitLoaded() : c->IsLandscapeLoaded());
  if (!picture) {
    PellLog::Debug("TryGetAdCampaign id: " + std::string(id) + " not found!");
    return false;
  }
  campaign = c;
  PellLog::Debug("TryGetAdCampaign id: " + std::string(id) + ", IsIconLoaded: " + BoolText(icon) +
                 ", IsInterstitialLoaded: " + BoolText(picture) + ", isPortrait: " + BoolText(portrait));
  return true;
}

// The result includes campaigns that are not loaded. The pointers remain owned by this object, so
// callers must not delete them.
std::vector<SelfAdCampaign*> SelfAd::GetAllAds() const {
  std::vector<SelfAdCampaign*> all;
  for (const auto& c : campaigns) all.push_back(c.get());
  return all;
}

}  // namespace kit
