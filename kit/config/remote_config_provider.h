#pragma once
// A source of configuration values. AdConfig picks the one of the wanted mode, polls Ready and
// then reads every value through it: GetValue for option groups, the typed reads for plain
// values. The base answers nothing for everything.
#include <string>
#include <string_view>

#include "kit/util/remote_mode.h"

namespace kit {

class RemoteConfigProvider {
 public:
  virtual ~RemoteConfigProvider() = default;

  virtual RemoteMode GetMode() const { return RemoteMode::Undefine; }
  virtual void Init() {}
  virtual std::string StringValue(std::string_view /*key*/) { return {}; }
  virtual std::string GetValue(std::string_view /*key*/) { return {}; }
  virtual bool Ready() { return false; }
  virtual bool BoolValue(std::string_view /*key*/) { return false; }
  virtual bool HasKey(std::string_view /*key*/) { return false; }
  virtual double DoubleValue(std::string_view /*key*/) { return 0; }
};

}  // namespace kit
