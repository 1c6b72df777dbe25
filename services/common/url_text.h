#pragma once
// Percent-decoding of an address as the configuration sends it.
#include <string>

namespace services {

// "%2F" and the like decoded; the text as it stands when it cannot be decoded.
std::string UrlUnescape(const std::string& text);

}  // namespace services
