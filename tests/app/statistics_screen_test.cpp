// The statistics screen on the game scene: rows per suit count, the figures' texts, a reset
// only after the confirmation.
#include <locale>

#include <nlohmann/json.hpp>

#include "app/records/player_manager.h"
#include "app/screen_fixture.h"
#include "app/screens/ui_statistics.h"

namespace flowtest {
namespace {

class StatisticsScreenTest : public ScreenTest {
 protected:
  // Collects the rows anew on each call, since a refresh may replace them; do not keep row
  // pointers across one. A child without the component gives a null entry, so indices still match
  // the children.
  std::vector<app::UIStatisticsItem*> Rows(app::UIStatistics& view) const {
    std::vector<app::UIStatisticsItem*> rows;
    for (const auto& child : view.gridTrans->children()) rows.push_back(child->GetComponent<app::UIStatisticsItem>());
    return rows;
  }
};

TEST_F(StatisticsScreenTest, FreshStatisticsShowThreeZeroRowsWhateverTheNumberOfShows) {
  auto* view = Open<app::UIStatistics>();
  ASSERT_NE(view, nullptr);
  harness->ui().Show<app::UIStatistics>();
  harness->ui().Show<app::UIStatistics>();  // same frame: the old rows are not gone yet
  auto rows = Rows(*view);
  ASSERT_EQ(rows.size(), 3u);
  const char* names[] = {"1", "2", "4"};
  const char* titles[] = {"Suits: 1", "Suits: 2", "Suits: 4"};
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_NE(rows[i], nullptr);
    EXPECT_EQ(rows[i]->node().name(), names[i]);
    EXPECT_EQ(TextOf(rows[i]->suitTitleText), titles[i]);
    EXPECT_EQ(TextOf(rows[i]->gameTimeText), "0");
    EXPECT_EQ(TextOf(rows[i]->winRateText), "0%");
    EXPECT_EQ(TextOf(rows[i]->bestTimeText), "00:00");
    EXPECT_EQ(TextOf(rows[i]->bestStepText), "0");
  }
  // Counted again a frame later, when rows waiting for removal have had time to go.
  harness->Frame();
  EXPECT_EQ(view->gridTrans->childCount(), 3u);
}

TEST_F(StatisticsScreenTest, RowsShowTheRecordAndResetWaitsForTheConfirmation) {
  app::DataStatistics& stats = app::PlayerManager::Instance().GetDataStatistics();
  // Two wins and a loss with two suits: the rate is 2 / 3 = 66.67%, the total 900 + 700 = 1600,
  // the best time 400 s = 06:40. The loss's zeros must not count as best steps or best time.
  stats.Update(2, true, 120, 900, 3725);
  stats.Update(2, true, 140, 700, 400);
  stats.Update(2, false, 0, 0, 0);
  auto* view = Open<app::UIStatistics>();
  app::UIStatisticsItem* two = Rows(*view)[1];
  EXPECT_EQ(TextOf(two->gameTimeText), "3");
  EXPECT_EQ(TextOf(two->winText), "2");
  EXPECT_EQ(TextOf(two->winRateText), "66.67%");
  EXPECT_EQ(TextOf(two->bestStepText), "120");
  EXPECT_EQ(TextOf(two->bestScoreText), "900");
  EXPECT_EQ(TextOf(two->totalScoreText), "1600");
  EXPECT_EQ(TextOf(two->bestTimeText), "06:40");

  // Declining must leave both the record and the rows as they were.
  Tap(view->resetButton);
  ASSERT_TRUE(Answer(app::UIMessageBox::TEMPLATE_YN, false));
  EXPECT_EQ(stats.GetWin(2), 2);
  EXPECT_EQ(TextOf(Rows(*view)[1]->winText), "2");

  Tap(view->resetButton);
  ASSERT_TRUE(Answer(app::UIMessageBox::TEMPLATE_YN, true));
  EXPECT_EQ(stats.GetWin(2), 0);
  ASSERT_EQ(Rows(*view).size(), 3u);
  EXPECT_EQ(TextOf(Rows(*view)[1]->winText), "0");
  EXPECT_EQ(TextOf(Rows(*view)[1]->winRateText), "0%");
  // Reads the file itself, so the reset must have been flushed and not only shown.
  EXPECT_EQ(nlohmann::json::parse(OnDisk().GetString("Player_Statistics"))["2"]["gameWin"], 0);
}

TEST_F(StatisticsScreenTest, WinRateUsesAPointUnderACommaLocale) {
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The locale owns the new facet and deletes it, so nothing here has to.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
  app::SuitStatistics s;
  s.gamePlayed = 3;
  s.gameWin = 2;
  const std::string text = s.WinRateText();
  // Put back before the expectation, so the comma reaches neither the test's messages nor later
  // tests.
  std::locale::global(before);
  EXPECT_EQ(text, "66.67%");
}

}  // namespace
}  // namespace flowtest
