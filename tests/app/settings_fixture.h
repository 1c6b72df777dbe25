#pragma once
// A fresh game store for the app's settings, records and language tests: stored settings in a
// temporary data folder (so a test can "restart" and read what reached the disk), an assets root
// of its own, fresh singletons, a fixed wall clock and a captured log.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/audio/i18n_manager.h"
#include "app/records/player_manager.h"
#include "app/settings/setting_manager.h"
#include "common/temp_folder.h"
#include "engine/core/wall_clock.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/res/resources.h"

namespace apptest {

namespace fs = std::filesystem;

// 2024-05-07 12:00:00 in a UTC "local" time zone.
inline constexpr int64_t MAY_7_2024_NOON = 1715083200;
inline constexpr int64_t HOUR = 3600;

class AppStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(DataDir());
    fs::create_directories(AssetsDir());
    log_ = std::make_unique<engine::Log::Capture>();
    engine::WallClock::SetFixed(MAY_7_2024_NOON, 0);
    ResetResources();
    Restart();
  }

  void TearDown() override {
    ResetSingletons();
    engine::Prefs::ResetInstance();
    engine::Resources::ResetInstance();
    engine::WallClock::Reset();
    log_.reset();
  }

  // A new run: the store is read back from disk and every manager is created again.
  void Restart() {
    ResetSingletons();
    engine::Prefs::ResetInstance();
    engine::Prefs::Instance().Open(DataDir());
  }

  // The assets root is read again (after a test added pictures).
  void ResetResources() {
    engine::Resources::ResetInstance();
    engine::Resources::Instance().SetRoot(AssetsDir());
  }

  // What a new run would read from disk, without touching the live store.
  engine::Prefs OnDisk() const {
    engine::Prefs p;
    p.Open(DataDir());
    return p;
  }

  // A picture file the resources accept (a PNG header is all they read).
  void AddPicture(const std::string& path) {
    const fs::path file = AssetsDir() / (path + ".png");
    fs::create_directories(file.parent_path());
    static constexpr unsigned char HEADER[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                               'I',  'H', 'D', 'R', 0,    0,    0,    4,    0, 0, 0, 4,
                                               8,    6,   0,   0,   0};
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(HEADER), sizeof(HEADER));
  }

  void WriteAsset(const std::string& name, const std::string& text) {
    std::ofstream(AssetsDir() / name, std::ios::binary) << text;
  }

  fs::path DataDir() const { return root_ / "data"; }
  fs::path AssetsDir() const { return root_ / "assets"; }
  bool Logged(std::string_view fragment) const { return log_->Contains(fragment); }
  size_t CountLogged(std::string_view fragment) const {
    size_t n = 0;
    for (const auto& line : log_->Lines()) n += line.text.find(fragment) != std::string::npos;
    return n;
  }

 private:
  static void ResetSingletons() {
    app::PlayerManager::ResetInstance();
    app::I18NManager::ResetInstance();
    app::SettingManager::ResetInstance();
  }

  testcommon::QuietLog quiet_;
  testcommon::TempFolder root_{"appbase"};
  std::unique_ptr<engine::Log::Capture> log_;
};

}  // namespace apptest
