/*
 * Decodes through libcurl, giving the input back unchanged when the library is unavailable or
 * refuses.
 */
#include "services/common/url_text.h"

#include "services/http/curl_library.h"

namespace services {

std::string UrlUnescape(const std::string& text) {
  const CurlLibrary& curl = CurlLibrary::Get();
  if (!curl.ok()) return text;
  int length = 0;
  char* out = curl.easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), &length);
  if (!out) return text;
  // Built from the reported length, because a decoded %00 would end a C string early.
  std::string result(out, static_cast<size_t>(length));
  curl.free(out);
  return result;
}

}  // namespace services
