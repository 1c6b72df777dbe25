/*
 * Drives the cloud configuration service against a server file written into the test's temporary
 * folder. A fetch takes the values in, activation makes them readable and stores them, and a
 * restart reads them back. Callbacks come through the main thread queue, so the tests run the
 * pending tasks before they look at a result. The wall clock stands still unless a test advances
 * it, which makes the throttling times exact.
 */
#include "engine/thread/main_thread.h"
#include "services/remote_config/cloud_config_service.h"
#include "standin_fixture.h"

namespace {

namespace fs = std::filesystem;

using services::CloudConfigService;
using services::TaskStatus;

class CloudConfigServiceTest : public standin::StandInTest {
 protected:
  std::vector<TaskStatus> statuses;
  // Returns after the queue has run, so `statuses` already holds this fetch's outcome; a cache age
  // of 0 lets back-to-back fetches count as server fetches.
  void Fetch(double cache = 0) {
    CloudConfigService::Instance().FetchAsync(cache, [this](TaskStatus s) { statuses.push_back(s); });
    engine::MainThread::RunPending();
  }
};

TEST_F(CloudConfigServiceTest, TooManyServerFetchesInAnHourAreThrottled) {
  WriteFile(CloudConfigService::SERVER_FILE, R"({"throttle_limit": 2, "values": {"k": "v"}})");
  Fetch();
  Fetch();
  Fetch();
  EXPECT_EQ(statuses, (std::vector<TaskStatus>{TaskStatus::Completed, TaskStatus::Completed, TaskStatus::Faulted}));
  const auto& info = CloudConfigService::Instance().Info();
  EXPECT_EQ(info.lastFetchFailureReason, services::FetchFailureReason::Throttled);
  EXPECT_EQ(info.throttledEndTime, standin::NOON + CloudConfigService::THROTTLE_WINDOW_SECONDS);
  // Advancing by exactly one window reaches the end time itself, and a fetch at that instant is
  // already allowed.
  engine::WallClock::Advance(CloudConfigService::THROTTLE_WINDOW_SECONDS);
  Fetch();
  EXPECT_EQ(statuses.back(), TaskStatus::Completed);
}

TEST_F(CloudConfigServiceTest, ActivatedValuesPersistAndADamagedStoreStartsEmpty) {
  WriteFile(CloudConfigService::SERVER_FILE, R"({"values": {"k": "v", "n": 3}})");
  Fetch();
  EXPECT_EQ(CloudConfigService::Instance().GetValue("k").StringValue(), "");  // fetched, not active
  bool changed = false;
  CloudConfigService::Instance().ActivateAsync([&](bool c) { changed = c; });
  engine::MainThread::RunPending();
  EXPECT_TRUE(changed);
  EXPECT_EQ(CloudConfigService::Instance().GetValue("n").DoubleValue(), 3);

  Restart();
  EXPECT_EQ(CloudConfigService::Instance().GetValue("k").StringValue(), "v");
  EXPECT_EQ(CloudConfigService::Instance().Keys(), (std::vector<std::string>{"k", "n"}));

  // Only one activation was stored, so there is no previous copy to fall back on and the cut file
  // leaves nothing active.
  WriteFile(CloudConfigService::ACTIVE_FILE, "{\"active\": ");
  Restart();
  EXPECT_EQ(CloudConfigService::Instance().GetValue("k").StringValue(), "");
  EXPECT_FALSE(CloudConfigService::Instance().Keys());
  EXPECT_TRUE(fs::exists(dir_ / (std::string(CloudConfigService::ACTIVE_FILE) + ".damaged")));
}

TEST(CloudConfigValues, ConversionsRaiseOnTextsThatAreNotOfTheType) {
  EXPECT_TRUE(services::ConfigValue{"true"}.BooleanValue());
  EXPECT_FALSE(services::ConfigValue{"0"}.BooleanValue());
  EXPECT_THROW(services::ConfigValue{"maybe"}.BooleanValue(), services::ConfigValueError);
  EXPECT_DOUBLE_EQ(services::ConfigValue{"2.5"}.DoubleValue(), 2.5);
  // Empty text counts as 0, but a number followed by anything else throws.
  EXPECT_DOUBLE_EQ(services::ConfigValue{""}.DoubleValue(), 0);
  EXPECT_THROW(services::ConfigValue{"2.5x"}.DoubleValue(), services::ConfigValueError);
}

}  // namespace
