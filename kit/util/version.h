#pragma once
// The kit's version, as the ad facade prefixes its lines with it.
#include <string_view>

namespace kit {

class Version {
 public:
  static constexpr std::string_view ADSDK_VERSION = "3070";
};

}  // namespace kit
