/*
 * Drives the analytics manager and compares the records that reach the two services behind its
 * back ends. One call on the manager fans out to both, and each back end shapes it in its own way:
 * a colon-joined design name for one, an event with named parameters for the other. Calls made
 * before Init are kept and sent during it, while custom dimensions are written to the preferences
 * at a pause and replayed by the next Init. Ad events and errors arrive through the messenger, so
 * those tests send messages instead of calling the manager.
 */
#include <gtest/gtest.h>

#include "kit/analytics/analytics_fixture.h"
#include "engine/log/log.h"
#include "kit/ads/ad_sdk_types.h"
#include "kit/analytics/event_define.h"
#include "kit/util/kit_messenger.h"
#include "kit/util/pell_player_prefs.h"

using kit::AnalyticsManager;
using kit::EventDefine;
using kittest::CLOUD;
using kittest::GA;
using kittest::Names;

namespace {

using Value = services::AnalyticsRecord::Value;
using Params = std::vector<std::pair<std::string, Value>>;

class AnalyticsManagerTest : public kittest::AnalyticsTest {};

TEST_F(AnalyticsManagerTest, NamesWithAColonReachOnlyTheGameAnalyticsBackEnd) {
  InitBoth();
  Manager().OnEvent("Level:Start");
  Manager().OnEvent("Plain");
  Manager().OnEvent("Score", 3.5f);
  EXPECT_EQ(Sent(GA), (Names{"design:Level:Start", "design:Plain", "design:Score"}));
  EXPECT_EQ(Sent(CLOUD), (Names{"event:Plain", "event:Score"}));
  // The cloud back end names the parameter after the event, while the other one uses the fixed
  // name "value".
  EXPECT_EQ(Records(CLOUD)[1].params, (Params{{"Score", 3.5}}));
  EXPECT_EQ(Records(GA)[2].params, (Params{{"value", 3.5}}));
}

TEST_F(AnalyticsManagerTest, ValueMapsGiveUpToFourNonEmptyValuesToTheDesignName) {
  InitBoth();
  AnalyticsManager::Values values;
  // The empty b is skipped and takes up none of the four places, so the design name gets x, y, z
  // and w, and f's v is dropped. The cloud event carries all six pairs, the empty one included.
  for (auto [k, v] : {std::pair{"a", "x"}, {"b", ""}, {"c", "y"}, {"d", "z"}, {"e", "w"}, {"f", "v"}}) values.Set(k, v);
  engine::Log::Capture log;
  Manager().OnEvent("name", values);
  EXPECT_EQ(Sent(GA), Names{"design:name:x:y:z:w"});
  EXPECT_EQ(Records(CLOUD).at(0).params,
            (Params{{"a", "x"}, {"b", ""}, {"c", "y"}, {"d", "z"}, {"e", "w"}, {"f", "v"}}));

  recorder->Clear();
  // An empty map sends nothing to either service's design or event stream that could be seen
  // below; only the log line tells of it.
  Manager().OnEvent("empty", AnalyticsManager::Values{});
  Manager().OnEvent("one", "value");
  EXPECT_EQ(Sent(GA), Names{"design:one:value"});
  EXPECT_TRUE(log.Contains("OnEvent values is empty, eventName: empty"));
}

TEST_F(AnalyticsManagerTest, AModeChoosesTheFirstBackEndOfThatMode) {
  InitBoth();
  Manager().OnEvent("cloud_only", AnalyticsManager::Mode::Cloud);
  // Naming a mode limits the event to one back end; without it both would get the event.
  Manager().OnEvent("ga_only", 1.f, AnalyticsManager::Mode::GA);
  EXPECT_EQ(Sent(GA), Names{"design:ga_only"});
  EXPECT_EQ(Sent(CLOUD), Names{"event:cloud_only"});
}

TEST_F(AnalyticsManagerTest, EventsBeforeInitAreKeptAndSentAtInitInOrder) {
  int inits = 0;
  kit::KitMessenger::Instance().AddListener(std::string(AnalyticsManager::MESSAGE_ANALYTICS_INIT), [&] {
    ++inits;
    // Listeners may rely on this order: when the broadcast arrives, the two events and the
    // dimension have already been sent.
    EXPECT_EQ(Sent(GA).size(), 3u);  // the kept events went out before the broadcast
  });
  Manager().OnEvent("first");
  Manager().OnEvent("second", "v");
  Manager().SetCustomDimension02("d2", false);
  EXPECT_TRUE(recorder->Records().empty());
  EXPECT_FALSE(Manager().isReady());
  InitBoth();
  EXPECT_TRUE(Manager().isReady());
  EXPECT_EQ(Sent(GA), (Names{"design:first", "design:second:v", "dimension:custom_dimension_02"}));
  EXPECT_EQ(Sent(CLOUD), (Names{"event:first", "event:second"}));
  // The second call adds no back ends and sends no second broadcast.
  InitBoth();  // once only
  EXPECT_EQ(inits, 1);
  EXPECT_EQ(Manager().analyticsList().size(), 2u);
}

TEST_F(AnalyticsManagerTest, CustomDimensionsKeepFirstUseOrderAndReplayAfterARestart) {
  InitBoth();
  Manager().SetCustomDimension01("A", true);
  Manager().SetCustomDimension01("B", true);
  // Setting A again sends it but does not move it in the stored list, which stays A, B. After a
  // restart the last value replayed is therefore B, although A was the last one set.
  Manager().SetCustomDimension01("A", true);
  // With false the dimension is sent but not remembered, so it will not be replayed.
  Manager().SetCustomDimension03("unsaved", false);
  EXPECT_EQ(*Manager().customDimensions().customDimension01, (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(Manager().customDimensions().customDimension03);
  EXPECT_FALSE(kit::PellPlayerPrefs::HasKey(AnalyticsManager::CustomDimensionKey));  // stored only at a pause

  // The restart pauses the app first, and that pause is what writes the list; without it nothing
  // would be replayed.
  RestartApp();
  InitBoth();
  std::vector<std::string> replayed;
  for (const auto& r : Records(GA))
    if (r.kind == "dimension") replayed.push_back(std::get<std::string>(r.params.at(0).second));
  EXPECT_EQ(replayed, (std::vector<std::string>{"A", "B"}));  // so the back end ends with B
  // Replaying stored values does not count as a change.
  EXPECT_FALSE(Manager().customDimensionsChanged());
}

TEST_F(AnalyticsManagerTest, ADimensionSavedBeforeInitJoinsTheStoredOnes) {
  kit::PellPlayerPrefs::SaveString(AnalyticsManager::CustomDimensionKey, R"({"customDimension01":["A"]})");
  // The stored list is not loaded until Init, so this early value must be added behind the stored
  // A and not replace it.
  Manager().SetCustomDimension01("B", true);
  InitBoth();
  EXPECT_EQ(*Manager().customDimensions().customDimension01, (std::vector<std::string>{"A", "B"}));
  std::vector<std::string> sent;
  for (const auto& r : Records(GA)) sent.push_back(std::get<std::string>(r.params.at(0).second));
  EXPECT_EQ(sent, (std::vector<std::string>{"A", "B"}));  // the replayed A, then the kept B
  scene_->Pause(true);
  EXPECT_EQ(kit::PellPlayerPrefs::GetString(AnalyticsManager::CustomDimensionKey), R"({"customDimension01":["A","B"]})");
}

TEST_F(AnalyticsManagerTest, ADamagedStoredDimensionRecordIsLoggedAndReadAsEmpty) {
  // Two kinds of damage: text that does not parse, and valid JSON whose field is a number where a
  // list is expected.
  for (const char* damaged : {"{not json", R"({"customDimension01": 7})"}) {
    kit::PellPlayerPrefs::SaveString(AnalyticsManager::CustomDimensionKey, damaged);
    // The record is read during Init, which works once per manager, so each damaged text needs a
    // new one.
    AnalyticsManager::ResetInstance();
    engine::Log::Capture log;
    InitBoth();
    EXPECT_TRUE(log.Contains("Pell_CustomDimension")) << damaged;
    EXPECT_FALSE(Manager().customDimensions().customDimension01) << damaged;
    Manager().SetCustomDimension01("fresh", true);
    // The pause writes a good record over the damaged one, so the fault does not come back at the
    // next start.
    scene_->Pause(true);
    EXPECT_EQ(kit::PellPlayerPrefs::GetString(AnalyticsManager::CustomDimensionKey),
              R"({"customDimension01":["fresh"]})");
  }
}

TEST_F(AnalyticsManagerTest, RecommendEventsLoseTheirPoints) {
  InitBoth();
  Manager().OnAdRecommendEvent(EventDefine::AD_RECOMMEND_ICON, "1.2.3");
  // An empty value still leaves its colon at the end of the design name, unlike the empty values
  // of a map, which are skipped.
  Manager().OnAdRecommendEvent(EventDefine::AD_RECOMMEND_QUIT, "");
  EXPECT_EQ(Sent(GA), (Names{"design:AD_RECOMMEND_ICON:123", "design:AD_RECOMMEND_QUIT:"}));
  EXPECT_EQ(Records(CLOUD).at(0).params, (Params{{"AD_RECOMMEND_ICON", "123"}}));
}

// The smallest adapter the ad events need: the text from ToString becomes the provider part of the
// event.
class NamedAdapter : public kit::AdBase {
 public:
  std::string ToString() const override { return "maxm"; }
};

TEST_F(AnalyticsManagerTest, AdFacadeEventsBecomeFormActionAndProvider) {
  InitBoth();
  NamedAdapter adapter;
  auto& messenger = kit::KitMessenger::Instance();
  engine::Log::Capture log;
  messenger.Send(kit::MESSAGE_ADSDK_EVENT, kit::AdSdkEventArgs{&adapter, kit::AdBase::AdEvent::banner_request});
  messenger.Send(kit::MESSAGE_ADSDK_EVENT, kit::AdSdkEventArgs{&adapter, kit::AdBase::AdEvent::rewardvideo_finished});
  // A closed interstitial has no analytics event; it is logged and reaches neither service.
  messenger.Send(kit::MESSAGE_ADSDK_EVENT, kit::AdSdkEventArgs{&adapter, kit::AdBase::AdEvent::interstitial_closed});
  EXPECT_EQ(Sent(GA), (Names{"design:ADBanner:Request:maxm", "design:ADRewardVideo:Finished:maxm"}));
  EXPECT_EQ(Records(CLOUD).at(0).name, "ADBanner");
  // The form becomes the cloud event's name and the action its parameter, with the provider as the
  // value.
  EXPECT_EQ(Records(CLOUD).at(0).params, (Params{{"Request", "maxm"}}));
  EXPECT_EQ(Sent(CLOUD).size(), 2u);
  EXPECT_TRUE(log.Contains("OnAdEvent : interstitial_closed"));
  EXPECT_TRUE(log.Contains("OnAdEvent adForm: ADBanner,adAction:Request,adType:maxm"));

  recorder->Clear();
  messenger.Send(kit::MESSAGE_ADSDK_ERROR_EVENT, kit::AdSdkError::fetch_remoteconfig_error);
  // This error sends no event, so the list below holds the fetch error alone.
  messenger.Send(kit::MESSAGE_ADSDK_ERROR_EVENT, kit::AdSdkError::rewardinti_show_nofill);
  EXPECT_EQ(Sent(GA), Names{"design:SdkError:Remoteconfig_Fetch"});
  EXPECT_TRUE(Sent(CLOUD).empty());  // the name holds a colon
  EXPECT_EQ(EventDefine::SdkErrorEventKey(kit::AdSdkError::interstitial_show_nofill), "SdkError:ShowInti_Nofill");
  EXPECT_EQ(EventDefine::SdkErrorEventKey(kit::AdSdkError::undefine), "");
}

TEST_F(AnalyticsManagerTest, LevelsAndPurchasesReachTheirServiceCalls) {
  InitBoth();
  Manager().StartLevel("L00001");
  Manager().FinishLevel("L00001", "hard", 700);
  // The price goes out in hundredths, rounded half to even, and is not multiplied by the amount of
  // 3. Both 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties and test the
  // rounding rule.
  Manager().BusinessEvent("", "USD", 3, 0.125f, "receipt");
  Manager().BusinessEvent("gems", "USD", 3, 0.375f, "receipt");
  const auto ga = Records(GA);
  ASSERT_EQ(ga.size(), 4u);
  EXPECT_EQ(ga[0].params, (Params{{"level01", "L00001"}}));
  EXPECT_EQ(ga[1].name, "complete");
  EXPECT_EQ(ga[1].params, (Params{{"level01", "L00001"}, {"level02", "hard"}}));  // the score is only logged
  EXPECT_EQ(std::get<int64_t>(ga[2].params.at(1).second), 12);  // 12.5 to even
  EXPECT_EQ(std::get<int64_t>(ga[3].params.at(1).second), 38);  // 37.5 to even
  EXPECT_EQ(std::get<std::string>(ga[3].params.at(4).second), "GooglePlay");
  const auto cloud = Records(CLOUD);
  ASSERT_EQ(cloud.size(), 2u);  // no level events there
  // An empty item id is left out of the cloud parameters, so currency comes first here; with
  // "gems" the itemId takes that place.
  EXPECT_EQ(cloud[0].params, (Params{{"currency", "USD"}, {"amount", int64_t(3)}, {"price", double(0.125f)}}));
  EXPECT_EQ(cloud[1].params.at(0), (std::pair<std::string, Value>{"itemId", "gems"}));
}

TEST_F(AnalyticsManagerTest, CloudBackEndStaysSilentWithoutCloudServices) {
  InitBoth(/*cloudReady=*/false);
  Manager().OnEvent("x");
  Manager().OnAdRecommendEvent("r", "1");
  // The missing cloud services silence only their own back end; the other still gets both events.
  EXPECT_EQ(Sent(GA).size(), 2u);
  EXPECT_TRUE(Sent(CLOUD).empty());
}

TEST_F(AnalyticsManagerTest, PlayTimeMilestonesGoOutOncePerRunInOrder) {
  double seconds = 2500;
  // The source captures seconds by reference, so assigning to it moves the running time for the
  // next call.
  Manager().SetRunningTimeSource([&] { return seconds; });
  Manager().LogGameTimeSpan();  // not ready yet: nothing, nothing kept
  InitBoth();
  // The 2500 seconds seen before Init were past several milestones, yet nothing was queued for
  // them.
  EXPECT_TRUE(Sent(GA).empty());
  // Just under the first limit of 20 * 60 = 1200 seconds.
  seconds = 1199.9;
  Manager().LogGameTimeSpan();
  EXPECT_TRUE(Sent(GA).empty());
  // Exactly 40 minutes: the limit is inclusive, and the 20 and 30 minute milestones passed since
  // the last call go out first. The second call finds all three sent and adds nothing.
  seconds = 2400;
  Manager().LogGameTimeSpan();
  Manager().LogGameTimeSpan();
  EXPECT_EQ(Sent(GA), (Names{"design:GameTimeMore20Min", "design:GameTimeMore30Min", "design:GameTimeMore40Min"}));
}

}  // namespace
