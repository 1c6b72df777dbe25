#pragma once
// A scene on the manual clock, a fresh downloader caching into a temporary folder, and the
// local HTTP server. Frames are stepped while real time passes, since the transfers are real.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <unistd.h>

#include "common/temp_folder.h"
#include "engine/log/log.h"
#include "engine/render/picture_check.h"
#include "engine/thread/main_thread.h"
#include "engine/scene/scene.h"
#include "kit/selfad/asset_downloader.h"
#include "services/http_test_server.h"

namespace selfad_test {

constexpr double FRAME = 1.0 / 60.0;

// The bytes of a small real PNG.
inline std::string PngBytes(int width = 4, int height = 6) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
  const auto file = std::filesystem::temp_directory_path() / ("selfad_png_" + std::to_string(::getpid()));
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::filesystem::remove(file);
  return bytes.str();
}

class DownloadFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::AssetDownloader::ResetInstance();
    Downloader().SetCacheFolder(cache.string());
  }
  void TearDown() override {
    kit::AssetDownloader::ResetInstance();
  }

  static kit::AssetDownloader& Downloader() { return kit::AssetDownloader::Instance(); }

  // Steps frames until `done` holds (or ten real seconds pass); answers `done`.
  bool Pump(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      const auto t0 = std::chrono::steady_clock::now();
      scene.Step(FRAME);
      longestStep = std::max(longestStep, std::chrono::steady_clock::now() - t0);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
  }
  // Steps until the downloader has nothing left to do.
  bool Drain() {
    return Pump([] { return Downloader().queuedCount() == 0 && !Downloader().isDownloading(); });
  }
  // Steps until the downloads, the picture checks and their answers are over, and stay over
  // for a few frames: a campaign file's assets are fetched one a fixed-rate step.
  bool DrainAll() {
    constexpr int QUIET_FRAMES = 4;
    int quiet = 0;
    return Pump([&] {
      const bool idle = Downloader().queuedCount() == 0 && !Downloader().isDownloading() &&
                        engine::PictureCheck::Instance().pending() == 0 && !engine::MainThread::HasPending();
      quiet = idle ? quiet + 1 : 0;
      return quiet >= QUIET_FRAMES;
    });
  }

  static int Count(const engine::Log::Capture& log, const std::string& part) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text.find(part) != std::string::npos;
    return n;
  }

  engine::Scene scene;
  std::chrono::steady_clock::duration longestStep{};  // of the frames Pump stepped
  testing_http::TestServer server;
  testcommon::QuietLog quiet_;
  testcommon::TempFolder temp_{"selfad_cache"};
  const std::filesystem::path cache = temp_ / "cache";  // made by the downloader
};

}  // namespace selfad_test
