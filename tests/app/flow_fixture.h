#pragma once
// The game scene tests' fixture: a fresh data folder, a fixed wall clock, a quiet captured log and
// the game started (see flow_harness.h).
#include <gtest/gtest.h>
#include <stdlib.h>

#include "app/flow_harness.h"

namespace flowtest {

// A fresh data folder, a fixed wall clock and a quiet, captured log; the game started.
class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "flow_XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    engine::Log::SetStderr(false);
    log_ = std::make_unique<engine::Log::Capture>();
    engine::WallClock::SetFixed(MAY_7_2024_NOON, 0);
    harness = std::make_unique<GameHarness>(root_);
    harness->Start();
  }
  void TearDown() override {
    harness.reset();
    engine::Prefs::ResetInstance();
    engine::Resources::ResetInstance();
    engine::WallClock::Reset();
    log_.reset();
    engine::Log::SetStderr(true);
    fs::remove_all(root_);
  }

  // What a new run would read from disk.
  engine::Prefs OnDisk() const {
    engine::Prefs p;
    p.Open(root_);
    return p;
  }
  bool Logged(std::string_view fragment) const { return log_->Contains(fragment); }

  std::unique_ptr<GameHarness> harness;

 private:
  fs::path root_;
  std::unique_ptr<engine::Log::Capture> log_;
};

}  // namespace flowtest
