// What a player sees of the test network, drawn headless: the banner strip at the bottom and
// the full-screen test ad over everything with its close button.
#include "engine/render_fixture.h"
#include "engine/thread/main_thread.h"
#include "services/mediation/mediation_network.h"

namespace services {
namespace {

class MediationViewTest : public rendertest::RenderFixture {
 protected:
  MediationViewTest() {
    // The task queue and the network are process-wide, so whatever an earlier test left in them is
    // dropped before the new script goes in.
    engine::MainThread::Clear();
    MediationNetwork::ResetInstance();
    canvasNode->SetName("AdCanvas");
    scene.MakeCurrent();
    // Zero load delays let both ads finish loading within the three frames stepped between a load
    // and its show.
    net().SetScript(MediationScript::FromText(R"({"banner": {"load_delay": 0}, "interstitial": {"load_delay": 0}})"));
    net().Initialize();
    Step(3);
  }
  ~MediationViewTest() override {
    MediationNetwork::ResetInstance();
    engine::MainThread::Clear();
  }
  static MediationNetwork& net() { return MediationNetwork::Instance(); }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) scene.Step(1.0 / 60.0);
  }
};

TEST_F(MediationViewTest, BannerStripAtTheBottomThenTheFullScreenAdCoversAll) {
  net().CreateBanner("b1", BannerPosition::BottomCenter);
  net().LoadInterstitial("i1");
  Step(3);
  net().ShowBanner("b1");
  Step(1);
  Draw();
  const rendertest::Rgba creative{41, 115, 199, 255};
  // Rows count up from the bottom edge: (5, 5) falls in the strip, while (5, H - 5), near the top,
  // must not.
  EXPECT_TRUE(rendertest::Near(At(5, 5), creative, 4)) << At(5, 5);
  EXPECT_FALSE(rendertest::Near(At(5, H - 5), creative, 4));

  net().ShowInterstitial("i1");
  Step(1);
  Draw();
  platform->SaveScreenshot(std::filesystem::path(SPIDER_BINARY_DIR) / "mediation_test_ad.png");
  const rendertest::Rgba cover{20, 23, 31, 255};
  EXPECT_TRUE(rendertest::Near(At(5, 5), cover, 4)) << "the banner is covered too: " << At(5, 5);
  const rendertest::Rgba close{217, 217, 224, 255};
  // The close button is sampled 30 pixels in from the right and top edges, where its light colour
  // stands out from the dark cover.
  EXPECT_TRUE(rendertest::Near(At(W - 30, H - 30), close, 4)) << At(W - 30, H - 30);
  net().CloseFullscreen();
  Step(1);
  Draw();
  // Nothing hid the banner, so closing the ad brings its colour back without a second ShowBanner.
  EXPECT_TRUE(rendertest::Near(At(5, 5), creative, 4));
}

}  // namespace
}  // namespace services
