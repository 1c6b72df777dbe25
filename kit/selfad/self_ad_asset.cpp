/*
 * Takes one picture from its remote address to a checked file on the device. A cached file and a
 * fresh download pass through the same check, and only its success marks the asset as loaded.
 * Requests are answered later through weak references, so the asset must be owned by a shared_ptr;
 * otherwise the answers are dropped.
 */
#include "kit/selfad/self_ad_asset.h"

#include "engine/render/picture_check.h"
#include "kit/selfad/ad_utils.h"
#include "kit/selfad/asset_downloader.h"
#include "kit/util/bool_text.h"
#include "kit/util/kit_messenger.h"
#include "kit/util/pell_log.h"

namespace kit {

void SelfAdAsset::FetchPicture() {
  const std::string cached = AssetDownloader::Instance().GetCachedAssetFilePath(assetUrl);
  if (cached.empty()) {
    Download();
  } else {
    Check(cached, false);
  }
}

void SelfAdAsset::Download() {
  std::weak_ptr<SelfAdAsset> self = weak_from_this();
  AssetDownloader::Instance().DownloadFile(assetUrl, PICTURE_DELAY, PICTURE_RETRY, [self](const std::string& path) {
    if (auto asset = self.lock()) asset->OnDownloaded(path);
  });
}

void SelfAdAsset::OnDownloaded(const std::string& path) { Check(path, true); }

void SelfAdAsset::Check(const std::string& path, bool downloaded) {
  std::weak_ptr<SelfAdAsset> self = weak_from_this();
  engine::PictureCheck::Instance().Request(path, AdUtils::MAX_PICTURE_SIDE,
                                           [self, path, downloaded](const engine::PictureCheckResult& r) {
                                             if (auto asset = self.lock()) asset->OnChecked(path, downloaded, r);
                                           });
}

// A refused cached file leads to one new download, but a refused download ends here, so a bad
// picture cannot cause an endless loop.
void SelfAdAsset::OnChecked(const std::string& path, bool downloaded, const engine::PictureCheckResult& result) {
  if (!result.ok) {
    // Kept out of the cache, so the next start asks for it again.
    PellLog::Warning(std::string(downloaded ? "SelfAdAsset download is no picture we take (" :
                                              "SelfAdAsset cached picture is refused, fetching it again (") +
                     result.error + "): " + assetUrl);
    // The file is deleted before the new request, so the deletion cannot hit the file which that
    // request brings.
    AdUtils::DeleteFile(path);
    if (!downloaded) Download();
    return;
  }
  // If the cache does not keep the file, the asset stays unloaded and retains its remote address.
  if (!AssetDownloader::Instance().Cache().Keep(path)) return;
  // From here on assetUrl is a local path, so FetchPicture must not be called again on this asset.
  // Both fields are set before the message goes out, so its receivers see the finished state.
  assetUrl = path;
  isLoaded = true;
  if (downloaded) KitMessenger::Instance().Send(AD_ASSET_DOWNLOAD_COMPLETED, static_cast<const SelfAdAsset*>(this));
}

std::string SelfAdAsset::ToString() const {
  return "SelfAdAsset id: " + id + ", assetUrl: " + assetUrl +
         ", isLoaded: " + BoolText(isLoaded) + ", priority: " + std::to_string(priority);
}

}  // namespace kit
