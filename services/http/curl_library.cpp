#include "services/http/curl_library.h"

#include "engine/core/shared_library.h"

namespace services {
namespace {

constexpr const char* CURL_LIBRARY = "libcurl.so.4";

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
  static const CurlLibrary curl = [] {
    static const engine::SharedLibrary library(CURL_LIBRARY);
    CurlLibrary c;
    bool all = true;
    auto find = [&](auto& fn, const char* name) {
      fn = library.Find<std::remove_reference_t<decltype(fn)>>(name);
      all = all && fn;
    };
    find(c.global_init, "curl_global_init");
    find(c.multi_init, "curl_multi_init");
    find(c.multi_cleanup, "curl_multi_cleanup");
    find(c.multi_add_handle, "curl_multi_add_handle");
    find(c.multi_remove_handle, "curl_multi_remove_handle");
    find(c.multi_perform, "curl_multi_perform");
    find(c.multi_info_read, "curl_multi_info_read");
    find(c.multi_strerror, "curl_multi_strerror");
    find(c.easy_init, "curl_easy_init");
    find(c.easy_cleanup, "curl_easy_cleanup");
    find(c.easy_setopt, "curl_easy_setopt");
    find(c.easy_getinfo, "curl_easy_getinfo");
    find(c.easy_strerror, "curl_easy_strerror");
    find(c.easy_unescape, "curl_easy_unescape");
    find(c.slist_append, "curl_slist_append");
    find(c.slist_free_all, "curl_slist_free_all");
    find(c.free, "curl_free");
    if (!all) {
      c.error = library.error().empty() ? "libcurl is incomplete" : library.error();
    } else {
      c.global_init(CURL_GLOBAL_DEFAULT);  // once, before any handle, as libcurl asks
    }
    return c;
  }();
  return curl;
}

}  // namespace services
