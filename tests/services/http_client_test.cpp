/*
 * Runs HttpClient against a real local server and checks bodies, redirects, failure reasons, file
 * addresses and parallel transfers. The client makes progress through Poll, so a test has to keep
 * polling until its requests are done. Fetch does this for a single request; the parallel case has
 * a loop of its own so that it can watch several requests at once.
 */
#include "services/http/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "services/http_test_server.h"

namespace {

using services::HttpClient;
using services::HttpOptions;
using services::HttpResult;

// Blocks until the request is done or 10 s have passed. A timeout records a test failure but does
// not stop the test, and the result is returned as it stands.
HttpResult Fetch(HttpClient& client, const std::string& url, const HttpOptions& options = {}) {
  auto req = client.Get(url, options);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!req->done() && std::chrono::steady_clock::now() < deadline) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(req->done()) << url;
  return req->result();
}

class HttpClientTest : public ::testing::Test {
 protected:
  // Declared before the client, so the client is destroyed first, while the server still runs.
  testing_http::TestServer server;
  HttpClient client;
};

TEST_F(HttpClientTest, DeliversBodiesAndFollowsRedirects) {
  const HttpResult plain = Fetch(client, server.Url("/text"));
  EXPECT_TRUE(plain.ok) << plain.error;
  EXPECT_EQ(plain.status, 200);
  EXPECT_EQ(plain.body, "hello");

  const HttpResult moved = Fetch(client, server.Url("/redirect"));
  EXPECT_TRUE(moved.ok) << moved.error;
  EXPECT_EQ(moved.body, "hello");
  EXPECT_EQ(server.Hits("/redirect"), 1);
  EXPECT_EQ(client.running(), 0u);
}

TEST_F(HttpClientTest, FailuresCarryAReason) {
  HttpOptions small;
  // The cap is inclusive: 64 bytes pass and 65 fail, which the "fits" and "big" bodies check from
  // both sides.
  small.maxBodyBytes = 64;
  HttpOptions quick;
  // Well under the 600 ms that /slow waits, so the timeout strikes first.
  quick.totalTimeoutSeconds = 0.2;
  const std::string big = server.Serve("big", std::string(65, 'b'));
  const std::string fits = server.Serve("fits", std::string(64, 'b'));
  struct Case {
    const char* name;
    std::string url;
    HttpOptions options;
  } cases[] = {
      {"not found", server.Url("/404"), {}},
      {"cut off", server.Url("/cut"), {}},
      {"over the cap", big, small},
      {"too slow", server.Url("/slow"), quick},
      {"redirect to a local file", server.Url("/redirect-file"), {}},
      {"scheme not allowed", "ftp://127.0.0.1/x", {}},
      {"nobody listening", "http://127.0.0.1:1/x", {}},
  };
  for (const Case& c : cases) {
    const HttpResult r = Fetch(client, c.url, c.options);
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_FALSE(r.error.empty()) << c.name;
    // Holds even where bytes did arrive: /404 sends "missing" and /cut sends 100 bytes before it
    // breaks off.
    EXPECT_TRUE(r.body.empty()) << c.name;
  }
  EXPECT_EQ(Fetch(client, server.Url("/404")).error, "HTTP 404");
  EXPECT_TRUE(Fetch(client, fits, small).ok);
}

TEST_F(HttpClientTest, ReadsLocalFilesAndManyAtOnce) {
  // The process id keeps test runs at the same time from sharing the file.
  const auto file = std::filesystem::temp_directory_path() / ("http_client_test_" + std::to_string(::getpid()));
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // fetch.
  std::ofstream(file) << "on disk";
  const HttpResult local = Fetch(client, "file://" + file.string());
  EXPECT_TRUE(local.ok) << local.error;
  EXPECT_EQ(local.body, "on disk");
  std::filesystem::remove(file);
  EXPECT_FALSE(Fetch(client, "file://" + file.string()).ok);

  // Several transfers share the polling; a slow one does not hold the others back.
  auto slow = client.Get(server.Url("/slow"));
  auto a = client.Get(server.Serve("a", "A"));
  auto b = client.Get(server.Serve("b", "B"));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Waits for a and b alone. Waiting for the slow one too would make the last check meaningless.
  while (!(a->done() && b->done()) && std::chrono::steady_clock::now() < deadline) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(a->result().body, "A");
  EXPECT_EQ(b->result().body, "B");
  EXPECT_FALSE(slow->done());
}

}  // namespace
