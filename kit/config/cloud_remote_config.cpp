/*
 * Runs the cloud service's asynchronous steps as a chain: Init hands over the defaults, their
 * completion copies the service's values and starts a fetch, and a fetch that ends in Success
 * requests activation, sets fetched_ and copies again. GetValue answers from that copy in values_,
 * while the typed reads ask the service itself. Until fetched_ is set they answer empty, false or
 * 0.
 */
#include "kit/config/cloud_remote_config.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/wall_clock.h"
#include "kit/config/config_log.h"
#include "kit/config/defaults_text.h"
#include "kit/util/bool_text.h"
#include "kit/util/pell_log.h"
#include "kit/util/timer_utils.h"
#include "services/remote_config/cloud_config_service.h"

namespace kit {
namespace {

services::CloudConfigService& Service() { return services::CloudConfigService::Instance(); }

// Local time with zero padding, so hour 7 and minute 4 print as "07:04".
std::string TimeText(int64_t unixSeconds) {
  const engine::LocalDateTime t = engine::WallClock::ToLocal(unixSeconds);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

}  // namespace

CloudRemoteConfig::CloudRemoteConfig(bool cloudReady)
    : cloudReady_(cloudReady) {}

CloudRemoteConfig::~CloudRemoteConfig() = default;

OrderedMap CloudRemoteConfig::LoadDefaults() {
  auto text = DefaultsText::Load();
  // A missing resource gives an empty map, so Init still goes on to the fetch.
  return text ? LoadDefaultsFromText(*text) : OrderedMap{};
}

// An empty value does not claim its key: after "a,,", the line "a,,1" is stored and a further
// "a,,2" is ignored.
OrderedMap CloudRemoteConfig::LoadDefaultsFromText(std::string_view text) {
  OrderedMap defaults;
  for (const DefaultsLine& line : DefaultsText::Parse(text)) {
    if (!line.usable) {
      PellLog::Warning("LoadDefaults default line : " + std::to_string(line.index) + " is empty!");
      continue;
    }
    // the first occurrence of a key wins
    if (!line.key.empty() && !line.value.empty() && !defaults.Contains(line.key)) defaults.Set(line.key, line.value);
    // Logged even for a line that was not stored. For a secret group this call also registers the
    // values for masking.
    PellLog::Info("LoadDefaults init key: " + line.key + ", val: " + LoggedConfigValue(line.key, line.value));
  }
  return defaults;
}

void CloudRemoteConfig::Init() {
  if (!cloudReady_) return;
  std::map<std::string, std::string> defaults;
  for (const auto& [k, v] : LoadDefaults()) defaults.emplace(k, v);
  // The lambda holds a raw `this`, so the watch has to be tested before any member is used.
  engine::LifeWatch alive = alive_.Watch();
  Service().SetDefaultsAsync(std::move(defaults), [this, alive] {
    if (alive) OnDefaultsSet();
  });
  PellLog::Debug("CloudRemoteConfig started: defaults handed to the cloud configuration service");
}

void CloudRemoteConfig::OnDefaultsSet() {
  // Copied ahead of the fetch, while fetched_ is still false: GetValue does not serve these yet,
  // but they remain for keys that later come back empty.
  CopyValues();
  PellLog::Debug("Fetching emoteConfig data... fetchDataCache = " + TimerUtils::FormatTime(FETCH_CACHE_SECONDS));
  engine::LifeWatch alive = alive_.Watch();
  Service().FetchAsync(FETCH_CACHE_SECONDS, [this, alive](services::TaskStatus status) {
    if (alive) OnFetchDone(static_cast<int>(status));
  });
}

// Merges into values_ and never removes a key. If "a" was copied as "1", a later "2" replaces it
// and a later empty value leaves "1".
void CloudRemoteConfig::CopyValues() {
  const auto keys = Service().Keys();
  if (!keys) {
    PellLog::Info("keys is null");
    return;
  }
  for (const std::string& key : *keys) {
    const std::string value = Service().GetValue(key).StringValue();
    if (value.empty()) continue;  // an earlier copy stays
    // Asked before Set, after which the key would always be present.
    const bool replacing = values_.Contains(key);
    values_.Set(key, value);
    PellLog::Debug(std::string(replacing ? "CloudRemoteConfig replace key: " : "CloudRemoteConfig add key: ") + key +
                   ", value: " + LoggedConfigValue(key, value));
  }
}

// The task status is only logged. What marks the provider ready is lastFetchStatus; Pending and
// Failure leave fetched_ and values_ as they were.
void CloudRemoteConfig::OnFetchDone(int taskStatus) {
  switch (static_cast<services::TaskStatus>(taskStatus)) {
    case services::TaskStatus::Canceled: PellLog::Debug(" Fetch canceled."); break;
    case services::TaskStatus::Faulted: PellLog::Debug(" Fetch encountered an error."); break;
    case services::TaskStatus::Completed: PellLog::Debug(" Fetch completed successfully!"); break;
  }
  const services::ConfigInfo& info = Service().Info();
  switch (info.lastFetchStatus) {
    case services::LastFetchStatus::Pending: PellLog::Debug(" Latest Fetch call still pending."); break;
    case services::LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == services::FetchFailureReason::Throttled) {
        PellLog::Debug(" Fetch throttled until " + TimeText(info.throttledEndTime));
      } else if (info.lastFetchFailureReason == services::FetchFailureReason::Error) {
        PellLog::Debug(" Fetch failed for unknown reason");
      }
      break;
    case services::LastFetchStatus::Success: {
      engine::LifeWatch alive = alive_.Watch();
      Service().ActivateAsync([this, alive](bool activated) {
        if (alive) OnActivated(activated);
      });
      fetched_ = true;
      CopyValues();  // before the activation has finished: what the service serves now
      PellLog::Debug("CloudRemoteConfig fetch complete, values: " + std::to_string(values_.size()));
      break;
    }
  }
}

// Only logs: a false result does not take back fetched_, which was set when activation was
// requested.
void CloudRemoteConfig::OnActivated(bool activated) {
  PellLog::Debug(fmt::format(" Remote data loaded and ready (last fetch time {0}).", TimeText(Service().Info().fetchTime)) +
                 " , ActivateFetched = " + BoolText(activated));
}

// Empty means not fetched or no such key; the caller cannot tell which.
std::string CloudRemoteConfig::GetValue(std::string_view key) {
  if (!fetched_) return {};
  const std::string* v = values_.Find(key);
  return v ? *v : std::string();
}

std::string CloudRemoteConfig::StringValue(std::string_view key) {
  return fetched_ ? Service().GetValue(key).StringValue() : std::string();
}

// The fetched_ test comes first, so the service is not asked, and no conversion can fail, before a
// fetch has succeeded.
bool CloudRemoteConfig::BoolValue(std::string_view key) { return fetched_ && Service().GetValue(key).BooleanValue(); }

double CloudRemoteConfig::DoubleValue(std::string_view key) { return fetched_ ? Service().GetValue(key).DoubleValue() : 0; }

}  // namespace kit
