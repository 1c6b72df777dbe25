// Pictures under a full-screen cover are read ahead on the picture cache's worker, so the frame
// the cover goes reads no file on the main thread, and shows the same pixels as without it.
#include <chrono>
#include <thread>

#include "render_fixture.h"

using engine::Color;
using engine::Node;
using rendertest::Rgba;

namespace {

const Rgba RED{255, 0, 0, 255};
const Rgba GREEN{0, 255, 0, 255};

class RenderPrewarmTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    rendertest::WriteSolidPng(assets.path(), "red", 64, 64, RED);
    rendertest::WriteSolidPng(assets.path(), "green", 32, 32, GREEN);
    red = res.LoadSprite("red");
    green = res.LoadSprite("green");
    ImageBox("Card", 10, 10, 50, 50)->SetSprite(red);
    Box("Raw", 100, 10, 50, 50)->AddComponent<engine::RawImage>()->SetTexture(green->texture);
    cover = scene.CreateNode("Cover");
    cover->AddComponent<engine::Canvas>()->sortingOrder = 10;
    ImageBox("Sheet", 0, 0, W, H, Color(0, 0, 1), cover);  // a plain colour: reads no file itself
  }
  bool WaitForWorker() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (renderer->prewarming() > 0) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  void ExpectTable() {
    EXPECT_EQ(At(30, 30), RED);
    EXPECT_EQ(At(125, 30), GREEN);
  }

  engine::SpritePtr red, green;
  Node* cover = nullptr;
};

TEST_F(RenderPrewarmTest, CoveredPicturesAreReadyWhenTheCoverGoes) {
  Draw();
  EXPECT_EQ(renderer->stats().covered, 2);
  EXPECT_EQ(renderer->stats().decodes, 0);
  ASSERT_TRUE(WaitForWorker());
  Draw();  // still covered: the finished pictures are handed over
  EXPECT_NE(red->texture->backend, nullptr) << "not read before it shows";
  EXPECT_NE(green->texture->backend, nullptr);

  cover->SetActive(false);
  Draw();
  EXPECT_EQ(renderer->stats().decodes, 0) << "the uncovering frame read a file";
  EXPECT_EQ(renderer->stats().pictureBuilds, 2);
  ExpectTable();
}

TEST_F(RenderPrewarmTest, UncoveringAtOnceOrDroppingTheRendererIsSafe) {
  // The cover goes while the read ahead is queued or in flight: each picture is read once,
  // here or there; a renderer destroyed mid-read waits for its worker.
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    renderer = std::make_unique<engine::Renderer>(platform->renderer());
    red->texture->backend.reset();
    green->texture->backend.reset();
    cover->SetActive(true);
    Draw();
    if (i % 2) continue;  // destroyed with its reads pending
    cover->SetActive(false);
    Draw();
    EXPECT_LE(renderer->stats().decodes, 2);
    ExpectTable();
    EXPECT_EQ(renderer->prewarming(), 0u);
  }
}

TEST_F(RenderPrewarmTest, APictureChangedWhileReadAheadShowsItsNewPixels) {
  Draw();
  ASSERT_TRUE(WaitForWorker());
  rendertest::WriteSolidPng(assets.path(), "red", 64, 64, GREEN);
  ++red->texture->version;  // downloaded again over the old file
  cover->SetActive(false);
  Draw();
  EXPECT_EQ(renderer->stats().decodes, 1);  // the old read is dropped
  EXPECT_EQ(At(30, 30), GREEN);
}

}  // namespace

namespace {

TEST_F(RenderPrewarmTest, PicturesAskedForAheadAreReadyWhenTheyFirstShow) {
  // Not in the scene at all yet (the card faces before the first deal): asked for by the game.
  rendertest::WriteSolidPng(assets.path(), "blue", 16, 16, Rgba{0, 0, 255, 255});
  const engine::SpritePtr blue = res.LoadSprite("blue");
  engine::Resources::Instance().Prewarm(blue->texture);
  engine::Resources::Instance().Prewarm(blue->texture);  // asked twice, read once
  Draw();
  ASSERT_TRUE(WaitForWorker());
  Draw();
  EXPECT_NE(blue->texture->backend, nullptr) << "not read ahead";
  EXPECT_TRUE(engine::Resources::Instance().TakePrewarms().empty());

  cover->SetActive(false);
  ImageBox("Late", 150, 100, 40, 40)->SetSprite(blue);
  Draw();
  EXPECT_EQ(renderer->stats().decodes, 0) << "the first frame showing it read a file";
  EXPECT_EQ(At(170, 120), (Rgba{0, 0, 255, 255}));
}

TEST_F(RenderPrewarmTest, TheFirstFramesPicturesAreReadWhileThereIsNoDeviceYet) {
  // The program's start: a renderer made before the window, its first screen asked for, then
  // the window's device, then the first frame over a backdrop whose file has no alpha.
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_NE(rgb, nullptr);
  SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 255, 255, 0));
  ASSERT_EQ(IMG_SavePNG(rgb, (assets.path() / "backdrop.png").c_str()), 0);
  SDL_FreeSurface(rgb);
  const engine::SpritePtr backdrop = res.LoadSprite("backdrop");
  ASSERT_TRUE(backdrop->texture->opaque);
  ImageBox("Backdrop", 0, 0, W, H, Color::White(), cover)->SetSprite(backdrop);

  renderer = std::make_unique<engine::Renderer>(nullptr);
  engine::Resources::Instance().Prewarm(backdrop->texture);
  renderer->TakePrewarms();
  ASSERT_TRUE(WaitForWorker());
  renderer->SetDevice(platform->renderer());
  Draw();
  EXPECT_EQ(renderer->stats().decodes, 0) << "the first frame read a file on the main thread";
  EXPECT_EQ(renderer->stats().covered, 3);  // the table and the plain sheet, under the backdrop
  EXPECT_EQ(At(30, 30), (Rgba{255, 255, 0, 255}));
}

}  // namespace
