// A picture that fails to decode on the read-ahead worker: the frame goes on without it, and
// the worker's thread leaves nothing behind (the sanitizer run checks for leaks at exit).
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/log/log.h"
#include "render_fixture.h"

namespace {

class RenderDecodeFailTest : public rendertest::RenderFixture {};

TEST_F(RenderDecodeFailTest, APictureThatFailsToDecodeAheadIsSkippedAndTheWorkerEndsClean) {
  // A real picture's header with its pixels cut off: accepted as a picture, unreadable as pixels.
  rendertest::WriteSolidPng(assets.path(), "bad", 16, 16, rendertest::Rgba{1, 2, 3, 255});
  std::filesystem::resize_file(assets.path() / "bad.png", 40);
  const engine::SpritePtr bad = res.LoadSprite("bad");
  ASSERT_TRUE(bad);
  engine::Log::Capture log;
  engine::Resources::Instance().Prewarm(bad->texture);
  Draw();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (renderer->prewarming() > 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(renderer->prewarming(), 0u);
  Draw();  // the frame goes on without the picture
  renderer.reset();  // the worker ends here
}

}  // namespace
