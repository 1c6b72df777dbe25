#pragma once
// The configuration provider of mode Local: option groups from the defaults file shipped with
// the app. Its plain typed reads keep the base answers ("", false, 0) whatever the file holds.
#include <string>
#include <string_view>

#include "kit/config/remote_config_provider.h"
#include "kit/util/ordered_map.h"

namespace kit {

class DefaultConfig : public RemoteConfigProvider {
 public:
  RemoteMode GetMode() const override { return RemoteMode::Local; }
  // Reads the file; ready when the resource exists. A later key replaces an earlier one.
  void Init() override;
  std::string GetValue(std::string_view key) override;
  bool Ready() override { return isReady_; }

  // Reads a given text as the file (tests, and Init).
  void InitFromText(std::string_view text);
  const OrderedMap& values() const { return values_; }

 private:
  OrderedMap values_;
  bool isReady_ = false;
};

}  // namespace kit
