/*
 * Each request becomes a Transfer that ties a libcurl easy handle to the HttpRequest the caller
 * polls. Get configures the handle and puts it in one shared multi handle; Poll drives them all,
 * and Finish turns a completed one into a result and drops it. While libcurl runs, it writes
 * straight into the HttpRequest through WriteBody and the error buffer, so the Transfer holds a
 * share of the request until its handle is gone. A caller may therefore let go of its own pointer
 * early.
 */
#include "services/http/http_client.h"

#include <algorithm>

#include "services/http/curl_library.h"

namespace services {

namespace {

constexpr long HTTP_ERROR_STATUS = 400;

const CurlLibrary& Curl() { return CurlLibrary::Get(); }

// Rounds to the nearest millisecond, so 0.25 gives 250. Zero, negative and under half a
// millisecond give 0, which libcurl reads as its default connect timeout or as no total limit.
long Millis(double seconds) { return seconds <= 0 ? 0 : long(seconds * 1000.0 + 0.5); }

CURLM* Multi(void* m) { return static_cast<CURLM*>(m); }

}  // namespace

struct HttpClient::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::shared_ptr<HttpRequest> request;

  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // The header list is freed after the handle, because libcurl uses the caller's list and does not
  // copy it.
  ~Transfer() {
    if (easy) Curl().easy_cleanup(easy);
    if (headers) Curl().slist_free_all(headers);
  }
};

// libcurl is opened by the first request, not with the client.
HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
  // Whatever is still listed is unfinished. Callers may hold these requests longer than the client
  // lives, so each is marked done and does not look pending for good.
  for (auto& t : transfers_) {
    if (multi_) Curl().multi_remove_handle(Multi(multi_), t->easy);
    Fail(*t->request, "cancelled");
  }
  transfers_.clear();
  if (multi_) Curl().multi_cleanup(Multi(multi_));
}

size_t HttpClient::WriteBody(char* data, size_t size, size_t count, void* request) {
  auto& req = *static_cast<HttpRequest*>(request);
  const size_t n = size * count;
  // A body may fill the cap exactly: with a cap of 10 and 8 bytes held, 2 more fit and 3 end the
  // transfer.
  if (req.result_.body.size() + n > req.cap_) {
    req.overCap_ = true;
    return 0;  // ends the transfer with a write error
  }
  req.result_.body.append(data, n);
  return n;
}

void HttpClient::Fail(HttpRequest& request, std::string error) {
  request.result_.ok = false;
  request.result_.error = std::move(error);
  request.result_.body.clear();
  request.done_ = true;
}

std::shared_ptr<const HttpRequest> HttpClient::Get(std::string_view url, const HttpOptions& options) {
  auto req = std::make_shared<HttpRequest>();
  req->url_ = std::string(url);
  req->cap_ = options.maxBodyBytes;
  req->errorBuffer_.assign(CURL_ERROR_SIZE + 1, '\0');

  auto t = std::make_unique<Transfer>();
  t->request = req;
  if (!Curl().ok()) {
    Fail(*req, Curl().error);
    return req;
  }
  // Made once and kept, so a listed transfer implies that multi_ is set; Poll relies on that.
  if (!multi_) multi_ = Curl().multi_init();
  t->easy = multi_ ? Curl().easy_init() : nullptr;
  if (!multi_ || !t->easy) {
    Fail(*req, "the transfer could not be set up");
    return req;
  }
  CURL* e = t->easy;
  Curl().easy_setopt(e, CURLOPT_URL, req->url_.c_str());
  Curl().easy_setopt(e, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
  Curl().easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, REDIRECT_PROTOCOLS);
  Curl().easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  Curl().easy_setopt(e, CURLOPT_MAXREDIRS, HttpOptions::MAX_REDIRECTS);
  Curl().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  Curl().easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Millis(options.connectTimeoutSeconds));
  Curl().easy_setopt(e, CURLOPT_TIMEOUT_MS, Millis(options.totalTimeoutSeconds));
  // Stops early when the size is announced up front; WriteBody catches bodies that turn out larger
  // as they arrive.
  Curl().easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBodyBytes));
  Curl().easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  Curl().easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpClient::WriteBody);
  Curl().easy_setopt(e, CURLOPT_WRITEDATA, req.get());
  // libcurl keeps this pointer, so the buffer must not be resized while the handle lives.
  Curl().easy_setopt(e, CURLOPT_ERRORBUFFER, req->errorBuffer_.data());
  Curl().easy_setopt(e, CURLOPT_PRIVATE, t.get());
  if (!options.expectContinue) {
    t->headers = Curl().slist_append(nullptr, "Expect:");
    Curl().easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  }
  const CURLMcode added = Curl().multi_add_handle(Multi(multi_), e);
  if (added != CURLM_OK) {
    Fail(*req, Curl().multi_strerror(added));
    return req;
  }
  transfers_.push_back(std::move(t));
  return req;
}

size_t HttpClient::Poll() {
  if (transfers_.empty()) return 0;
  int still = 0;
  Curl().multi_perform(Multi(multi_), &still);
  int left = 0;
  while (CURLMsg* msg = Curl().multi_info_read(Multi(multi_), &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    // Get stored the Transfer's address in the handle, which leads from the message back to its
    // owner.
    Curl().easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    if (t) Finish(*t, int(msg->data.result));
  }
  return transfers_.size();
}

void HttpClient::Finish(Transfer& transfer, int code) {
  HttpRequest& req = *transfer.request;
  long status = 0;
  Curl().easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  req.result_.status = status;
  const auto result = CURLcode(code);
  // Tested first, since a refusal by WriteBody reaches here only as a general write error.
  if (req.overCap_ || result == CURLE_FILESIZE_EXCEEDED) {
    Fail(req, "the body is larger than " + std::to_string(req.cap_) + " bytes");
  } else if (result != CURLE_OK) {
    const std::string detail = req.errorBuffer_.data();
    Fail(req, detail.empty() ? Curl().easy_strerror(result) : detail);
  } else if (status >= HTTP_ERROR_STATUS) {
    Fail(req, "HTTP " + std::to_string(status));
  } else {
    req.result_.ok = true;
    req.done_ = true;
  }
  // The handle has to leave the multi handle before the erase below cleans it up. After that
  // erase, transfer and perhaps req are gone.
  Curl().multi_remove_handle(Multi(multi_), transfer.easy);
  auto it = std::find_if(transfers_.begin(), transfers_.end(),
                         [&](const auto& p) { return p.get() == &transfer; });
  if (it != transfers_.end()) transfers_.erase(it);
}

}  // namespace services
