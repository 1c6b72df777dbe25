/*
 * Wraps the base fixture so that setup and teardown both call one reset function, which keeps
 * state left by one test from reaching the next. The reset is nested inside the base fixture's
 * work: it comes after the base SetUp and before the base TearDown.
 */
#pragma once
// A kit run over a fresh data folder (the stand-ins' fixture), with every kit and stand-in
// singleton that these tests touch made fresh before and after.
#include "engine/core/random.h"
#include "kit/analytics/analytics_manager.h"
#include "kit/config/ad_config.h"
#include "kit/util/kit_messenger.h"
#include "kit/util/package_installed_utils.h"
#include "kit/util/pell_log.h"
#include "kit/util/pell_sdk_settings.h"
#include "services/analytics/analytics_outputs.h"
#include "services/analytics/analytics_recorder.h"
#include "services/analytics/cloud_analytics_service.h"
#include "services/analytics/game_analytics_service.h"
#include "services/device/device_bridge.h"
#include "services/remote_config/cloud_config_service.h"
#include "services/remote_config/engine_remote_settings.h"
#include "services/standin_fixture.h"

namespace kittest {

namespace fs = std::filesystem;

inline void ResetKit() {
  kit::AdConfig::ResetInstance();
  kit::AnalyticsManager::ResetInstance();
  kit::KitMessenger::ResetInstance();
  kit::PackageInstalledUtils::Reset();
  kit::PellSdkSettings::ResetInstance();
  kit::PellLog::Reset();
  // File writing is stopped before the outputs and the services that feed them are dropped.
  services::StopAnalyticsFiles();
  services::AnalyticsOutputs::ResetInstance();
  services::GameAnalyticsService::ResetInstance();
  services::CloudAnalyticsService::ResetInstance();
  services::EngineRemoteSettings::ResetInstance();
  services::CloudConfigService::ResetInstance();
  services::DeviceBridge::ResetInstance();
  // Gives each test the same random sequence from its start, whatever earlier tests have drawn.
  engine::Random::Shared().Seed(1);
}

class KitTest : public standin::StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    ResetKit();
  }
  void TearDown() override {
    // Reverse order of SetUp: the kit's objects go while what the base fixture set up is still
    // there.
    ResetKit();
    StandInTest::TearDown();
  }
};

}  // namespace kittest
