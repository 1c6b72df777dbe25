/*
 * Answers GET requests from a background thread while the test thread adds bodies and reads hit
 * counts. The constructor registers the routes, binds a free port, starts the thread and returns
 * once the server is running, so Url is usable from then on. Fixed routes go through Route, which
 * counts the request before its handler runs; the /files/ route counts for itself and looks up
 * bodies by name, then by prefix. One mutex guards the bodies, the prefixes and the counts, since
 * handlers and test code use them from different threads.
 */
#pragma once
// A real HTTP server on 127.0.0.1 for the download tests and benchmarks, on a thread of its
// own. Fixed routes cover the ways a download can go wrong; Serve adds bodies of our own.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testing_http {

class TestServer {
 public:
  static constexpr const char* HOST = "127.0.0.1";
  // Tests set their timeouts against this: a 0.2 s limit must end long before the answer.
  static constexpr int SLOW_MS = 600;
  static constexpr size_t CUT_DECLARED = 1000;
  static constexpr size_t CUT_SENT = 100;

  TestServer() {
    Route("/404", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("missing", "text/plain");
    });
    Route("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    Route("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(SLOW_MS));
      res.set_content("late", "text/plain");
    });
    Route("/cut", [](const httplib::Request&, httplib::Response& res) {
      // Promises 1000 bytes, sends 100 on the first call and fails on the second, so the client
      // sees a body that ends too early.
      res.set_content_provider(CUT_DECLARED, "application/octet-stream",
                               [](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset > 0) return false;  // drop the connection
                                 const std::string part(CUT_SENT, 'x');
                                 sink.write(part.data(), part.size());
                                 return true;
                               });
    });
    Route("/redirect", [this](const httplib::Request& req, httplib::Response& res) {
      // Url runs when a request comes, not when the route is registered, so port_ is already set
      // although the bind happens further down.
      res.set_redirect(req.has_param("to") ? req.get_param_value("to") : Url("/text"));
    });
    Route("/redirect-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/hostname");
    });
    Route("/garbage", [](const httplib::Request&, httplib::Response& res) {
      // Status and content type look right and just the bytes are wrong, so the fault shows up
      // when the picture is decoded.
      res.set_content("these bytes are no picture", "image/png");
    });
    Route("/text", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello", "text/plain");
    });
    server_.Get(R"(/files/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
      // Must come before the lock below: Count takes the same mutex, and std::mutex cannot be
      // locked twice by one thread. Requests that end in 404 are counted too.
      Count(req.path);
      std::lock_guard lock(mutex_);
      const std::string name = req.matches[1].str();
      auto it = files_.find(name);
      if (it == files_.end()) {
        // The longest prefix served for any name under it.
        for (auto p = prefixes_.rbegin(); p != prefixes_.rend(); ++p) {
          // True when the name starts with the prefix. A map sorts a longer prefix after the
          // shorter one it extends, so walking backwards meets the longest first: with "img" and
          // "img/big" served, "img/big/7" gets the body of "img/big".
          if (name.rfind(p->first, 0) == 0) {
            res.set_content(p->second, "application/octet-stream");
            return;
          }
        }
        res.status = 404;
        return;
      }
      res.set_content(it->second, "application/octet-stream");
    });
    server_.set_tcp_nodelay(true);  // no delayed-ACK stalls between a body's packets
    // Bound before the thread starts, so port_ is written once and can then be read without the
    // lock.
    port_ = server_.bind_to_any_port(HOST);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~TestServer() {
    // Makes listen_after_bind return; without it the join would wait forever.
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  // The handlers and the thread hold this, so a copy would leave them pointing at the first
  // object.
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  std::string Url(const std::string& path) const {
    return "http://" + std::string(HOST) + ":" + std::to_string(port_) + path;
  }
  // Serves `body` at /files/<name>; returns its address.
  std::string Serve(const std::string& name, std::string body) {
    std::lock_guard lock(mutex_);
    // A second call with the same name replaces the body.
    files_[name] = std::move(body);
    return Url("/files/" + name);
  }
  // Serves `body` for every name under /files/<prefix> that has no body of its own: one copy
  // for thousands of addresses.
  void ServeAll(const std::string& prefix, std::string body) {
    std::lock_guard lock(mutex_);
    prefixes_[prefix] = std::move(body);
  }
  void Remove(const std::string& name) {
    std::lock_guard lock(mutex_);
    // Afterwards the name falls back to a matching prefix, or to 404 if there is none.
    files_.erase(name);
  }
  // Takes the path without host and port, such as "/text" or "/files/a"; a path that was not
  // requested gives 0.
  int Hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
  }
  int port() const { return port_; }

 private:
  void Route(const std::string& path, httplib::Server::Handler handler) {
    server_.Get(path, [this, path, handler](const httplib::Request& req, httplib::Response& res) {
      // The lock is released again before the handler runs, so /slow does not hold up the other
      // routes or the test thread.
      Count(path);
      handler(req, res);
    });
  }
  void Count(const std::string& path) {
    std::lock_guard lock(mutex_);
    ++hits_[path];
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> files_;
  std::map<std::string, std::string> prefixes_;
  std::map<std::string, int> hits_;
};

}  // namespace testing_http
