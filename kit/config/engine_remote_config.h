#pragma once
// The configuration provider of mode Engine, over the engine's remote settings. Values are
// served only after a Ready call has seen keys.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/life_token.h"
#include "kit/config/remote_config_provider.h"

namespace kit {

class EngineRemoteConfig : public RemoteConfigProvider {
 public:
  RemoteMode GetMode() const override { return RemoteMode::Engine; }
  // First call only: listens to the settings' update event (and starts their load).
  void Init() override;
  bool Ready() override;
  std::string StringValue(std::string_view key) override;
  std::string GetValue(std::string_view key) override;
  bool BoolValue(std::string_view key) override;
  double DoubleValue(std::string_view key) override;

  void HandleRemoteSettings();
  bool initStarted() const { return initStarted_; }

 private:
  bool initStarted_ = false;
  bool isReady_ = false;
  // The update listener checks this: the settings may outlive the provider, and at exit the
  // provider may outlive them, so neither reaches into the other once it is gone.
  engine::LifeToken alive_;
};

}  // namespace kit
