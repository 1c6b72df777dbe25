#pragma once
// One picture or icon of a campaign: its remote address until it is on the device, then the
// path of the cached file.
#include <memory>
#include <string>

namespace kit {

class SelfAdAsset : public std::enable_shared_from_this<SelfAdAsset> {
 public:
  static constexpr const char* AD_ASSET_DOWNLOAD_COMPLETED = "AD_ASSET_DOWNLOAD_COMPLETED";
  static constexpr int PICTURE_RETRY = 1;
  static constexpr float PICTURE_DELAY = 2.5f;

  SelfAdAsset(std::string id, std::string assetUrl, int priority)
      : id(std::move(id)), assetUrl(std::move(assetUrl)), priority(priority) {}

  // Takes a cached file that decodes as a picture at once; otherwise downloads it.
  void FetchPicture();
  void OnDownloaded(const std::string& path);
  std::string ToString() const;

  std::string id;
  std::string assetUrl;
  int priority = 1;
  bool isLoaded = false;
};

}  // namespace kit
