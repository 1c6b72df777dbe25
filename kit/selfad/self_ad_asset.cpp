#include "kit/selfad/self_ad_asset.h"

#include "kit/selfad/ad_utils.h"
#include "kit/selfad/asset_downloader.h"
#include "kit/util/bool_text.h"
#include "kit/util/kit_messenger.h"
#include "kit/util/pell_log.h"

namespace kit {

void SelfAdAsset::FetchPicture() {
  AssetDownloader& downloader = AssetDownloader::Instance();
  const std::string cached = downloader.GetCachedAssetFilePath(assetUrl);
  if (!cached.empty()) {
    if (AdUtils::IsPictureFile(cached)) {
      assetUrl = cached;
      isLoaded = true;
      return;
    }
    PellLog::Warning("SelfAdAsset cached picture does not decode, fetching it again: " + cached);
    AdUtils::DeleteFile(cached);
  }
  std::weak_ptr<SelfAdAsset> self = weak_from_this();
  downloader.DownloadFile(assetUrl, PICTURE_DELAY, PICTURE_RETRY, [self](const std::string& path) {
    if (auto asset = self.lock()) asset->OnDownloaded(path);
  });
}

void SelfAdAsset::OnDownloaded(const std::string& path) {
  if (!AdUtils::IsPictureFile(path)) {
    // Kept out of the cache, so the next start asks for it again.
    PellLog::Warning("SelfAdAsset download is no picture: " + assetUrl);
    AdUtils::DeleteFile(path);
    return;
  }
  assetUrl = path;
  isLoaded = true;
  KitMessenger::Instance().Send(AD_ASSET_DOWNLOAD_COMPLETED, static_cast<const SelfAdAsset*>(this));
}

std::string SelfAdAsset::ToString() const {
  return "SelfAdAsset id: " + id + ", assetUrl: " + assetUrl +
         ", isLoaded: " + BoolText(isLoaded) + ", priority: " + std::to_string(priority);
}

}  // namespace kit
