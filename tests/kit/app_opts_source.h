#pragma once
// A remote configuration source that serves one option group, "app_opts", and is ready at once.
#include <memory>
#include <string>
#include <string_view>

#include "kit/config/ad_config.h"
#include "kit/config/remote_config_provider.h"

namespace kittest {

class AppOptsSource : public kit::RemoteConfigProvider {
 public:
  std::string appOpts;
  kit::RemoteMode GetMode() const override { return kit::RemoteMode::Engine; }
  bool Ready() override { return true; }
  std::string GetValue(std::string_view key) override { return key == GROUP ? appOpts : std::string(); }
  std::string StringValue(std::string_view key) override { return GetValue(key); }
  bool HasKey(std::string_view key) override { return key == GROUP; }

  // Starts the configuration over a source serving appOpts; step(seconds) runs the clock until
  // it is ready. False when it never got ready.
  template <class Step>
  static bool Configure(std::string appOpts, Step step) {
    auto source = std::make_shared<AppOptsSource>();
    source->appOpts = std::move(appOpts);
    kit::AdConfig::Instance().Init({source}, kit::RemoteMode::Engine);
    for (int i = 0; i < MAX_POLLS && !kit::AdConfig::Instance().ready(); ++i) step(POLL_STEP);
    return kit::AdConfig::Instance().ready();
  }

 private:
  static constexpr std::string_view GROUP = kit::AdConfig::GROUP_APP_OPTS;
  static constexpr int MAX_POLLS = 30;
  static constexpr double POLL_STEP = 0.5;
};

}  // namespace kittest
