#pragma once
// A small HTTP(S) and local-file GET client over libcurl's multi interface. Nothing blocks:
// Get only queues a transfer, and Poll (once a frame, on the main thread) moves every
// transfer on and finishes the ones that are over. Redirects are followed between http and
// https only; each transfer has a connect and a total timeout and a cap on its body.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace services {

struct HttpOptions {
  static constexpr double CONNECT_TIMEOUT_SECONDS = 10;
  static constexpr double TOTAL_TIMEOUT_SECONDS = 30;
  static constexpr size_t MAX_BODY_BYTES = size_t(16) << 20;
  static constexpr long MAX_REDIRECTS = 5;

  double connectTimeoutSeconds = CONNECT_TIMEOUT_SECONDS;
  double totalTimeoutSeconds = TOTAL_TIMEOUT_SECONDS;
  size_t maxBodyBytes = MAX_BODY_BYTES;
  // Off: an empty "Expect:" header, so no 100-continue handshake is asked for.
  bool expectContinue = true;
};

struct HttpResult {
  bool ok = false;
  long status = 0;    // the HTTP status; 0 for file:// and for transfers that never got one
  std::string error;  // why it failed; empty when ok
  std::string body;
};

// One transfer, shared between the client and whoever asked for it.
class HttpRequest {
 public:
  bool done() const { return done_; }
  const HttpResult& result() const { return result_; }
  const std::string& url() const { return url_; }

 private:
  friend class HttpClient;
  std::string url_;
  bool done_ = false;
  bool overCap_ = false;
  size_t cap_ = 0;
  HttpResult result_;
  std::vector<char> errorBuffer_;
};

class HttpClient {
 public:
  // Schemes a transfer may start with, and those a redirect may lead to.
  static constexpr const char* PROTOCOLS = "http,https,file";
  static constexpr const char* REDIRECT_PROTOCOLS = "http,https";

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Queues a GET. A transfer that cannot even start is done at once with its error.
  std::shared_ptr<const HttpRequest> Get(std::string_view url, const HttpOptions& options = {});
  // Moves every transfer on without waiting; returns how many are still running.
  size_t Poll();
  size_t running() const { return transfers_.size(); }

 private:
  struct Transfer;
  static size_t WriteBody(char* data, size_t size, size_t count, void* request);
  static void Fail(HttpRequest& request, std::string error);
  void Finish(Transfer& transfer, int code);

  void* multi_ = nullptr;  // CURLM
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace services
