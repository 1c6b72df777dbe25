// The launch overlay: the progress bar's fixed timing and the hand-over to the home screen.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/flow/loading_scene.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

TEST_F(UiTest, LoadingOverlayFillsItsBarAndShowsHomeAfterTwoAndAHalfSeconds) {
  app::LoadingScene* loading = app::BuildLoadingScene(*roots.loadingCanvas);
  int homes = 0;
  loading->showHome = [&] { ++homes; };
  engine::Node& bar = *loading->imageProgress;
  const float startWidth = bar.sizeDelta().x;
  Run(1.0);
  EXPECT_GT(bar.sizeDelta().x, startWidth);
  EXPECT_LT(bar.sizeDelta().x, app::LoadingScene::PROGRESS_FULL_SIZE.x);
  Run(1.1);
  EXPECT_EQ(bar.sizeDelta(), app::LoadingScene::PROGRESS_FULL_SIZE);
  Run(0.35);
  EXPECT_EQ(homes, 0);
  EXPECT_TRUE(loading->node().activeSelf());
  Run(0.1);
  EXPECT_EQ(homes, 1);
  EXPECT_FALSE(loading->node().activeSelf());
  EXPECT_TRUE(log.Contains(app::LoadingScene::COMPLETE_LOG));
  Run(3.0);
  EXPECT_EQ(homes, 1);  // once per launch
}

// A service that throws while the home screen comes up (a damaged file read at sign-in) is
// logged; the overlay still goes and the loading ends.
TEST_F(UiTest, AnErrorWhileTheHomeScreenComesUpNeverKeepsTheLoadingScreen) {
  app::LoadingScene* loading = app::BuildLoadingScene(*roots.loadingCanvas);
  loading->showHome = [] { throw std::runtime_error("type must be an object, but is array"); };
  Run(3.0);
  EXPECT_FALSE(loading->node().activeSelf());
  EXPECT_TRUE(log.Contains("type must be an object"));
  EXPECT_TRUE(log.Contains(app::LoadingScene::COMPLETE_LOG));
}

}  // namespace
}  // namespace uitest
