/*
 * Runs the ad facade in a closed setting where tests decide the configuration, the adapters and
 * the time. A test usually calls Offer and Configure, then StartFacade, which lets the facade
 * build FakeAd objects through Factory. From there it raises events on a fake through the fakes
 * map and steps the scene, because the facade handles them on a later frame. Results are read from
 * the calls each fake recorded and from the broadcasts gathered in events and errors. The facade
 * and its services are process-wide singletons, so ResetAll runs before and after each test to
 * keep state from leaking.
 */
#pragma once
// The ad facade on the manual clock: a scripted configuration provider, fake adapters made by
// name, the kit's broadcasts recorded, and a fixed wall clock for pacing and resume times.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/screen/screen.h"
#include "engine/thread/main_thread.h"
#include "kit/ads/ad_base.h"
#include "kit/ads/ad_sdk.h"
#include "kit/config/ad_config.h"
#include "kit/config/remote_config_provider.h"
#include "kit/rate/rate_controller.h"
#include "kit/util/kit_messenger.h"
#include "services/mediation/mediation_network.h"

namespace ads_test {

using kit::AdBase;
using AdEvent = kit::AdBase::AdEvent;

class FakeProvider : public kit::RemoteConfigProvider {
 public:
  // The transparent comparator lets find and count take a string_view without building a string
  // first.
  std::map<std::string, std::string, std::less<>> values;
  kit::RemoteMode GetMode() const override { return kit::RemoteMode::Engine; }
  bool Ready() override { return true; }
  // A missing key gives an empty string, the same as a key stored empty. HasKey is what tells the
  // two apart.
  std::string GetValue(std::string_view key) override {
    auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
  }
  std::string StringValue(std::string_view key) override { return GetValue(key); }
  bool BoolValue(std::string_view key) override { return GetValue(key) == "true"; }
  bool HasKey(std::string_view key) override { return values.count(key) > 0; }
};

// An adapter whose loaded flags the test sets, recording what the facade asks of it.
class FakeAd : public AdBase {
 public:
  FakeAd(std::string name, bool mediation) : name_(std::move(name)), mediation_(mediation) {}
  std::string ToString() const override { return name_; }
  bool IsMediationClass() const override { return mediation_; }
  // Readiness comes from flags the test sets, separate from the base's own bannerLoaded. A load
  // call does not change them.
  bool IsBannerLoaded() override { return bannerReady; }
  bool IsInterstitalLoaded() override { return intiReady; }
  bool IsVideoLoaded() override { return videoReady; }
  bool IsRVInterstitalLoaded() override { return rvReady; }
  bool IsRectangleLoaded() override { return rectReady; }
  // Loads and shows just leave their name in calls. They raise no event, so a test must call Raise
  // to play the network's answer.
  void LoadBanner() override { calls.push_back("LoadBanner"); }
  void LoadInterstitial() override { calls.push_back("LoadInterstitial"); }
  void LoadVideo() override { calls.push_back("LoadVideo"); }
  void LoadRVInti() override { calls.push_back("LoadRVInti"); }
  void LoadRectangle() override { calls.push_back("LoadRectangle"); }
  void ShowBanner() override { calls.push_back("ShowBanner"); }
  void HideBanner() override { calls.push_back("HideBanner"); }
  void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }
  void ShowRewardedVideo() override { calls.push_back("ShowRewardedVideo"); }
  void ShowRewardedInterstitial() override { calls.push_back("ShowRewardedInterstitial"); }
  void SetMute() override { calls.push_back("SetMute"); }
  void OnPause(bool paused) override { calls.push_back(paused ? "OnPause:true" : "OnPause:false"); }
  void ChangeParent(engine::Node* p) override {
    // The base must run, since it is what updates the parent that tests read back.
    AdBase::ChangeParent(p);
    calls.push_back("ChangeParent");
  }
  void Raise(AdEvent e) { SendEvent(e); }
  // The Fail methods go through the base's own failure handling, so the retry counts and failed
  // events are the real ones.
  void FailBanner() { OnBannerLoadFailed("no fill"); }
  void FailInterstitial() { OnInterstitialLoadFailed("no fill"); }
  void FailVideo() { OnVideoLoadFailed("no fill"); }
  int Count(std::string_view call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

  bool bannerReady = false, intiReady = false, videoReady = false, rvReady = false, rectReady = false;
  std::vector<std::string> calls;

 private:
  std::string name_;
  bool mediation_;
};

class AdsFixture : public ::testing::Test {
 protected:
  static constexpr double FRAME = 1.0 / 60.0;
  static constexpr int64_t START_TIME = 1'800'000'000;

  AdsFixture() {
    engine::Log::SetStderr(false);
    engine::MainThread::Clear();
    // Has to come before the listeners below are added, because it discards the messenger they are
    // registered with. For the same reason, a test that calls ResetAll itself records no further
    // broadcasts in events or errors.
    ResetAll();
    scene.MakeCurrent();
    engine::WallClock::SetFixed(START_TIME, 0);
    // A fixed seed makes random choices repeat from run to run.
    engine::Random::Shared().Seed(7);
    canvas = scene.CreateNode("AdCanvas");
    listeners.push_back(kit::KitMessenger::Instance().AddListener(
        std::string(kit::MESSAGE_ADSDK_EVENT), [this](const std::any& p) {
          if (auto* e = engine::Dispatcher::PayloadAs<kit::AdSdkEventArgs>(p))
            events.push_back(e->ad->ToString() + ":" + std::string(AdBase::EventName(e->event)));
        }));
    listeners.push_back(kit::KitMessenger::Instance().AddListener(
        std::string(kit::MESSAGE_ADSDK_ERROR_EVENT), [this](const std::any& p) {
          if (auto* e = engine::Dispatcher::PayloadAs<kit::AdSdkError>(p)) errors.push_back(static_cast<int>(*e));
        }));
  }
  ~AdsFixture() override {
    // Runs in the destructor body, while the scene and canvas still exist, because members are
    // destroyed after it.
    ResetAll();
    engine::WallClock::Reset();
    engine::MainThread::Clear();
    engine::Log::SetStderr(true);
  }
  static void ResetAll() {
    // The facade goes first, while the network, configuration and messenger it works with are
    // still there.
    kit::AdSdk::ResetInstance();
    services::MediationNetwork::ResetInstance();
    kit::AdConfig::ResetInstance();
    kit::KitMessenger::ResetInstance();
    kit::RateController::ResetInstance();
    engine::Prefs::Instance().DeleteKey(kit::RateController::SAVE_KEY);  // no rating left from a test before
    engine::Screen::ResetInstance();
  }

  // The configuration's option groups (group name -> option string), made ready.
  void Configure(std::map<std::string, std::string, std::less<>> groups) {
    provider = std::make_shared<FakeProvider>();
    provider->values = std::move(groups);
    kit::AdConfig::Instance().Init({provider}, kit::RemoteMode::Engine);
    // Readiness may take some frames, so it is polled for at most ten.
    for (int i = 0; i < 10 && !kit::AdConfig::Instance().ready(); ++i) Frames(1);
    // A failed ASSERT leaves this function only. The calling test carries on with its next
    // statement.
    ASSERT_TRUE(kit::AdConfig::Instance().ready());
  }

  // A fake adapter the factory makes for `name`.
  void Offer(const std::string& name, bool mediation = false) { offered[name] = mediation; }
  kit::AdCreateAdItemCallback Factory() {
    // An unknown name yields null, which the facade has to cope with. The raw pointer is noted
    // before ownership passes on, so an entry in fakes is valid just as long as its adapter lives.
    return [this](const std::string& name) -> std::unique_ptr<AdBase> {
      auto it = offered.find(name);
      if (it == offered.end()) return nullptr;
      auto ad = std::make_unique<FakeAd>(name, it->second);
      fakes[name] = ad.get();
      return ad;
    };
  }
  kit::AdSdk& Sdk() { return kit::AdSdk::Instance(); }
  void StartFacade(bool autoShowBanner = true) {
    Sdk().Init(canvas, Factory(), autoShowBanner);
    // Gives the start two frames to get through its steps.
    Frames(2);
  }

  void Frames(int n, double dt = FRAME) {
    for (int i = 0; i < n; ++i) scene.Step(dt);
  }
  void Run(double seconds, double dt = 0.1) {
    // The small margin absorbs rounding. Adding 0.1 eight times gives slightly less than 0.8, so
    // Run(0.8) would otherwise take a ninth step. A time that is no multiple of dt is rounded up:
    // Run(0.25) takes three steps and covers 0.3 s.
    for (double t = 0; t < seconds - 1e-9; t += dt) scene.Step(dt);
  }

  engine::Scene scene;
  engine::Node* canvas = nullptr;
  std::shared_ptr<FakeProvider> provider;
  std::map<std::string, bool> offered;
  // Not owned. Indexing a name that was never made inserts a null pointer, so a misspelt name
  // crashes instead of failing an expectation.
  std::map<std::string, FakeAd*> fakes;
  std::vector<std::string> events;
  std::vector<int> errors;
  std::vector<engine::Dispatcher::ListenerId> listeners;
};

}  // namespace ads_test
