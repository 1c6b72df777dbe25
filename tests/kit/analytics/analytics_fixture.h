#pragma once
// Analytics over both real back ends and their services, with an in-memory recorder at the
// service edge; a restart keeps the data folder and makes the manager and services fresh.
#include <memory>
#include <string>
#include <vector>

#include "kit/analytics/analytics_manager.h"
#include "kit/analytics/cloud_analytics.h"
#include "kit/analytics/ga_analytics.h"
#include "services/analytics/analytics_outputs.h"
#include "services/analytics/analytics_recorder.h"
#include "services/analytics/cloud_analytics_service.h"
#include "services/analytics/play_events_service.h"
#include "kit/util/util_fixture.h"

namespace kittest {

inline constexpr const char* GA = services::PlayEventsService::SERVICE;
inline constexpr const char* CLOUD = services::CloudAnalyticsService::SERVICE;

class AnalyticsTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Record();
  }

  void Record() {
    recorder = std::make_shared<services::AnalyticsRecorder>();
    services::AnalyticsOutputs::Instance().Add(recorder);
  }
  kit::AnalyticsManager& Manager() { return kit::AnalyticsManager::Instance(); }
  void InitBoth(bool cloudReady = true) {
    Manager().Init(std::vector<kit::AnalyticsManager::BackEnd>{std::make_shared<kit::GaAnalytics>(),
                                                               std::make_shared<kit::CloudAnalytics>(cloudReady)});
  }
  // A new run over the same data folder: the app pauses (as it does on leaving), then
  // everything but the stored settings is made again.
  void RestartApp() {
    scene_->Pause(true);
    Restart();
    Record();
  }
  // "kind:name" of one service, the start record left out
  std::vector<std::string> Sent(const char* service) const {
    std::vector<std::string> out;
    for (const std::string& n : recorder->Names(service))
      if (n != "start:") out.push_back(n);
    return out;
  }
  std::vector<services::AnalyticsRecord> Records(const char* service) const {
    std::vector<services::AnalyticsRecord> out;
    for (const auto& r : recorder->Records())
      if (r.service == service && r.kind != "start") out.push_back(r);
    return out;
  }

  std::shared_ptr<services::AnalyticsRecorder> recorder;
};

using Names = std::vector<std::string>;

}  // namespace kittest
