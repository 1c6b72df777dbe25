#pragma once
// One picture or icon of a campaign: its remote address until it is on the device, then the
// path of the cached file. A file counts only once the picture worker has checked it (a PNG
// within the size bound that decodes), so no frame decodes a campaign picture to judge it.
#include <memory>
#include <string>

namespace engine {
struct PictureCheckResult;
}

namespace kit {

class SelfAdAsset : public std::enable_shared_from_this<SelfAdAsset> {
 public:
  static constexpr const char* AD_ASSET_DOWNLOAD_COMPLETED = "AD_ASSET_DOWNLOAD_COMPLETED";
  static constexpr int PICTURE_RETRY = 1;
  static constexpr float PICTURE_DELAY = 2.5f;

  SelfAdAsset(std::string id, std::string assetUrl, int priority)
      : id(std::move(id)), assetUrl(std::move(assetUrl)), priority(priority) {}

  // Takes the cached file once it passes its check; otherwise downloads it.
  void FetchPicture();
  // A downloaded file: loaded (and announced) once it passes its check.
  void OnDownloaded(const std::string& path);
  std::string ToString() const;

  std::string id;
  std::string assetUrl;
  int priority = 1;
  bool isLoaded = false;

 private:
  void Download();
  void Check(const std::string& path, bool downloaded);
  void OnChecked(const std::string& path, bool downloaded, const engine::PictureCheckResult& result);
};

}  // namespace kit
