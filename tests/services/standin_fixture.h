#pragma once
// A run of the stand-ins over a fresh data folder: the stored settings opened there, the
// shipped defaults as resources, a scene on the manual clock and a fixed wall clock; every
// singleton starts afresh.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "common/temp_folder.h"
#include "engine/render/picture_check.h"
#include "engine/core/singletons.h"
#include "engine/core/wall_clock.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/res/resources.h"
#include "engine/scene/scene.h"
#include "engine/thread/main_thread.h"

namespace standin {

namespace fs = std::filesystem;

// 2026-03-10 12:00:00 UTC, a Tuesday; "local" time is UTC in these tests.
inline constexpr int64_t NOON = 1773144000;

class StandInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Singletons::ResetAll();
    engine::WallClock::SetFixed(NOON, 0);
    engine::MainThread::Clear();
    engine::Resources::Instance().SetRoot(SPIDER_ASSETS_DIR);
    OpenPrefs();
    scene_ = std::make_unique<engine::Scene>();
    scene_->MakeCurrent();
  }
  void TearDown() override {
    scene_.reset();
    engine::Singletons::ResetAll();
    engine::MainThread::Clear();
    engine::WallClock::Reset();
  }

  // A new run over the same folder: only what was stored there is left.
  void Restart() {
    scene_.reset();
    engine::Singletons::ResetAll();
    engine::MainThread::Clear();
    engine::Resources::Instance().SetRoot(SPIDER_ASSETS_DIR);
    OpenPrefs();
    scene_ = std::make_unique<engine::Scene>();
    scene_->MakeCurrent();
  }
  void OpenPrefs() {
    engine::Prefs::ResetInstance();
    engine::Prefs::Instance().Open(dir_);
  }

  // A real frame gives the picture worker its time; these frames run faster than that.
  void Frame(double dt = 1.0 / 60) {
    scene_->Step(dt);
    engine::PictureCheck::WaitIdleIfAny(std::chrono::seconds(5));
  }
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }

  void WriteFile(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  nlohmann::json ReadJson(const std::string& name) const {
    std::ifstream in(dir_ / name);
    std::stringstream s;
    s << in.rdbuf();
    return nlohmann::json::parse(s.str(), nullptr, false);
  }

  testcommon::QuietLog quiet_;
  testcommon::TempFolder dir_{"spider_standin"};
  std::unique_ptr<engine::Scene> scene_;
};

}  // namespace standin
