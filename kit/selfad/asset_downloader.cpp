#include "kit/selfad/asset_downloader.h"

#include "engine/scene/node.h"
#include "kit/selfad/ad_utils.h"
#include "kit/util/pell_log.h"

namespace kit {

namespace {
constexpr std::string_view WARNING_PREFIX = "AssetDownloader: ";
}

AssetDownloader::~AssetDownloader() { pass_.Stop(); }

void AssetDownloader::DownloadContent(std::string_view url, float delay, int retry,
                                      Callback callback) {
  AddTask(true, url, delay, retry, false, std::move(callback));
}

void AssetDownloader::DownloadFile(std::string_view url, float delay, int retry,
                                   Callback callback) {
  AddTask(false, url, delay, retry, false, std::move(callback));
}

void AssetDownloader::DownloadFileDisableCache(std::string_view url, float delay, int retry,
                                               Callback callback) {
  AddTask(false, url, delay, retry, true, std::move(callback));
}

std::string AssetDownloader::CacheFolder() const {
  return cacheFolder_.empty() ? Utils::GetDataPath() : cacheFolder_;
}

// "" without a data folder: the cache would otherwise land in the file system's root.
std::string AssetDownloader::CacheFilePath(std::string_view url) const {
  const std::string folder = CacheFolder();
  return folder.empty() ? std::string() : folder + "/" + AdUtils::Md5Sum(url);
}

std::string AssetDownloader::GetCachedAssetFilePath(std::string_view url) const {
  std::string path = CacheFilePath(url);
  return !path.empty() && AdUtils::IsFileExists(path) ? path : std::string();
}

bool AssetDownloader::IsAssetCached(std::string_view url) const { return !GetCachedAssetFilePath(url).empty(); }

void AssetDownloader::AddTask(bool isContent, std::string_view url, float delay, int retry,
                              bool disableCache, Callback callback) {
  std::string key = AdUtils::Md5Sum(url);
  auto known = taskCallbacks_.find(key);
  if (known != taskCallbacks_.end()) {
    known->second.push_back(std::move(callback));
    PellLog::Debug("AssetDownloader Task already existed, url: " + std::string(url));
    return;
  }
  taskCallbacks_[key].push_back(callback);
  taskQueue_.push_back(DownloadTask{std::string(url), isContent, std::move(callback), delay, retry,
                                    std::move(key), disableCache});
  StartPass();
}

void AssetDownloader::StartPass() {
  if (pass_.IsRunning()) return;
  // A pass that ended with its scene object leaves its task first in the queue: start over.
  isDownloading_ = false;
  currentTask_ = false;
  request_.reset();
  if (taskQueue_.empty()) return;
  engine::Node* host = host_.Get();
  if (!host) {
    PellLog::Warning(std::string(WARNING_PREFIX) + "no scene to download in");
    return;
  }
  pass_ = host->StartRoutine(Download());
}

// One task after another in a loop, so a request that fails at once never recurses.
engine::Routine AssetDownloader::Download() {
  while (!isDownloading_ && !taskQueue_.empty()) {
    isDownloading_ = true;
    currentTask_ = true;
    const DownloadTask& task = taskQueue_.front();
    const std::string url = task.url;
    services::HttpOptions options = httpOptions_;
    options.expectContinue = !task.disableCache;
    request_ = http_.Get(url, options);
    // Callbacks only ever run after this first wait, never inside the call that asked.
    do {
      co_await engine::NextFrame();
      http_.Poll();
    } while (request_ && !request_->done());
    if (!request_) continue;  // failed meanwhile through OnReqErrorCallback
    const services::HttpResult result = request_->result();
    request_.reset();
    bool ok = result.ok;
    if (!ok) {
      PellLog::Warning(std::string(WARNING_PREFIX) + result.error);
    } else if (result.body.empty()) {
      // Nothing is no campaign and no picture: count it as a failed attempt.
      PellLog::Warning(std::string(WARNING_PREFIX) + "empty body from " + url);
      ok = false;
    }
    OnTaskDone(ok, url, result.body);
  }
}

void AssetDownloader::OnReqErrorCallback(std::string_view error) {
  if (!currentTask_) {
    PellLog::Warning(std::string(WARNING_PREFIX) + "request error without a task: " +
                     std::string(error));
    return;
  }
  PellLog::Warning(std::string(WARNING_PREFIX) + std::string(error));
  request_.reset();  // the pass drops what this request still delivers
  OnTaskDone(false, taskQueue_.front().url, {});
}

void AssetDownloader::OnTaskDone(bool success, const std::string& url, const std::string& bytes) {
  DownloadTask& task = taskQueue_.front();
  std::string delivered;
  if (success && task.isContent) {
    delivered = bytes;
  } else if (success) {
    delivered = CacheFilePath(url);
    if (delivered.empty()) {
      PellLog::Warning(std::string(WARNING_PREFIX) + "no data folder to keep " + url + " in");
      success = false;
    } else if (!AdUtils::CreateFile(delivered, bytes)) {
      PellLog::Warning(std::string(WARNING_PREFIX) + "cannot write " + delivered);
      success = false;
    }
  }
  if (success) {
    // Taken out before they run, so a callback that asks again starts a fresh task.
    std::vector<Callback> callbacks = std::move(taskCallbacks_[task.hashKey]);
    RemoveCurrentTask();
    isDownloading_ = false;
    for (auto& cb : callbacks) {
      if (cb) cb(delivered);
    }
  } else {
    if (task.retry <= 0) {
      RemoveCurrentTask();
    } else {
      --task.retry;
    }
    isDownloading_ = false;
    currentTask_ = false;
  }
  // The pass's loop goes on with the same task or the next one; outside a pass, start one.
  if (!pass_.IsRunning()) StartPass();
}

void AssetDownloader::RemoveCurrentTask() {
  if (taskQueue_.empty()) return;
  taskCallbacks_.erase(taskQueue_.front().hashKey);
  taskQueue_.pop_front();
  currentTask_ = false;
}

}  // namespace kit
