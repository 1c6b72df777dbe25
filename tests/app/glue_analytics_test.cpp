// The game's analytics glue and ad helper through the kit's real analytics and both back ends,
// with the recorder at the service edge and the wall clock fixed.
#include <algorithm>

#include "app/glue/analytics_key.h"
#include "app/glue/game_ad_helper.h"
#include "app/glue/my_game_analytics.h"
#include "app/records/player_manager.h"
#include "app/settings/prefs_key.h"
#include "engine/core/wall_clock.h"
#include "kit/analytics/analytics_fixture.h"
#include "kit/util/pell_player_prefs.h"

namespace {

using app::AnalyticsKey;
using app::MyGameAnalytics;
using kit::PellPlayerPrefs;

// Typed as 64 bits, so products such as 30 * DAY add to Unix seconds without narrowing.
constexpr int64_t DAY = 24 * 3600;

class GlueAnalyticsTest : public kittest::AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    Launch();
  }
  // A start of the game as the flow director makes it: the bookkeeping first.
  void Launch() {
    // Both back ends are set up first, so they are there for whatever the game's own start-up
    // sends.
    InitBoth();
    MyGameAnalytics::Init();
  }
  void Relaunch(int64_t laterSeconds) {
    // Read before the restart, so the jump is measured from the earlier run's time. The new time
    // is fixed before Launch, which therefore sees the later day.
    const int64_t now = engine::WallClock::UnixSeconds();
    RestartApp();
    engine::WallClock::SetFixed(now + laterSeconds, 0);
    Launch();
  }
  // A new game from the menu and its win.
  void PlayAndWin() {
    // The play count is raised in the store first and the player manager dropped after it, so an
    // instance made before the write cannot answer with the old count.
    PellPlayerPrefs::SaveInt(app::PrefsKey::Player_PlayTime, PellPlayerPrefs::GetInt(app::PrefsKey::Player_PlayTime) + 1);
    app::PlayerManager::ResetInstance();
    MyGameAnalytics::LogLevelStart(0, 7, 1);
    MyGameAnalytics::LogLevelComplete(0, 7, 1, 120, 500, 300);
  }
  // The once-only retention events the play-events back end received, in order.
  std::vector<std::string> Retention() const {
    std::vector<std::string> out;
    // Level events go out with every game and would bury the retention events, so names holding
    // "Level_" are left out. Whatever else was sent stays in, which makes an unexpected event fail
    // the exact comparisons.
    for (const std::string& n : Sent(kittest::GA)) {
      if (n.find("Level_") == std::string::npos) out.push_back(n);
    }
    return out;
  }
};

TEST_F(GlueAnalyticsTest, LevelEventsCarryTheirParametersInOrder) {
  MyGameAnalytics::LogLevelComplete(1, 42, 2, 88, 640, 301);
  const auto records = Records(kittest::CLOUD);
  ASSERT_FALSE(records.empty());
  const auto& r = records.front();
  EXPECT_EQ(r.name, "Level_Complete");
  std::vector<std::string> keys;
  for (const auto& [k, v] : r.params) keys.push_back(k);
  // Compared as a list, so a changed order fails as much as a missing key.
  EXPECT_EQ(keys, (std::vector<std::string>{"Type", "Code", "Suit", "Steps", "Score", "Time"}));
}

TEST_F(GlueAnalyticsTest, AFirstPlayerGetsTheFirstStartAndTheMilestonesOfItsCompletedGames) {
  // Eleven games pass the milestones 1, 2, 3, 5 and 10. Games 4, 6 to 9 and 11 send nothing, yet
  // the stored count still reaches 11.
  for (int game = 1; game <= 11; ++game) PlayAndWin();
  EXPECT_EQ(Retention(), (std::vector<std::string>{"design:First_Game_Start", "design:First_Game_Complete:1",
                                                   "design:Game_Complete_2:2", "design:Game_Complete_3:3",
                                                   "design:Game_Complete_5:5", "design:Game_Complete_10:10"}));
  EXPECT_EQ(PellPlayerPrefs::GetInt(MyGameAnalytics::LastGameCompleteKey), 11);
}

TEST_F(GlueAnalyticsTest, APlayerFromBeforeTheAnalyticsNeverBecomesAFirstPlayer) {
  RestartApp();
  // Three games played before this launch mark an existing player, so the count has to be stored
  // before Launch looks at it.
  PellPlayerPrefs::SaveInt(app::PrefsKey::Player_PlayTime, 3);
  Launch();
  EXPECT_FALSE(MyGameAnalytics::isFirstPlayer());
  // The default is true, so this passes only if false was really stored; a missing key would fail
  // it.
  EXPECT_FALSE(PellPlayerPrefs::GetBool(AnalyticsKey::IsFirstPlayer, true));
  PlayAndWin();
  // Eight days would fall into the 7-day bucket for a first player; here even that login must stay
  // silent.
  Relaunch(8 * DAY);
  MyGameAnalytics::LogEventDayLogin();
  EXPECT_TRUE(Retention().empty());
}

TEST_F(GlueAnalyticsTest, DayLoginsFallIntoTheirBucketOnceEach) {
  PlayAndWin();
  auto logins = [this] {
    const auto sent = Retention();
    return std::count_if(sent.begin(), sent.end(), [](const std::string& n) { return n.find("_login") != n.npos; });
  };
  Relaunch(7 * DAY);
  MyGameAnalytics::LogEventDayLogin();
  // The value sent is the days passed plus one: 7 days after the first login is day 8. The list
  // holds only what was sent since the latest relaunch, so earlier events do not show.
  EXPECT_EQ(Retention(), std::vector<std::string>{"design:day7_login:8"});
  Relaunch(3 * DAY);
  MyGameAnalytics::LogEventDayLogin();  // day 10: the 7-day flag is set
  EXPECT_EQ(logins(), 0);
  Relaunch(30 * DAY);
  MyGameAnalytics::LogEventDayLogin();  // day 40 after a gap: that bucket only
  // 7 + 3 + 30 days have passed, so the value is 41. The 14-day bucket was skipped in the gap and
  // is not sent afterwards.
  EXPECT_EQ(Retention(), std::vector<std::string>{"design:day30_login:41"});

  // A bucket opens one day before its number, as the first day counts as day 1: 6 days passed is
  // day 7, 12 still belongs to day7_login, and 13 opens day14_login. Day 0 has no event, and the
  // last bucket has no end.
  for (const auto& [days, event] : std::vector<std::pair<int, std::string_view>>{
           {0, ""}, {1, "day2_login"}, {5, "day6_login"}, {6, "day7_login"}, {12, "day7_login"}, {13, "day14_login"},
           {40, "day30_login"}, {59, "day60_login"}, {89, "day90_login"}, {400, "day90_login"}}) {
    EXPECT_EQ(MyGameAnalytics::DayLoginEvent(days), event) << days;
  }
}

// Stored as 64-bit seconds and read leniently; what cannot be read counts as today.
TEST_F(GlueAnalyticsTest, TheFirstLoginTimeIsReadLeniently) {
  PlayAndWin();
  const int64_t first = engine::WallClock::UnixSeconds();
  EXPECT_EQ(PellPlayerPrefs::GetString(MyGameAnalytics::FirstGameLoginKey), std::to_string(first));
  struct Case {
    std::string stored;
    bool sends;
  };
  // Blanks around the number are accepted. "soon" counts as today, so no days have passed and no
  // login event is due.
  for (const Case& c : {Case{" " + std::to_string(first) + " ", true}, Case{"soon", false}}) {
    SCOPED_TRACE(c.stored);
    Relaunch(0);
    PellPlayerPrefs::SaveString(MyGameAnalytics::FirstGameLoginKey, c.stored);
    // The first case sets this once-only flag; left in place, it would keep the second case silent
    // whatever the stored text was read as.
    PellPlayerPrefs::DeleteKey(AnalyticsKey::Day3_login);
    engine::WallClock::SetFixed(first + 2 * DAY, 0);
    MyGameAnalytics::LogEventDayLogin();
    const auto sent = Retention();
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "design:day3_login:3") != sent.end(), c.sends);
  }
  // past 2038: a 32-bit value would wrap
  const int64_t late = int64_t(4102444800);  // 2100-01-01
  // Cut to a signed 32-bit value this would be -192522496, and the days passed would come out far
  // from 30.
  PellPlayerPrefs::SaveString(MyGameAnalytics::FirstGameLoginKey, std::to_string(late));
  engine::WallClock::SetFixed(late + 30 * DAY, 0);
  MyGameAnalytics::LogEventDayLogin();
  const auto sent = Retention();
  EXPECT_NE(std::find(sent.begin(), sent.end(), "design:day30_login:31"), sent.end());
}

TEST_F(GlueAnalyticsTest, AStockDealNeverShowsAnInterstitial) {
  // Tried with a zero and a running count: the call must leave both the stored count and the one
  // in memory as they were.
  for (int stored : {0, 5}) {
    PellPlayerPrefs::SaveInt(app::GameAdHelper::DealShowAdTimeKey, stored);
    app::GameAdHelper::Init(nullptr, nullptr);
    app::GameAdHelper::ShowInterstitialOnMainDeal();
    EXPECT_EQ(PellPlayerPrefs::GetInt(app::GameAdHelper::DealShowAdTimeKey), stored);
    EXPECT_EQ(app::GameAdHelper::showAdOnMainDealTime(), stored);
  }
  app::GameAdHelper::ResetShowAdOnMainDeal();
  // The loop leaves 5 stored, and the default of -1 tells a written 0 from a deleted key.
  EXPECT_EQ(PellPlayerPrefs::GetInt(app::GameAdHelper::DealShowAdTimeKey, -1), 0);
}

}  // namespace
