// Saving while cards move, and each step's changes in one write: a quit at any frame keeps
// every move made, with the table the moves under way lead to.
#include <nlohmann/json.hpp>

#include "app/flow/auto_save.h"
#include "app/flow_fixture.h"
#include "app/screens/ui_home.h"
#include "core/bus/msg_type.h"
#include "core/save/game_save_helper.h"

namespace flowtest {
namespace {

using core::GameState;
using core::MsgType;

// What a restart must bring back.
struct Table {
  std::vector<std::vector<int>> stacks;
  std::vector<int> faces;
  int score = 0;
  int steps = 0;
  size_t records = 0;
  bool operator==(const Table&) const = default;
};

Table Now() {
  Table t;
  for (const core::Stack* s : core::ShareData::stacks) t.stacks.push_back(s->GetSaveData());
  for (const core::Card* c : core::ShareData::cards) t.faces.push_back(c->GetSaveState());
  t.score = core::ShareData::gameScore->GetScore();
  t.steps = core::ShareData::gameScore->GetStep();
  t.records = core::ShareData::recordList->Count();
  return t;
}

// The table a kill leaves: what the stored file holds.
Table Stored(const engine::Prefs& p) {
  Table t;
  t.stacks = nlohmann::json::parse(p.GetString("GameData_Stacks", "[]")).get<std::vector<std::vector<int>>>();
  t.faces = nlohmann::json::parse(p.GetString("GameData_CardState", "[]")).get<std::vector<int>>();
  t.score = p.GetInt("GameData_Score");
  t.steps = p.GetInt("GameData_Step");
  t.records = nlohmann::json::parse(p.GetString("GameData_Records", "[]")).size();
  return t;
}

class FlowSaveTest : public GameSceneTest {
 protected:
  // Quits (pause, save, a new run from disk) `frames` frames after `start`, and gives the table
  // the new run restored.
  Table QuitAfter(const std::function<void()>& start, int frames) {
    start();
    for (int i = 0; i < frames; ++i) harness->Frame();
    harness->Start();
    EXPECT_EQ(harness->logic().GetGameState(), GameState::Playing);
    const Table restored = Now();
    PastLoading();  // the table takes input again
    return restored;
  }
  // The frames `start` keeps the board busy.
  int BusyFrames(const std::function<void()>& start) {
    start();
    int frames = 0;
    while (harness->Busy() && frames < 1000) {
      harness->Frame();
      ++frames;
    }
    return frames;
  }
};

TEST_F(FlowSaveTest, AQuitAtEveryFrameOfADealRestoresTheDealtTable) {
  PlayNewGame();
  harness->score().Init(999, 9, 9);
  harness->scene().Pause(true);  // on disk: a game unlike the one the replay deals
  harness->scene().Pause(false);
  const auto replay = [&] { Post(MsgType::UI_Menu_Replay); };
  const int frames = BusyFrames(replay);
  ASSERT_GT(frames, 30);
  ASSERT_TRUE(harness->WaitIdle());
  const Table dealt = Now();
  for (int k = 0; k <= frames; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(QuitAfter(replay, k), dealt);
  }
}

TEST_F(FlowSaveTest, AQuitAtEveryFrameOfACompletedSuitRestoresItHome) {
  PlayNewGame();
  const auto complete = [&] {
    harness->ArrangeNearWin(6);
    harness->score().Reset();
    harness->PlayWinningMove();  // the Ace completes a seventh suit
  };
  const int frames = BusyFrames(complete);
  ASSERT_TRUE(harness->WaitIdle());
  Table home = Now();
  // The arranged table was never dealt, so its history fits no deal and is not restored.
  home.records = 0;
  ASSERT_EQ(home.stacks[size_t(FIRST_FOUNDATION + 6)].size(), size_t(RANKS));
  ASSERT_TRUE(home.stacks[0].empty());
  for (int k = 0; k <= frames; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(QuitAfter(complete, k), home);
  }
}

TEST_F(FlowSaveTest, FourMovesAndAStockDealThenAQuitAtOnceKeepsThemAll) {
  PlayNewGame();
  int moved = 0;
  // Any four moves the tap finds, each tapped while the one before still flies.
  for (int c = 0; c < TABLEAU && moved < 4; ++c) {
    core::Card* top = harness->StackAt(c).GetTopCard();
    const size_t before = core::ShareData::recordList->Count();
    harness->Tap(GameHarness::GrabPoint(*top));
    moved += core::ShareData::recordList->Count() > before;
  }
  harness->Tap(GameHarness::ToWindow(harness->StackAt(DEAL_STACK + 4).node().worldRect().center()));
  ASSERT_TRUE(harness->Busy());
  harness->Frame();
  // The table these moves lead to, played out without a quit, for comparison.
  const Table before = [&] {
    harness->WaitIdle();
    return Now();
  }();
  harness->Start();
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(before.records, size_t(moved + 1));
  EXPECT_GE(moved, 1);
}

TEST_F(FlowSaveTest, ANewGameOverARunningOneCountsTheLossAndEndsTheOldGameInOneWrite) {
  PlayNewGame();
  engine::Prefs& prefs = engine::Prefs::Instance();
  const int writes = prefs.SaveCount();
  Post(MsgType::UI_Menu_NewGame);
  EXPECT_EQ(prefs.SaveCount(), writes + 1);
  const engine::Prefs disk = OnDisk();  // what a kill now leaves
  EXPECT_NE(disk.GetInt(core::GameSaveHelper::KEY_STATE), int(GameState::Playing))
      << "the old game, counted as lost, must not come back as running";
  EXPECT_NE(disk.GetString("Player_Statistics").find("\"gamePlayed\":1"), std::string::npos);
}

TEST_F(FlowSaveTest, APauseAndAWinEachWriteOnce) {
  PlayNewGame();
  engine::Prefs& prefs = engine::Prefs::Instance();
  int writes = prefs.SaveCount();
  harness->scene().Pause(true);
  EXPECT_EQ(prefs.SaveCount(), writes + 1) << "the state and the game it names together";
  harness->scene().Pause(false);

  harness->ArrangeNearWin();
  harness->PlayWinningMove();
  writes = prefs.SaveCount();
  ASSERT_TRUE(harness->WaitIdle());
  ASSERT_TRUE(harness->logic().IsWin());
  EXPECT_EQ(prefs.SaveCount(), writes + 1) << "state, result and statistics together";
  const engine::Prefs disk = OnDisk();
  EXPECT_EQ(disk.GetInt(core::GameSaveHelper::KEY_STATE), int(GameState::Complete));
  EXPECT_NE(disk.GetString("Player_Statistics").find("\"gameWin\":1"), std::string::npos);
}

// On the desktop nothing promises a pause before the end (a kill, a crash, a power loss): each
// step is on disk once the board rests, one write a step, none while cards move or the clock
// alone runs.
TEST_F(FlowSaveTest, EachStepIsOnDiskOnceTheBoardRestsWithoutAPause) {
  PlayNewGame();
  harness->Run(app::AutoSave::INTERVAL);
  EXPECT_EQ(Stored(OnDisk()), Now()) << "the dealt game";
  engine::Prefs& prefs = engine::Prefs::Instance();
  const auto tapMove = [&] {
    for (int c = 0; c < TABLEAU; ++c) {
      const size_t before = core::ShareData::recordList->Count();
      harness->Tap(GameHarness::GrabPoint(*harness->StackAt(c).GetTopCard()));
      if (core::ShareData::recordList->Count() > before) return;
    }
    ADD_FAILURE() << "no column has a move";
  };
  const struct {
    const char* name;
    std::function<void()> act;
  } steps[] = {
      {"a move", tapMove},
      {"three quick moves share a write", [&] { tapMove(), tapMove(), tapMove(); }},
      {"an undo", [&] { Post(MsgType::UI_Menu_Undo); }},
      {"a stock deal", [&] {
         harness->Tap(GameHarness::ToWindow(harness->StackAt(DEAL_STACK + 4).node().worldRect().center()));
       }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    const Table before = Now();
    const int writes = prefs.SaveCount();
    step.act();
    while (harness->Busy()) {
      EXPECT_EQ(prefs.SaveCount(), writes) << "a write while cards move";
      harness->Frame();
    }
    ASSERT_NE(Now(), before);
    harness->Run(app::AutoSave::INTERVAL + FRAME);
    EXPECT_EQ(Stored(OnDisk()), Now());
    EXPECT_EQ(prefs.SaveCount(), writes + 1);
  }
  const int writes = prefs.SaveCount();
  harness->Run(5.0);
  EXPECT_EQ(prefs.SaveCount(), writes) << "the clock alone";
}

}  // namespace
}  // namespace flowtest
