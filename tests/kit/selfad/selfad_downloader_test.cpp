/*
 * Drives the asset downloader through real transfers from the fixture's local server, then checks
 * a few AdUtils helpers on their own. A downloader test queues requests whose callbacks write into
 * its local variables, then calls Drain, which steps frames until the queue is empty. Outcomes are
 * read from those variables, the server's hit counts, the captured log and the files in the cache
 * folder. The downloader is a singleton that the fixture resets around each test, so folders and
 * HTTP options set in one test do not reach the next.
 */
#include <fstream>
#include <sstream>

#include "engine/prefs/prefs.h"
#include "kit/selfad/ad_utils.h"
#include "kit/selfad/selfad_fixture.h"

namespace {

using kit::AdUtils;
using selfad_test::DownloadFixture;

// A file that cannot be opened gives an empty string, so a comparison with the expected bytes
// fails instead of the test stopping here.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class AssetDownloaderTest : public DownloadFixture {};

TEST_F(AssetDownloaderTest, ContentAndFilesArriveAfterAFrameUnderTheDigestOfTheirAddress) {
  const std::string url = server.Serve("pic", "PICTURE BYTES");
  const std::string expected = (cache / AdUtils::Md5Sum(url)).string();
  EXPECT_EQ(Downloader().GetCachedAssetFilePath(url), "");
  EXPECT_FALSE(Downloader().IsAssetCached(url));

  std::string text, path;
  Downloader().DownloadContent(server.Url("/text"), 0, 0, [&](const std::string& t) { text = t; });
  Downloader().DownloadFile(url, 2.5f, 0, [&](const std::string& p) { path = p; });
  EXPECT_EQ(text, "");  // never inside the call that asked
  ASSERT_TRUE(Drain());
  EXPECT_EQ(text, "hello");
  EXPECT_EQ(path, expected);
  EXPECT_EQ(ReadFile(path), "PICTURE BYTES");
  EXPECT_EQ(Downloader().GetCachedAssetFilePath(url), expected);
  EXPECT_TRUE(Downloader().IsAssetCached(url));
  EXPECT_FALSE(std::filesystem::exists(expected + ".tmp"));  // written aside, then renamed

  // The cache file of an address is the same on every run.
  Downloader().SetCacheFolder("/data");
  // Other checks compute the expected name with Md5Sum as well and would follow a change in the
  // digest. This literal would not, and after such a change files cached by earlier runs would no
  // longer be found.
  EXPECT_EQ(Downloader().CacheFilePath("http://127.0.0.1/pic/a.png"),
            "/data/209e97f6909d98503767d0629a7c2668");
}

TEST_F(AssetDownloaderTest, ASecondRequestForTheSameAddressJoinsTheFirst) {
  engine::Log::Capture log;
  const std::string url = server.Serve("shared", "bytes");
  std::vector<std::string> got;
  Downloader().DownloadFile(url, 0, 0, [&](const std::string& p) { got.push_back("a:" + p); });
  // This call asks for content but joins a file task, so it is handed the path and not the bytes:
  // the first request decides what a shared task delivers.
  Downloader().DownloadContent(url, 0, 5, [&](const std::string& p) { got.push_back("b:" + p); });
  EXPECT_EQ(Count(log, "AssetDownloader Task already existed, url: " + url), 1);
  EXPECT_EQ(Downloader().queuedCount(), 1u);
  ASSERT_TRUE(Drain());
  const std::string path = (cache / AdUtils::Md5Sum(url)).string();
  EXPECT_EQ(got, (std::vector<std::string>{"a:" + path, "b:" + path}));
  EXPECT_EQ(server.Hits("/files/shared"), 1);

  // Once it is over, the address is a new task; a callback may ask for it again at once.
  int again = 0;
  // The inner request is made while the outer one is being answered. If the finished task were
  // still listed at that moment, the inner request would join it and its callback would not run.
  Downloader().DownloadFile(url, 0, 0, [&](const std::string&) {
    Downloader().DownloadFile(url, 0, 0, [&](const std::string&) { ++again; });
  });
  ASSERT_TRUE(Drain());
  EXPECT_EQ(again, 1);
  // One hit for the joined pair, one for the outer request and one for the inner: a file already
  // in the cache does not spare DownloadFile its transfer.
  EXPECT_EQ(server.Hits("/files/shared"), 3);
}

TEST_F(AssetDownloaderTest, AFailingTaskIsTriedRetryPlusOneTimesThenDroppedSilently) {
  engine::Log::Capture log;
  int failed = 0;
  std::string next;
  // Three retries make four attempts, hence four hits and four warnings. The callback gets no call
  // on failure, so a caller cannot wait for one.
  Downloader().DownloadContent(server.Url("/404"), 0, 3, [&](const std::string&) { ++failed; });
  Downloader().DownloadContent(server.Url("/text"), 0, 0, [&](const std::string& t) { next = t; });
  ASSERT_TRUE(Drain());
  EXPECT_EQ(server.Hits("/404"), 4);
  EXPECT_EQ(Count(log, "AssetDownloader: HTTP 404"), 4);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(next, "hello");
}

TEST_F(AssetDownloaderTest, BrokenTransfersAreFailedAttempts) {
  services::HttpOptions options;
  options.totalTimeoutSeconds = 0.2;
  options.maxBodyBytes = 64;
  Downloader().SetHttpOptions(options);
  const struct {
    const char* name;
    std::string url;
    const char* warning;
  } cases[] = {
      {"empty body", server.Url("/empty"), "AssetDownloader: empty body"},
      {"cut off", server.Url("/cut"), "AssetDownloader: "},
      {"over the cap", server.Serve("big", std::string(65, 'x')), "larger than 64 bytes"},
      {"too slow", server.Url("/slow"), "AssetDownloader: "},
      {"unreachable", "http://127.0.0.1:1/x", "AssetDownloader: "},
  };
  for (const auto& c : cases) {
    // A capture for each case keeps the warnings of one case out of the count of the next.
    engine::Log::Capture log;
    int called = 0;
    Downloader().DownloadFile(c.url, 0, 1, [&](const std::string&) { ++called; });
    ASSERT_TRUE(Drain()) << c.name;
    EXPECT_EQ(called, 0) << c.name;
    // One retry gives two attempts with one warning each. Where the expected text is just the log
    // prefix, the count also shows that the downloader logged nothing else.
    EXPECT_EQ(Count(log, c.warning), 2) << c.name;
    EXPECT_FALSE(Downloader().IsAssetCached(c.url)) << c.name;
  }
  // A redirect is followed; bytes that are no picture are still a file to this downloader.
  std::string moved, garbage;
  Downloader().DownloadContent(server.Url("/redirect"), 0, 0, [&](const std::string& t) { moved = t; });
  Downloader().DownloadFile(server.Url("/garbage"), 0, 0, [&](const std::string& p) { garbage = p; });
  ASSERT_TRUE(Drain());
  EXPECT_EQ(moved, "hello");
  EXPECT_FALSE(garbage.empty());
}

TEST_F(AssetDownloaderTest, ACacheWriteErrorIsAFailedAttemptAndTheDownloaderGoesOn) {
  engine::Log::Capture log;
  std::filesystem::create_directories(cache);
  // A regular file stands where a parent folder is needed, so creating the folder fails whatever
  // rights the test runs with.
  std::ofstream(cache / "plain_file") << "x";
  Downloader().SetCacheFolder((cache / "plain_file" / "sub").string());  // cannot be made
  const std::string url = server.Serve("p", "bytes");
  int called = 0;
  Downloader().DownloadFile(url, 0, 1, [&](const std::string&) { ++called; });
  ASSERT_TRUE(Drain());
  EXPECT_EQ(called, 0);
  // The transfer itself succeeds both times; the failed write alone makes the retry fetch the
  // bytes again.
  EXPECT_EQ(server.Hits("/files/p"), 2);
  EXPECT_EQ(Count(log, "AssetDownloader: cannot write"), 2);

  // No data folder at all (settings kept in memory only): nothing is written anywhere.
  engine::Prefs::ResetInstance();
  Downloader().SetCacheFolder("");
  Downloader().DownloadFile(url, 0, 0, [&](const std::string&) { ++called; });
  ASSERT_TRUE(Drain());
  EXPECT_EQ(called, 0);
  EXPECT_EQ(Count(log, "no data folder to keep " + url), 1);
  EXPECT_EQ(Downloader().GetCachedAssetFilePath(url), "");
  // Joining an empty folder name with a slash and the digest would give a path in the root folder,
  // so that place is checked too.
  EXPECT_FALSE(std::filesystem::exists("/" + AdUtils::Md5Sum(url)));

  // The same downloader instance must work again once it has a usable folder; no reset is needed
  // after write errors.
  Downloader().SetCacheFolder(cache.string());
  std::string path;
  Downloader().DownloadFile(url, 0, 0, [&](const std::string& p) { path = p; });
  ASSERT_TRUE(Drain());
  EXPECT_EQ(ReadFile(path), "bytes");
}

TEST_F(AssetDownloaderTest, RequestErrorsAndLongRunsOfFailures) {
  engine::Log::Capture log;
  // No current task: ignored.
  Downloader().OnReqErrorCallback("stray");
  EXPECT_EQ(Count(log, "request error without a task: stray"), 1);
  EXPECT_FALSE(Downloader().isDownloading());

  // With one, it is that task's failed attempt, and the queue moves on.
  int slowCalls = 0;
  std::string next;
  Downloader().DownloadContent(server.Url("/slow"), 0, 0, [&](const std::string&) { ++slowCalls; });
  Downloader().DownloadContent(server.Url("/text"), 0, 0, [&](const std::string& t) { next = t; });
  // Without a current task the next call would be ignored like the stray one above, and the test
  // would not exercise the abort.
  ASSERT_NE(Downloader().currentTask(), nullptr);
  Downloader().OnReqErrorCallback("aborted");
  ASSERT_TRUE(Drain());
  EXPECT_EQ(slowCalls, 0);
  EXPECT_EQ(next, "hello");

  // Hundreds of tasks that fail at once drain one by one, without growing the stack.
  constexpr int FAILING = 300;
  // Each address differs, since equal ones would join into a single task. With one retry each, 300
  // tasks make 600 failed attempts before the last request gets its turn.
  for (int i = 0; i < FAILING; ++i) {
    Downloader().DownloadContent("nope://" + std::to_string(i), 0, 1, [](const std::string&) {});
  }
  std::string last;
  Downloader().DownloadContent(server.Url("/text"), 0, 0, [&](const std::string& t) { last = t; });
  ASSERT_TRUE(Drain());
  EXPECT_EQ(last, "hello");
}

TEST(AdUtilsTest, ParsesNumbersAndJudgesPicturesByContent) {
  EXPECT_EQ(AdUtils::GetUrlParameter("https://quietdeck.example/a?id=A&x=1", "id"), "A");
  EXPECT_EQ(AdUtils::GetUrlParameter("https://quietdeck.example/a?id=A&x=1", "y"), "");
  // A value that itself holds an equals sign is not cut at the sign; the whole parameter counts as
  // absent.
  EXPECT_EQ(AdUtils::GetUrlParameter("https://quietdeck.example/a?id=A=B", "id"), "");
  EXPECT_DOUBLE_EQ(AdUtils::ParserDouble("2.5", 7), 2.5);
  EXPECT_DOUBLE_EQ(AdUtils::ParserDouble("-1e2", 7), -100);
  // The fallback 7 comes back unless the entire text is a finite number: leading blanks, trailing
  // letters, nan and inf are all refused.
  for (const char* bad : {"", " 1", "1x", "nan", "inf", "abc"}) {
    EXPECT_DOUBLE_EQ(AdUtils::ParserDouble(bad, 7), 7) << bad;
  }
  const auto dir = std::filesystem::temp_directory_path() / ("selfad_utils_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "selfad_not_a_picture") << "no picture here";
  EXPECT_FALSE(AdUtils::IsPictureFile((dir / "selfad_not_a_picture").string()));
  EXPECT_FALSE(AdUtils::IsPictureFile((dir / "selfad_missing_file").string()));
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // check reads them. The name has no extension, which leaves the content to decide.
  std::ofstream(dir / "selfad_picture", std::ios::binary) << selfad_test::PngBytes();
  EXPECT_TRUE(AdUtils::IsPictureFile((dir / "selfad_picture").string()));
  std::filesystem::remove_all(dir);
}

}  // namespace
