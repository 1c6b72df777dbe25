/*
 * Checks how statistics, today's games, the daily calendar and the player's counters are kept in
 * the stored preferences and read back. Tests either change the data through PlayerManager or
 * plant raw text under a preference key, then call Restart() so that the next Player() call loads
 * from the store. Results are compared both in memory and through OnDisk(). References taken from
 * Player() before a restart are not used after it, so a new test should fetch them again too.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/records/player_manager.h"
#include "app/settings/prefs_key.h"
#include "engine/core/wall_clock.h"
#include "kit/util/pell_player_prefs.h"
#include "settings_fixture.h"

namespace {

using app::DataDaily;
using app::DataScore;
using app::PlayerManager;
using app::PrefsKey;
using app::SuitStatistics;
using kit::PellPlayerPrefs;

class RecordsTest : public apptest::AppStoreTest {
 protected:
  // Asks for the instance at each call instead of keeping it, so it stays right across Restart().
  PlayerManager& Player() { return PlayerManager::Instance(); }
  // The statistics have entries for 1, 2 and 4 suits; at() throws for any other count, so tests of
  // unknown counts go through DataStatistics instead.
  const SuitStatistics& Suit(int suits) { return Player().GetDataStatistics().GetSuitStatistics().at(suits); }
};

// --- statistics ---

TEST_F(RecordsTest, FreshStatisticsAreStoredInTheirJsonForm) {
  // The bare call matters: creating the manager is what writes the fresh statistics, and the rest
  // of the test looks at the disk alone.
  Player();
  const std::string fresh =
      R"({"difficulty":0,"gamePlayed":0,"gameWin":0,"winningStreak":0,"lastGameResult":false,)"
      R"("bestSteps":0,"bestScore":0,"bestTime":0,"totalScore":0})";
  // Swaps the 14 characters "difficulty":0 for the entry's own suit count, so entry(4) starts with
  // "difficulty":4. The texts are compared as strings, which makes the order of the members part
  // of the check.
  auto entry = [&](int suits) {
    std::string e = fresh;
    e.replace(e.find("\"difficulty\":0"), 14, "\"difficulty\":" + std::to_string(suits));
    return e;
  };
  EXPECT_EQ(OnDisk().GetString("Player_Statistics"),
            "{\"1\":" + entry(1) + ",\"2\":" + entry(2) + ",\"4\":" + entry(4) + "}");
}

TEST_F(RecordsTest, StreakCountsWinsThatFollowAWinAndIsNeverLowered) {
  auto& stats = Player().GetDataStatistics();
  // Win by win the streak goes 0, 1, stays 1 through the loss, stays 1 for the win after it, and
  // reaches 2 with the last win. The first win of a run adds nothing because the game before it
  // was not won.
  for (const bool win : {true, true, false, true, true}) stats.Update(2, win, win ? 100 : 0, win ? 600 : 0, win ? 300 : 0);
  const auto& s = Suit(2);
  EXPECT_EQ(s.gamePlayed, 5);
  EXPECT_EQ(s.gameWin, 4);
  EXPECT_EQ(s.winningStreak, 2);
  EXPECT_TRUE(s.lastGameResult);
  EXPECT_EQ(Suit(1).gamePlayed, 0);
  EXPECT_EQ(stats.GetTotalWin(), 4);
}

TEST_F(RecordsTest, BestValuesTreatZeroAsNoneYet) {
  auto& stats = Player().GetDataStatistics();
  stats.Update(1, true, 0, 500, 0);  // a first win with 0 steps and 0 s
  EXPECT_EQ(Suit(1).bestSteps, 0);
  stats.Update(1, true, 140, 450, 200);  // any steps replace the 0
  EXPECT_EQ(Suit(1).bestSteps, 140);
  EXPECT_EQ(Suit(1).bestTime, 200);
  stats.Update(1, false, 0, 0, 0);  // a loss changes no best value
  // More steps than the best 140 leave it alone, while the shorter time and the higher score
  // replace 200 and 500.
  stats.Update(1, true, 150, 700, 100);
  EXPECT_EQ(Suit(1).bestSteps, 140);
  EXPECT_EQ(Suit(1).bestTime, 100);
  EXPECT_EQ(Suit(1).bestScore, 700);
  // The sum of the wins' scores: 500 + 450 + 700.
  EXPECT_EQ(Suit(1).totalScore, 1650);
  EXPECT_EQ(Player().GetSuitStatisticsBestScore(1), 700);
  EXPECT_EQ(Player().GetSuitStatisticsWin(1), 3);
}

TEST_F(RecordsTest, WinRateTextHasTwoDecimals) {
  SuitStatistics s;
  // Without games there is nothing to divide by, and the text is a plain 0% without decimals.
  EXPECT_EQ(s.WinRateText(), "0%");
  s.gamePlayed = 3;
  s.gameWin = 2;
  EXPECT_EQ(s.WinRateText(), "66.67%");
  s.gameWin = 3;
  EXPECT_EQ(s.WinRateText(), "100.00%");
}

TEST_F(RecordsTest, DamagedStoredStatisticsStartFreshWithAWarning) {
  const std::string good = R"({"difficulty":1,"gamePlayed":3,"gameWin":2})";
  const std::vector<std::string> damaged = {
      "not json",
      "[1,2,4]",
      "{\"1\":" + good + ",\"2\":" + good + "}",                          // two entries
      "{\"1\":" + good + ",\"2\":" + good + ",\"3\":" + good + "}",      // 4 missing
      "{\"1\":" + good + ",\"2\":" + good + ",\"4\":{\"gameWin\":\"many\"}}",
      "{\"1\":" + good + ",\"2\":" + good + ",\"4\":7}",
  };
  for (const auto& text : damaged) {
    PellPlayerPrefs::SaveString(PrefsKey::Player_Statistics, text);
    Restart();
    // All three entries must be fresh, also 1 and 2 where their own text was readable: one bad or
    // missing entry discards the whole set.
    for (const int suits : {1, 2, 4}) {
      SuitStatistics fresh;
      fresh.difficulty = suits;
      EXPECT_EQ(Suit(suits), fresh) << text;
    }
    EXPECT_EQ(Player().GetDataStatistics().GetSuitStatistics().size(), 3u);
    EXPECT_NE(OnDisk().GetString("Player_Statistics"), text) << "replaced on disk";
  }
  // One warning for each damaged text, counted over all the restarts of the loop.
  EXPECT_EQ(CountLogged("stored statistics unreadable or incomplete"), damaged.size());

  // Missing members read as 0; the entry's suit count follows its key.
  PellPlayerPrefs::SaveString(PrefsKey::Player_Statistics, "{\"1\":" + good + ",\"2\":" + good + ",\"4\":" + good + "}");
  Restart();
  EXPECT_EQ(Suit(4).difficulty, 4);
  EXPECT_EQ(Suit(4).gameWin, 2);
  EXPECT_EQ(Suit(4).totalScore, 0);
}

TEST_F(RecordsTest, AnUnknownSuitCountIsNotCounted) {
  auto& stats = Player().GetDataStatistics();
  // Statistics exist for 1, 2 and 4 suits. A game with 3 is logged and dropped, and the getters
  // answer 0 for unknown counts instead of failing.
  stats.Update(3, true, 10, 10, 10);
  EXPECT_EQ(stats.GetTotalWin(), 0);
  EXPECT_EQ(stats.GetWin(3), 0);
  EXPECT_EQ(stats.GetBestScore(8), 0);
  EXPECT_TRUE(Logged("no statistics for 3 suits"));
}

// --- player counters and the whole round trip ---

TEST_F(RecordsTest, CountersFlagsAndRecordsSurviveARestart) {
  std::vector<std::string> events;
  Player().SetEventLogger([&](std::string_view e) { events.emplace_back(e); });
  // Each call is made twice on purpose: the play time counts both, while the first start and the
  // first win are reported once.
  Player().SavePlayTime();
  Player().SavePlayTime();
  Player().CheckFirstStart();
  Player().CheckFirstStart();
  Player().CheckFirstWin();
  Player().CheckFirstWin();
  EXPECT_EQ(events, (std::vector<std::string>{"First_Game_Start", "First_Game_Complete"}));
  Player().GetDataStatistics().Update(4, true, 90, 1200, 400);
  // Mind the order of the arguments: here it is score, time, steps, while the statistics above
  // take steps, score, time. Both lines describe the same game.
  Player().GetDataGameResult().Update(1200, 400, 90);
  Player().GetDataDaily().SetTodayScore(2024, 5, 7, 1200);

  Restart();
  // The list is emptied and the logger set again, so an event repeated after the restart would be
  // caught.
  events.clear();
  Player().SetEventLogger([&](std::string_view e) { events.emplace_back(e); });
  EXPECT_EQ(Player().PlayTime(), 2);
  EXPECT_TRUE(Player().FirstStart());
  EXPECT_TRUE(Player().FirstWin());
  Player().CheckFirstStart();
  Player().CheckFirstWin();
  EXPECT_TRUE(events.empty()) << "once ever";
  EXPECT_EQ(Suit(4).bestScore, 1200);
  EXPECT_EQ(Player().GetDataGameResult().GetTodayBestScore(), 1200);
  EXPECT_EQ(Player().GetDataDaily().GetScore(2024, 5, 7), 1200);
  EXPECT_EQ(Player().GetDataDaily().totalCrown(), 1);
  EXPECT_EQ(Player().GetDataDaily().showingYear, 0);
}

// --- today's games ---

TEST_F(RecordsTest, TodaysBestAndANewListAfterMidnight) {
  auto& today = Player().GetDataGameResult();
  // The day is written without leading zeros, and this same text is stored in each row as its day.
  EXPECT_EQ(app::DataGameResult::GetToday(), "2024-5-7");
  EXPECT_EQ(today.GetTodayBestScore(), 0);
  today.Update(500, 300, 120);
  today.Update(800, 250, 110);
  today.Update(800, 200, 100);
  EXPECT_EQ(today.GetTodayBestScore(), 800);
  const auto rows = today.GetTodayScores();
  ASSERT_EQ(rows.size(), 3u);
  // The 500 game was played first and scored lowest, and it stands last, here as well as in the
  // stored array below. DataScore is filled as score, steps, time, day, unlike the arguments of
  // Update().
  EXPECT_EQ(rows.back(), (DataScore{500, 120, 300, "2024-5-7"}));
  EXPECT_EQ(nlohmann::ordered_json::parse(PellPlayerPrefs::GetString(PrefsKey::Player_GameToday)).at(2).dump(),
            R"({"score":500,"step":120,"time":300,"day":"2024-5-7"})");

  engine::WallClock::SetFixed(apptest::MAY_7_2024_NOON + 12 * apptest::HOUR + 60, 0);  // 00:01 next day
  // The same object is asked without a restart, so the change of day has to be noticed when the
  // list is read.
  EXPECT_TRUE(today.GetTodayScores().empty());
  EXPECT_EQ(today.GetTodayBestScore(), 0);
  today.Update(300, 100, 90);
  // The first result of the new day replaces yesterday's three rows in the store instead of being
  // added to them.
  EXPECT_EQ(PellPlayerPrefs::GetString(PrefsKey::Player_GameToday),
            R"([{"score":300,"step":90,"time":100,"day":"2024-5-8"}])");
}

TEST_F(RecordsTest, DamagedTodayListKeepsItsReadableRows) {
  // Besides the good row there is one with a text as score, a bare number, and one without a day.
  // The last has the higher score, 900, so a best of 700 proves that it was left out.
  PellPlayerPrefs::SaveString(PrefsKey::Player_GameToday,
                              R"([{"score":700,"step":1,"time":2,"day":"2024-5-7"},{"score":"x"},3,)"
                              R"({"score":900,"step":1,"time":2}])");
  Restart();
  EXPECT_EQ(Player().GetDataGameResult().GetTodayScores().size(), 1u);
  EXPECT_EQ(Player().GetDataGameResult().GetTodayBestScore(), 700);
  EXPECT_TRUE(Logged("3 unreadable stored rows dropped"));

  PellPlayerPrefs::SaveString(PrefsKey::Player_GameToday, "{oops");
  Restart();
  EXPECT_TRUE(Player().GetDataGameResult().GetTodayScores().empty());
}

// --- daily calendar ---

TEST_F(RecordsTest, MonthsAreThirtyOneDaysStoredUnderTheirKey) {
  auto& daily = Player().GetDataDaily();
  EXPECT_EQ(DataDaily::MonthKey(2024, 5), "Player_Daily_Month_2024_5");
  EXPECT_FALSE(daily.Solved(2024, 2, 10));
  const auto feb = nlohmann::json::parse(OnDisk().GetString("Player_Daily_Month_2024_2"));
  // February gets 31 entries like the other months, so a day's place does not depend on the length
  // of the month.
  EXPECT_EQ(feb, nlohmann::json(std::vector<int>(31, 0))) << "created and flushed on first use";

  daily.SetTodayScore(2024, 2, 29, 650);
  daily.SetTodayScore(2024, 2, 1, 400);
  EXPECT_TRUE(daily.Solved(2024, 2, 29));
  EXPECT_EQ(daily.GetScore(2024, 2, 1), 400);
  EXPECT_EQ(daily.GetCompleteCount(2024, 2), 2);
  EXPECT_EQ(daily.GetCompleteCount(2024, 3), 0);
  EXPECT_EQ(daily.totalCrown(), 2);
}

TEST_F(RecordsTest, ADayEarnsOneCrownAndItsScoreAndTheCrownReachTheDiskTogether) {
  auto& daily = Player().GetDataDaily();
  daily.SetTodayScore(2024, 5, 7, 900);
  // What a kill right now would leave behind: both values, or neither.
  const auto disk = OnDisk();
  EXPECT_EQ(disk.GetInt("Player_Daily_TotoalCrown"), 1);
  // Day d is stored at index d - 1, so the 7th is entry 6.
  EXPECT_EQ(nlohmann::json::parse(disk.GetString("Player_Daily_Month_2024_5"))[6], 900);

  // A second result for a day that is already solved must not earn another crown.
  daily.SetTodayScore(2024, 5, 7, 950);
  EXPECT_EQ(daily.totalCrown(), 1);
  Restart();
  EXPECT_EQ(Player().GetDataDaily().totalCrown(), 1);
  EXPECT_TRUE(Player().GetDataDaily().Solved(2024, 5, 7));
}

TEST_F(RecordsTest, AWinScoredZeroStillSolvesTheDay) {
  auto& daily = Player().GetDataDaily();
  // An unsolved day is stored as 0, so a win worth 0 points has to be kept in a way that differs
  // from it. Otherwise the day would look open and the second call would earn another crown.
  daily.SetTodayScore(2024, 5, 3, 0);
  EXPECT_TRUE(daily.Solved(2024, 5, 3));
  EXPECT_EQ(daily.GetCompleteCount(2024, 5), 1);
  daily.SetTodayScore(2024, 5, 3, 0);
  EXPECT_EQ(daily.totalCrown(), 1);
}

TEST_F(RecordsTest, DamagedMonthsArePaddedOrClearedNeverTrusted) {
  struct Case {
    const char* stored;
    int day1, day31, count;
  };
  // The expected values are the scores of day 1 and day 31 and the number of solved days. For
  // [5,0,7] these are 5, then 0 from the padding, and 2 because the 0 in the middle is an unsolved
  // day.
  const std::vector<Case> cases = {
      {"[5,0,7]", 5, 0, 2},                 // short: padded with unsolved days
      {"junk", 0, 0, 0},                    // unreadable: all unsolved
      {"{\"a\":1}", 0, 0, 0},
      {"[-4,\"x\",3.5,null,9]", 0, 0, 1},   // entries that are no score read as unsolved
  };
  // Each case gets a month of its own, so no case reads what an earlier one stored.
  int month = 1;
  for (const auto& c : cases) {
    PellPlayerPrefs::SaveString(DataDaily::MonthKey(2023, month), c.stored);
    Restart();
    auto& daily = Player().GetDataDaily();
    EXPECT_EQ(daily.GetScore(2023, month, 1), c.day1) << c.stored;
    EXPECT_EQ(daily.GetScore(2023, month, 31), c.day31) << c.stored;
    EXPECT_EQ(daily.GetCompleteCount(2023, month), c.count) << c.stored;
    // Reading a damaged month also writes the repaired one back, with its full 31 entries.
    EXPECT_EQ(nlohmann::json::parse(OnDisk().GetString(DataDaily::MonthKey(2023, month))).size(), 31u) << c.stored;
    ++month;
  }
  PellPlayerPrefs::SaveString(DataDaily::MonthKey(2023, 12), nlohmann::json(std::vector<int>(40, 1)).dump());
  Restart();
  EXPECT_EQ(Player().GetDataDaily().GetCompleteCount(2023, 12), 31) << "extra entries dropped";
}

TEST_F(RecordsTest, DatesOutsideTheCalendarAreRefused) {
  auto& daily = Player().GetDataDaily();
  // Month 13, day 32 and day 0 are refused before anything is counted, so no crown is earned. The
  // reads below answer unsolved or 0 for such dates.
  daily.SetTodayScore(2024, 13, 1, 500);
  daily.SetTodayScore(2024, 5, 32, 500);
  daily.SetTodayScore(2024, 5, 0, 500);
  EXPECT_EQ(daily.totalCrown(), 0);
  EXPECT_FALSE(daily.Solved(2024, 0, 1));
  EXPECT_EQ(daily.GetScore(2024, 5, -1), 0);
  EXPECT_EQ(daily.GetCompleteCount(2024, 13), 0);
  EXPECT_TRUE(Logged("no calendar day 2024-13-1"));
}

// ---- stored numbers at their limits ------------------------------------------------------------

TEST_F(RecordsTest, CountersAtTheirLimitStayThereAndNumbersPastAnIntAreNotRead) {
  constexpr int MAX = std::numeric_limits<int>::max();
  PellPlayerPrefs::SaveInt(PrefsKey::Player_PlayTime, MAX);
  // The last game is stored as won, so the win below would raise the streak as well. Every counter
  // then stands at its limit and one more step would overflow the int.
  const std::string full = "{\"difficulty\":1,\"gamePlayed\":2147483647,\"gameWin\":2147483647,"
                           "\"winningStreak\":2147483647,\"lastGameResult\":true,\"bestSteps\":1,"
                           "\"bestScore\":1,\"bestTime\":1,\"totalScore\":2147483647}";
  PellPlayerPrefs::SaveString(PrefsKey::Player_Statistics, "{\"1\":" + full + ",\"2\":" + full + ",\"4\":" + full + "}");
  Restart();
  Player().SavePlayTime();
  Player().GetDataStatistics().Update(1, true, 10, 500, 60);
  EXPECT_EQ(Player().PlayTime(), MAX);
  EXPECT_EQ(Suit(1).gamePlayed, MAX);
  EXPECT_EQ(Suit(1).gameWin, MAX);
  EXPECT_EQ(Suit(1).winningStreak, MAX);
  EXPECT_EQ(Suit(1).totalScore, MAX);
  EXPECT_EQ(OnDisk().GetInt(PrefsKey::Player_PlayTime), MAX);

  // 2^32 + 3 is not 3
  const std::string wrapped = "{\"gamePlayed\":4294967299}";
  PellPlayerPrefs::SaveString(PrefsKey::Player_Statistics, "{\"1\":" + wrapped + ",\"2\":" + wrapped + ",\"4\":" + wrapped + "}");
  PellPlayerPrefs::SaveString(PrefsKey::Player_GameToday,
                              "[{\"score\":4294967299,\"step\":1,\"time\":1,\"day\":\"2024-5-7\"}]");
  Restart();
  EXPECT_EQ(Suit(1).gamePlayed, 0);
  EXPECT_TRUE(Player().GetDataGameResult().GetTodayScores().empty());
}

}  // namespace
