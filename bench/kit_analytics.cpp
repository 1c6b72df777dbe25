// One analytics event from the game (the rate event with its value) through the kit's fan-out
// to both back ends and their services, as the main thread pays for it: the files are written
// by the services' writer thread.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/glue/my_game_analytics.h"
#include "kit/analytics/analytics_manager.h"
#include "kit/analytics/cloud_analytics.h"
#include "kit/analytics/ga_analytics.h"
#include "kit_bench.h"
#include "services/analytics/cloud_analytics_service.h"

namespace {

void InitAnalytics() {
  kit::AnalyticsManager::Instance().Init(std::vector<kit::AnalyticsManager::BackEnd>{
      std::make_shared<kit::GaAnalytics>(), std::make_shared<kit::CloudAnalytics>(true)});
}

void BM_GameEventToBothBackEnds(benchmark::State& state) {
  kitbench::KitRun run;
  InitAnalytics();
  for (auto _ : state) app::MyGameAnalytics::LogEvent("RateUs", "5");
  services::FlushAnalyticsFiles();
}
BENCHMARK(BM_GameEventToBothBackEnds);

void BM_PlainEventToBothBackEnds(benchmark::State& state) {
  kitbench::KitRun run;
  InitAnalytics();
  for (auto _ : state) kit::AnalyticsManager::Instance().OnEvent("First_Game_Complete");
  services::FlushAnalyticsFiles();
}
BENCHMARK(BM_PlainEventToBothBackEnds);

}  // namespace

BENCHMARK_MAIN();
