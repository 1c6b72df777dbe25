// Configuration lookups once the configuration is ready from the shipped defaults: an option
// group read through the provider and parsed, then its typed values; and a typed value from a
// group already parsed.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "kit/config/ad_config.h"
#include "kit/config/default_config.h"
#include "kit/util/pell_log.h"
#include "kit_bench.h"

namespace {

kit::AdConfig& ReadyConfig() {
  kit::AdConfig& config = kit::AdConfig::Instance();
  config.Init({std::make_shared<kit::DefaultConfig>()}, kit::RemoteMode::Local);
  return config;
}

void BM_OptionGroupLookup(benchmark::State& state) {
  kitbench::KitRun run;
  kit::AdConfig& config = ReadyConfig();
  for (auto _ : state) {
    const kit::AdConfig::Opts opts = config.GetOpts(kit::AdConfig::GROUP_FULL_OPTS_EXTRA);
    benchmark::DoNotOptimize(kit::AdConfig::GetOptAsInt(opts, "times", 0));
  }
  if (!config.ready()) state.SkipWithError("configuration not ready");
}
BENCHMARK(BM_OptionGroupLookup);

// The same with every level let through, as a developer's settings have it: each read then
// writes its debug line.
void BM_OptionGroupLookupDebugOn(benchmark::State& state) {
  kitbench::KitRun run;
  kit::PellLog::SetLogType(kit::PellLog::INITIAL_MASK);
  kit::AdConfig& config = ReadyConfig();
  for (auto _ : state) {
    const kit::AdConfig::Opts opts = config.GetOpts(kit::AdConfig::GROUP_FULL_OPTS_EXTRA);
    benchmark::DoNotOptimize(kit::AdConfig::GetOptAsInt(opts, "times", 0));
  }
}
BENCHMARK(BM_OptionGroupLookupDebugOn);

void BM_LargestGroupLookup(benchmark::State& state) {
  kitbench::KitRun run;
  kit::AdConfig& config = ReadyConfig();
  for (auto _ : state) {
    const kit::AdConfig::Opts opts = config.GetOpts(kit::AdConfig::GROUP_AD_OPTS);
    benchmark::DoNotOptimize(kit::AdConfig::GetOptAsSwitch(opts, "banner_on"));
  }
}
BENCHMARK(BM_LargestGroupLookup);

void BM_TypedValueOfAParsedGroup(benchmark::State& state) {
  kitbench::KitRun run;
  const kit::AdConfig::Opts opts = ReadyConfig().GetOpts(kit::AdConfig::GROUP_AD_OPTS);
  for (auto _ : state) benchmark::DoNotOptimize(kit::AdConfig::GetOptAsInt(opts, "retry_interval", 0));
}
BENCHMARK(BM_TypedValueOfAParsedGroup);

// What the debug line of each provider read costs when the mask lets it through and when it
// filters it (the shipped settings).
void BM_DebugLine(benchmark::State& state) {
  kitbench::KitRun run;
  kit::PellLog::SetLogType(kit::PellLog::INITIAL_MASK);
  for (auto _ : state) kit::PellLog::Debug("DefaultConfig StringValue key: ad_opts, value: banner_on=1");
}
BENCHMARK(BM_DebugLine);

void BM_FilteredDebugLine(benchmark::State& state) {
  kitbench::KitRun run;
  kit::PellLog::SetLogType(kit::PellLog::Enable_Info);
  for (auto _ : state) kit::PellLog::Debug("DefaultConfig StringValue key: ad_opts, value: banner_on=1");
}
BENCHMARK(BM_FilteredDebugLine);

}  // namespace

BENCHMARK_MAIN();
