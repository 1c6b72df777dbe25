/*
 * Checks how the retention tracker turns first start, completed games and login days into one-time
 * events, with both back ends running and their records read back. The tracker keeps its progress
 * in the stored preferences, so a new tracker object stands for a later run of the game. The first
 * start has to be logged before games or days count. Tests move the fixed wall clock or edit the
 * stored keys to reach a given state, then compare what each service received.
 */
#include <gtest/gtest.h>

#include "kit/analytics/analytics_fixture.h"
#include "kit/analytics/pell_game_analytics.h"
#include "kit/util/pell_player_prefs.h"

using kit::PellGameAnalytics;
using kit::PellPlayerPrefs;
using kittest::GA;
using kittest::Names;

namespace {

constexpr int64_t DAY = 86400;

class RetentionTest : public kittest::AnalyticsTest {
 protected:
  void SetUp() override {
    // The base set-up installs the recorder, so it has to run before the back ends start; with
    // them ready, events go straight out instead of being kept.
    AnalyticsTest::SetUp();
    InitBoth();
  }
  std::vector<std::string> Dimensions() const {
    std::vector<std::string> out;
    for (const auto& r : Records(GA))
      if (r.kind == "dimension") out.push_back(std::get<std::string>(r.params.at(0).second));
    return out;
  }
  // Reads the first parameter of the first cloud record with this name, which must hold a double.
  // -1 means the event was not sent and cannot be mistaken for a day number.
  double ValueOf(const std::string& event) const {
    for (const auto& r : Records(kittest::CLOUD))
      if (r.name == event) return std::get<double>(r.params.at(0).second);
    return -1;
  }
};

TEST_F(RetentionTest, GamesCompletedBeforeTheFirstStartAreNotCounted) {
  PellGameAnalytics tracker;
  EXPECT_EQ(tracker.LogEventGameComplete(), 0);
  EXPECT_TRUE(Sent(GA).empty());
  EXPECT_TRUE(tracker.LogFirstGameStart());
  EXPECT_FALSE(tracker.LogFirstGameStart());
  EXPECT_EQ(Sent(GA), Names{"design:First_Game_Start"});
  EXPECT_EQ(PellPlayerPrefs::GetString(PellGameAnalytics::FirstGameLoginKey), std::to_string(standin::NOON));
  EXPECT_TRUE(PellPlayerPrefs::GetBool(PellGameAnalytics::FirstGameStartKey));
}

TEST_F(RetentionTest, CompletedGameMilestonesGoOutOnceAndSetTheDimensionFromFive) {
  PellGameAnalytics tracker;
  tracker.LogFirstGameStart();
  for (int i = 0; i < 5; ++i) tracker.LogEventGameComplete();
  EXPECT_EQ(Sent(GA), (Names{"design:First_Game_Start", "design:First_Game_Complete", "design:Game_Complete_2",
                             "design:Game_Complete_3", "design:Game_Complete_5", "dimension:custom_dimension_01"}));
  EXPECT_EQ(Dimensions(), std::vector<std::string>{"Game_Complete_5"});
  EXPECT_EQ(PellPlayerPrefs::GetInt(PellGameAnalytics::LastGameCompleteKey), 5);

  // a later run reaching five again (the count was reset): the flag stops the event, not the dimension
  PellPlayerPrefs::SaveInt(PellGameAnalytics::LastGameCompleteKey, 4);
  recorder->Clear();
  PellGameAnalytics again;
  EXPECT_EQ(again.GetLastGameComplete(), 4);
  EXPECT_EQ(again.LogEventGameComplete(), 5);
  EXPECT_EQ(Sent(GA), Names{"dimension:custom_dimension_01"});
}

TEST_F(RetentionTest, DayLoginsCountCalendarDaysFromTheFirstStart) {
  {
    PellGameAnalytics first;  // no first start stored: today, zero days
    first.LogEventDayLogin();
    EXPECT_TRUE(Sent(GA).empty());
    first.LogFirstGameStart();
  }
  recorder->Clear();
  const struct {
    int64_t daysLater;
    const char* event;  // "" for nothing
    double value;
  } visits[] = {
      {6, "day7_login", 7}, {10, "", 0},  // day7 already sent
      {1, "day2_login", 2}, {13, "day14_login", 14}, {100, "day90_login", 101}, {-3, "", 0},
  };
  for (const auto& v : visits) {
    engine::WallClock::SetFixed(standin::NOON + v.daysLater * DAY, 0);
    recorder->Clear();
    // A fresh tracker for each visit has to take the first login date and the flags from storage.
    PellGameAnalytics tracker;
    tracker.LogEventDayLogin();
    if (*v.event) {
      EXPECT_EQ(Sent(GA), Names{std::string("design:") + v.event}) << v.daysLater;
      EXPECT_EQ(ValueOf(v.event), v.value) << v.daysLater;
    } else {
      EXPECT_TRUE(Sent(GA).empty()) << v.daysLater;
    }
  }
}

TEST_F(RetentionTest, AnUnreadableFirstLoginIsTodayAndTheEventIsNotSent) {
  PellPlayerPrefs::SaveString(PellGameAnalytics::FirstGameLoginKey, "soon");
  PellGameAnalytics tracker;
  // Text that is no number falls back to the test clock's current date, whose day is 10.
  EXPECT_EQ(tracker.firstLoginDate().day, 10);
  tracker.LogEventDayLogin();
  EXPECT_TRUE(Sent(GA).empty());
}

TEST(RetentionKeys, LevelKeysUseTheFixedFormats) {
  EXPECT_EQ(PellGameAnalytics::LevelIndexKey(42), "L00042");
  EXPECT_EQ(PellGameAnalytics::LevelIndexKey(123456), "L123456");
  EXPECT_EQ(PellGameAnalytics::LevelIndexKey(7, "Level_{0}"), "Level_7");
  // D3 pads the digits to three and does not count the sign, so -7 becomes -007.
  EXPECT_EQ(PellGameAnalytics::LevelIndexKey(-7, "{0:D3}"), "-007");
  const struct {
    int index;
    const char* main;
  } groups[] = {{1, "MainLevel_01"}, {500, "MainLevel_01"}, {501, "MainLevel_02"}, {999, "MainLevel_02"},
                {1000, "MainLevel_03"}, {5000, "MainLevel_11"}};
  for (const auto& g : groups) EXPECT_EQ(PellGameAnalytics::MainLevelGroupKey(g.index), g.main) << g.index;
  EXPECT_EQ(PellGameAnalytics::DailyLevelGroupKey(1000), "DailyLevel_03");
}

}  // namespace
