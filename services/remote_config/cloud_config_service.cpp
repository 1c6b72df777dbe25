/*
 * Serves configuration texts from three maps: defaults set by the app, values fetched from the
 * server settings, and active values. A fetch fills only the fetched map; activation copies it
 * over the active one and stores that with its fetch time, and the constructor reads it back in
 * the next run. Lookups prefer active values to defaults. State changes in a fetch happen during
 * the call itself, and only its completion is posted, while activation changes state when its
 * posted work runs.
 */
#include "services/remote_config/cloud_config_service.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

#include "engine/core/wall_clock.h"
#include "engine/log/log.h"
#include "engine/thread/main_thread.h"
#include "services/common/json_file.h"

namespace services {
namespace {

constexpr const char* WHO = "cloud config";

// Gives an empty path when there is no data folder, which Activate takes as a sign not to write.
std::filesystem::path InData(const char* name) {
  const std::filesystem::path folder = DataFolder();
  return folder.empty() ? folder : folder / name;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
  // above 127 become where char is signed.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// A JSON value as the text the service serves: strings as they are, anything else written out.
std::string AsText(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

nlohmann::json ToJson(const std::map<std::string, std::string, std::less<>>& values) {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [k, v] : values) j[k] = v;
  return j;
}

}  // namespace

// Ignores case but not spaces: "Yes" is true, while " yes" raises the error. Empty text is false,
// so a key without any value reads as false.
bool ConfigValue::BooleanValue() const {
  static const std::set<std::string> yes{"1", "true", "t", "yes", "y", "on"};
  static const std::set<std::string> no{"", "0", "false", "f", "no", "n", "off"};
  const std::string l = Lower(text);
  if (yes.count(l)) return true;
  if (no.count(l)) return false;
  throw ConfigValueError("\"" + text + "\" is not a boolean");
}

double ConfigValue::DoubleValue() const {
  if (text.empty()) return 0;
  double v = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be one number: "1.5" gives 1.5, but "1.5x", " 1" and "+1" raise the error,
  // as does a value out of range. from_chars ignores the locale, so the decimal mark is always a
  // point.
  if (ec != std::errc() || ptr != text.data() + text.size()) throw ConfigValueError("\"" + text + "\" is not a number");
  return v;
}

CloudConfigService::CloudConfigService() { LoadActive(); }

void CloudConfigService::LoadActive() {
  auto stored = ReadStoredJsonFile(InData(ACTIVE_FILE), WHO, [](const nlohmann::json& j) {
    return j.is_object() && j.contains("active") && j["active"].is_object();
  });
  if (!stored) return;
  if (auto it = stored->find("active"); it != stored->end() && it->is_object()) {
    for (const auto& [k, v] : it->items()) active_[k] = AsText(v);
    known_ = true;
  }
  info_.fetchTime = Field<int64_t>(*stored, "fetch_time", 0, WHO);
  // With a stored fetch time the active values also count as the last fetch, so the cache duration
  // carries on across a restart and an activation before the next server read reports no change.
  if (info_.fetchTime > 0) {
    fetched_ = active_;
    hasFetched_ = true;
    info_.lastFetchStatus = LastFetchStatus::Success;
  }
}

void CloudConfigService::SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done) {
  // Replaces the whole set of defaults at once, before the completion runs; keys missing from the
  // new set are gone.
  defaults_.clear();
  for (auto& [k, v] : defaults) defaults_[k] = std::move(v);
  known_ = true;
  if (done) engine::MainThread::Post(std::move(done));
}

void CloudConfigService::FetchAsync(double cacheSeconds, std::function<void(TaskStatus)> done) {
  const int64_t now = engine::WallClock::UnixSeconds();
  auto finish = [&done](TaskStatus status) {
    if (done) engine::MainThread::Post([done, status] { done(status); });
  };
  // With a fetch at 1000 and a cache of 60 seconds, a call at 1059 is served from the cache and
  // one at 1060 asks the server. After a failed or pending fetch the cache is passed over, even
  // though older fetched values are still held.
  if (hasFetched_ && info_.lastFetchStatus == LastFetchStatus::Success && now - info_.fetchTime < cacheSeconds) {
    finish(TaskStatus::Completed);  // served from the cache, the server is not asked
    return;
  }
  const nlohmann::json server = LoadSettings(DEFAULTS_RESOURCE, InData(SERVER_FILE), WHO);
  const int limit = Field<int>(server, "throttle_limit", DEFAULT_THROTTLE_LIMIT, WHO);
  std::erase_if(serverFetches_, [now](int64_t t) { return now - t >= THROTTLE_WINDOW_SECONDS; });
  std::string outcome = Field<std::string>(server, "fetch", "success", WHO);
  // The count is taken before this attempt is added: with a limit of 5, five attempts still inside
  // the window turn the sixth into "throttled", whatever outcome the settings ask for.
  if (static_cast<int>(serverFetches_.size()) >= limit) outcome = "throttled";
  serverFetches_.push_back(now);

  if (outcome == "success") {
    fetched_.clear();
    if (auto it = server.find("values"); it != server.end() && it->is_object())
      for (const auto& [k, v] : it->items()) fetched_[k] = AsText(v);
    hasFetched_ = true;
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.lastFetchFailureReason = FetchFailureReason::Unknown;
    info_.fetchTime = now;
    finish(TaskStatus::Completed);
  } else if (outcome == "pending") {
    info_.lastFetchStatus = LastFetchStatus::Pending;
    finish(TaskStatus::Completed);
  } else if (outcome == "cancelled") {
    // Leaves the fetch info alone, so an earlier success can still serve from the cache.
    finish(TaskStatus::Canceled);
  } else {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    if (outcome == "throttled") {
      info_.lastFetchFailureReason = FetchFailureReason::Throttled;
      info_.throttledEndTime = (serverFetches_.empty() ? now : serverFetches_.front()) + THROTTLE_WINDOW_SECONDS;
    } else {
      info_.lastFetchFailureReason = FetchFailureReason::Error;
    }
    finish(TaskStatus::Faulted);
  }
}

void CloudConfigService::ActivateAsync(std::function<void(bool)> done) {
  engine::LifeWatch life = life_.Watch();
  engine::MainThread::Post([this, life, done = std::move(done)] {
    // When the service is gone the completion is dropped too, not called with false.
    if (!life) return;
    const bool changed = Activate();
    if (done) done(changed);
  });
}

bool CloudConfigService::Activate() {
  if (!hasFetched_) return false;
  const bool changed = fetched_ != active_;
  if (changed) {
    active_ = fetched_;
    known_ = true;
  }
  // Written even when no value changed, because the fetch time may be newer and the next run
  // measures its cache from it.
  const nlohmann::json stored = {{"active", ToJson(active_)}, {"fetch_time", info_.fetchTime}};
  const std::filesystem::path file = InData(ACTIVE_FILE);
  if (!file.empty()) WriteJsonFile(file, stored, WHO);
  return changed;
}

std::optional<std::vector<std::string>> CloudConfigService::Keys() const {
  // None means that nothing was ever loaded, set or activated; a known but empty configuration
  // gives an empty list. The set removes keys present in both maps and sorts the rest.
  if (!known_) return std::nullopt;
  std::set<std::string> keys;
  for (const auto& [k, v] : active_) keys.insert(k);
  for (const auto& [k, v] : defaults_) keys.insert(k);
  return std::vector<std::string>(keys.begin(), keys.end());
}

ConfigValue CloudConfigService::GetValue(std::string_view key) const {
  // An active value wins even when its text is empty; the default serves only if the key is
  // absent.
  if (auto it = active_.find(key); it != active_.end()) return {it->second};
  if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second};
  return {};
}

}  // namespace services
