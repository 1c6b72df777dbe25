#pragma once
// Fetches the campaign file and its pictures: one request at a time, in the order asked, each
// task tried again up to its retry count. Content tasks deliver the body as text; file tasks
// write it into the data folder under the MD5 of its address and deliver the path, so a later
// start finds it again. Requests for an address already waiting or in flight join that task.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/routine/routine.h"
#include "kit/selfad/asset_cache.h"
#include "kit/util/kit_host.h"
#include "services/http/http_client.h"

namespace kit {

struct DownloadTask {
  using Callback = std::function<void(const std::string&)>;
  std::string url;
  bool isContent = false;
  Callback callback;
  float delay = 0;  // recorded; it has no effect
  int retry = 0;
  std::string hashKey;
  bool disableCache = false;
};

class AssetDownloader : public engine::Singleton<AssetDownloader> {
 public:
  using Callback = DownloadTask::Callback;
  static constexpr const char* HOST_NAME = "AssetDownloader";

  AssetDownloader() = default;
  ~AssetDownloader();

  // requests
  void DownloadContent(std::string_view url, float delay, int retry, Callback callback);
  void DownloadFile(std::string_view url, float delay, int retry, Callback callback);
  void DownloadFileDisableCache(std::string_view url, float delay, int retry, Callback callback);
  // The request of the current task failed outside the transfer; ignored without one.
  void OnReqErrorCallback(std::string_view error);

  // cache
  std::string GetCachedAssetFilePath(std::string_view url) const;
  bool IsAssetCached(std::string_view url) const;
  // Where cache files go: the data folder unless set (tests, benchmarks). Without either, file
  // tasks fail.
  void SetCacheFolder(std::string folder) { cacheFolder_ = std::move(folder); }
  std::string CacheFolder() const;
  std::string CacheFilePath(std::string_view url) const;
  // What the cache folder holds and how much of it may stay.
  AssetCache& Cache() { return cache_; }

  // transfers (timeouts and the body cap)
  void SetHttpOptions(const services::HttpOptions& options) { httpOptions_ = options; }

  // state
  bool isDownloading() const { return isDownloading_; }
  size_t queuedCount() const { return taskQueue_.size(); }
  const DownloadTask* currentTask() const { return currentTask_ ? &taskQueue_.front() : nullptr; }

 private:
  void AddTask(bool isContent, std::string_view url, float delay, int retry, bool disableCache,
               Callback callback);
  void StartPass();
  engine::Routine Download();
  void OnTaskDone(bool success, const std::string& url, const std::string& bytes);
  void RemoveCurrentTask();

  std::deque<DownloadTask> taskQueue_;
  std::map<std::string, std::vector<Callback>, std::less<>> taskCallbacks_;
  bool isDownloading_ = false;
  bool currentTask_ = false;  // the queue's first task is being downloaded

  services::HttpClient http_;
  services::HttpOptions httpOptions_;
  std::shared_ptr<const services::HttpRequest> request_;
  engine::RoutineHandle pass_;
  KitHost host_{HOST_NAME};
  std::string cacheFolder_;
  AssetCache cache_{[this] { return CacheFolder(); }};
};

}  // namespace kit
