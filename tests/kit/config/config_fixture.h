#pragma once
// Configuration through real providers over their stand-in services, on the manual clock.
#include <memory>
#include <string>
#include <vector>

#include "kit/config/ad_config.h"
#include "kit/config/cloud_remote_config.h"
#include "kit/config/default_config.h"
#include "kit/config/engine_remote_config.h"
#include "kit/util/kit_messenger.h"
#include "services/remote_config/cloud_config_service.h"
#include "services/remote_config/engine_remote_settings.h"
#include "kit/util/util_fixture.h"

namespace kittest {

class ConfigTest : public KitTest {
 protected:
  kit::AdConfig& Config() { return kit::AdConfig::Instance(); }

  // The list the kit start-up builds: local, engine, and the cloud when it is there.
  std::vector<kit::AdConfig::ProviderPtr> StartList(bool cloud) {
    std::vector<kit::AdConfig::ProviderPtr> list{std::make_shared<kit::DefaultConfig>(),
                                                 std::make_shared<kit::EngineRemoteConfig>()};
    if (cloud) list.push_back(std::make_shared<kit::CloudRemoteConfig>());
    return list;
  }
  // Frames of 1/60 s until the configuration is ready, or the limit of game seconds.
  bool RunUntilReady(double limitSeconds) {
    for (double t = 0; t < limitSeconds && !Config().ready(); t += 1.0 / 60) Frame();
    return Config().ready();
  }
  void EngineSettings(const std::string& valuesJson, double delay = 0) {
    WriteFile(services::EngineRemoteSettings::FILE_NAME,
              R"({"load_delay": )" + std::to_string(delay) + R"(, "values": )" + valuesJson + "}");
  }
};

}  // namespace kittest
