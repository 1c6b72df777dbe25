#include "services/common/url_text.h"

#include <curl/curl.h>

namespace services {

std::string UrlUnescape(const std::string& text) {
  int length = 0;
  char* out = curl_easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), &length);
  if (!out) return text;
  std::string result(out, static_cast<size_t>(length));
  curl_free(out);
  return result;
}

}  // namespace services
