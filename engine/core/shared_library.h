#pragma once
// A system library opened when it is first needed (dlopen) rather than by the loader at program
// start: every library the first frame does not use is one less to map and bind before it.
// Once open it stays open for the run (its threads and callbacks may outlive any owner).
//
//   static const engine::SharedLibrary curl("libcurl.so.4");
//   auto init = curl.Find<decltype(&curl_easy_init)>("curl_easy_init");  // null when missing
#include <string>

namespace engine {

class SharedLibrary {
 public:
  explicit SharedLibrary(const char* soname);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool ok() const { return handle_ != nullptr; }
  // Why it could not be opened, or why the last Find failed; empty otherwise.
  const std::string& error() const { return error_; }

  template <class F>
  F Find(const char* symbol) const {
    return reinterpret_cast<F>(Address(symbol));
  }

 private:
  void* Address(const char* symbol) const;

  void* handle_ = nullptr;
  mutable std::string error_;
};

}  // namespace engine
