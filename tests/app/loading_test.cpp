// The launch overlay: the progress bar's fixed timing and the hand-over to the home screen.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace uitest
