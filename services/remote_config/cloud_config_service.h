#pragma once
// The cloud remote-configuration service: in-app defaults, fetch with a cache duration (and
// throttling), activate, and the active values, which persist across runs in the data folder
// ("cloud_config_active.json"). The "server" is "cloud_config.json" in the data folder over
// the shipped "Services/cloud_config":
//
//   {"values": {"ad_opts": "banner_on=1"}, "fetch": "success", "throttle_limit": 5}
//
// where "fetch" is "success", "error", "throttled", "pending" or "cancelled". Every completion
// is posted to the main thread (engine::MainThread::Post).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/life_token.h"
#include "engine/core/singleton.h"

namespace services {

enum class TaskStatus { Canceled, Faulted, Completed };
enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Unknown = 0, Throttled = 1, Error = 2 };

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Unknown;
  int64_t throttledEndTime = 0;  // Unix seconds
  int64_t fetchTime = 0;         // Unix seconds of the last successful fetch
};

// A value that cannot be read as the asked type raises this.
class ConfigValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ConfigValue {
  std::string text;
  std::string StringValue() const { return text; }
  bool BooleanValue() const;  // "true"/"1"/"false"/"0" and the like, else ConfigValueError
  double DoubleValue() const;  // a number, else ConfigValueError
};

class CloudConfigService : public engine::Singleton<CloudConfigService> {
 public:
  static constexpr const char* DEFAULTS_RESOURCE = "Services/cloud_config";
  static constexpr const char* SERVER_FILE = "cloud_config.json";
  static constexpr const char* ACTIVE_FILE = "cloud_config_active.json";
  // fetches that reach the server within THROTTLE_WINDOW_SECONDS before throttling
  static constexpr int DEFAULT_THROTTLE_LIMIT = 5;
  static constexpr int THROTTLE_WINDOW_SECONDS = 3600;

  CloudConfigService();

  void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done);
  // Reads the server unless the last successful fetch is younger than the cache duration.
  void FetchAsync(double cacheSeconds, std::function<void(TaskStatus)> done);
  // Makes the fetched values active (and stores them) when the completion runs; true when
  // something changed. Until then the values active before stay served.
  void ActivateAsync(std::function<void(bool)> done);
  const ConfigInfo& Info() const { return info_; }
  // Keys of the active values and the defaults; none before anything is known.
  std::optional<std::vector<std::string>> Keys() const;
  // The active value, else the default, else "".
  ConfigValue GetValue(std::string_view key) const;

 private:
  void LoadActive();
  bool Activate();
  std::map<std::string, std::string, std::less<>> defaults_;
  std::map<std::string, std::string, std::less<>> fetched_;
  std::map<std::string, std::string, std::less<>> active_;
  bool hasFetched_ = false;
  bool known_ = false;
  ConfigInfo info_;
  std::vector<int64_t> serverFetches_;  // Unix seconds, within the throttle window
  // Work posted to the main thread checks this before touching a service that is gone.
  engine::LifeToken life_;
};

}  // namespace services
