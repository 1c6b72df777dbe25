#pragma once
// The game scene tests' fixture: a fresh data folder, a fixed wall clock, a quiet captured log and
// the game started (see flow_harness.h).
#include <gtest/gtest.h>
#include <stdlib.h>

#include "app/flow_harness.h"
#include "engine/core/random.h"
#include "app/screens/ui_game_complete.h"
#include "app/screens/ui_home.h"
#include "common/temp_folder.h"

namespace flowtest {

// A fresh data folder, a fixed wall clock and a quiet, captured log; the game started.
class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_ = std::make_unique<engine::Log::Capture>();
    engine::WallClock::SetFixed(MAY_7_2024_NOON, 0);
    // The shared source as a fresh process has it, so a deal does not depend on the tests before.
    engine::Random::Shared().Seed(engine::Random::DEFAULT_SEED);
    harness = std::make_unique<GameHarness>(root_);
    harness->Start();
  }
  void TearDown() override {
    harness.reset();
    engine::Prefs::ResetInstance();
    engine::Resources::ResetInstance();
    engine::WallClock::Reset();
    log_.reset();
  }

  // What a new run would read from disk.
  engine::Prefs OnDisk() const {
    engine::Prefs p;
    p.Open(root_);
    return p;
  }
  bool Logged(std::string_view fragment) const { return log_->Contains(fragment); }
  const fs::path& dataDir() const { return root_; }

  void Post(std::string_view name) { harness->bus().PostMessage(name); }
  // Past the loading overlay, with the home screen put away.
  void PastLoading() {
    harness->Run(HOME_SHOWN_AFTER);
    harness->ui().Close<app::UIHome>();
  }
  // ... and a dealt game on the table.
  void PlayNewGame() {
    PastLoading();
    harness->NewGame();
    ASSERT_EQ(harness->logic().GetGameState(), core::GameState::Playing);
  }
  // Wins the deal under way; the game-complete dialog it shows, or null (a failure) if none is shown.
  app::UIGameComplete* WinToCompleteDialog() {
    harness->ArrangeNearWin();
    harness->PlayWinningMove();
    if (!harness->WaitIdle()) {
      ADD_FAILURE() << "the winning move did not come to rest";
      return nullptr;
    }
    auto* complete = harness->ui().GetUIView<app::UIGameComplete>();
    if (!complete || !complete->isShown) {
      ADD_FAILURE() << "no game-complete dialog after the win";
      return nullptr;
    }
    return complete;
  }

  std::unique_ptr<GameHarness> harness;

 private:
  testcommon::QuietLog quiet_;
  testcommon::TempFolder root_{"flow"};
  std::unique_ptr<engine::Log::Capture> log_;
};

}  // namespace flowtest
