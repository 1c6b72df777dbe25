#pragma once
// The configuration provider of mode Cloud, over the cloud remote-configuration service with
// the defaults file as its in-app defaults. Option groups come from a local copy of the
// service's string values; the plain reads go to the service. Ready once a fetch succeeded.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/life_token.h"
#include "kit/config/remote_config_provider.h"
#include "kit/util/ordered_map.h"

namespace kit {

class CloudRemoteConfig : public RemoteConfigProvider {
 public:
  static constexpr int FETCH_CACHE_SECONDS = 3600;  // 1 hour

  // `cloudReady`: the platform's cloud services answered their check; without them Init
  // does nothing and the provider never becomes ready.
  explicit CloudRemoteConfig(bool cloudReady = true);
  ~CloudRemoteConfig() override;

  RemoteMode GetMode() const override { return RemoteMode::Cloud; }
  void Init() override;
  bool Ready() override { return fetched_; }
  std::string GetValue(std::string_view key) override;
  std::string StringValue(std::string_view key) override;
  // The service's conversion errors pass on to the caller (AdConfig catches them).
  bool BoolValue(std::string_view key) override;
  double DoubleValue(std::string_view key) override;

  // The defaults file as key to value, the first occurrence of a key winning; empty keys and
  // values left out.
  static OrderedMap LoadDefaults();
  static OrderedMap LoadDefaultsFromText(std::string_view text);

  const OrderedMap& values() const { return values_; }
  bool fetched() const { return fetched_; }

 private:
  void OnDefaultsSet();
  void CopyValues();
  void OnFetchDone(int taskStatus);
  void OnActivated(bool activated);

  bool cloudReady_;
  bool fetched_ = false;
  OrderedMap values_;
  // Completions posted to the main thread check this before touching a provider that is gone.
  engine::LifeToken alive_;
};

}  // namespace kit
