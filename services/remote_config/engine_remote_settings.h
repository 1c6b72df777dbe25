#pragma once
// The engine's remote settings: key to text, bool or number, read from "remote_settings.json"
// in the data folder over the shipped "Services/remote_settings". Start reads the small file
// once; the values arrive "load_delay" seconds of game time later (at the next frame without
// one), as a fetch would, and the "updated" listeners run then. Game time, not a worker, sets
// the arrival, so a run that outpaces the wall clock (headless) sees it at the same moment. A
// damaged file is logged and the shipped values serve.
//
//   {"values": {"ad_opts": "banner_on=1", "max_gdpr": true, "rate": 3}, "load_delay": 0.5}
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/life_token.h"
#include "engine/core/singleton.h"

namespace services {

class EngineRemoteSettings : public engine::Singleton<EngineRemoteSettings> {
 public:
  static constexpr const char* DEFAULTS_RESOURCE = "Services/remote_settings";
  static constexpr const char* FILE_NAME = "remote_settings.json";
  // the load ends well within the kit's ten-second wait
  static constexpr double MAX_LOAD_DELAY_SECONDS = 5.0;

  using Listener = std::function<void()>;
  using Value = std::variant<std::string, bool, double>;

  // First call starts the load; later calls do nothing.
  void Start();
  bool started() const { return started_; }

  int GetCount() const { return static_cast<int>(values_.size()); }
  bool HasKey(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  bool GetBool(std::string_view key, bool defaultValue = false) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;

  uint64_t AddUpdatedListener(Listener listener);

  // Main thread: replaces the values and tells the listeners (the worker ends here; tests
  // may call it to script an update).
  void Apply(const nlohmann::json& values);

 private:
  const Value* Find(std::string_view key) const;

  std::map<std::string, Value, std::less<>> values_;
  std::map<uint64_t, Listener> listeners_;
  uint64_t nextId_ = 1;
  bool started_ = false;
  // Delivery scheduled for later checks this before touching a store that is gone.
  engine::LifeToken life_;
};

}  // namespace services
