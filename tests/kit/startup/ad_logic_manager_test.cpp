/*
 * Runs the kit's start-up from the dependency check through analytics, configuration and consent
 * to ads and notifications, and judges it largely by the integration lines it logs. The fixture
 * prepares the canvas, the dialog templates and the event system; a test calls Start, or Init for
 * the older road, then steps enough frames for the timed stages to pass. Steps turns the captured
 * log into an ordered list that Has and Count search, so the exact text of those lines, trailing
 * blanks included, is part of what is tested. Other tests use the manager once started: the quit
 * dialogs and the back key, the upgrade prompt, the ad break view and the adapter factory.
 */
#include "kit/startup/ad_logic_manager.h"

#include <algorithm>

#include "engine/input/event_system.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "kit/ads/ad_sdk.h"
#include "kit/config/ad_config.h"
#include "kit/consent/consent_manager.h"
#include "kit/consent/ui_gdpr_confirm_dialog.h"
#include "kit/dialogs/dialog_look.h"
#include "kit/dialogs/pell_common_msg_dialog.h"
#include "kit/dialogs/pell_quit_window.h"
#include "kit/ads/ads_fixture.h"
#include "services/device/device_bridge.h"
#include "kit/notifications/notification_manager.h"
#include "kit/selfad/self_ad_quit_dialog.h"
#include "kit/selfad/selfad_templates.h"
#include "kit/util/pell_log.h"
#include "kit/util/util_fixture.h"
#include "services/consent/consent_information.h"
#include "services/notifications/local_notifications.h"
#include "services/platform/dependency_check.h"

namespace {

using kit::AdLogicManager;
using services::DependencyCheck;
using services::DependencyStatus;

class StartUpTest : public kittest::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // The settings have to be on disk before a start-up brings the notifications up.
    WriteFile(services::LocalNotifications::SETTINGS_FILE_NAME, R"({"desktop": false})");
    kit::RegisterDialogTemplates();
    kit::RegisterConsentTemplates();
    kit::RegisterSelfAdTemplates();
    events_ = std::make_unique<engine::EventSystem>(*scene_);
    canvas_ = scene_->CreateNode("AdCanvas");
    canvas_->AddComponent<engine::Canvas>();
  }
  void TearDown() override {
    // The order matters: singletons first, then the event system, which was built on the scene,
    // and last the base fixture that provides the scene.
    engine::Singletons::ResetAll();
    events_.reset();
    KitTest::TearDown();
  }
  // The defaults are the usual road; tests vary only whether notifications are skipped and the
  // last flag. Most stages run in later frames, so step the scene before looking at results.
  void Start(bool skipNtf = false, bool byRemote = true) {
    AdLogicManager::Instance().InitWithCmpCheck(canvas_, nullptr, skipNtf, true, byRemote);
  }
  // The integration lines, in order.
  std::vector<std::string> Steps() const {
    std::vector<std::string> out;
    for (const auto& line : log_.Lines()) {
      // Cuts a line down to its message: "2024-03-01 09:05:07 [Pell.Integration] Init..." becomes
      // "Init...", the + 1 skipping the blank after the tag. Lines without the tag are left out.
      const size_t at = line.text.find(kit::PellLog::integrationTag);
      if (at != std::string::npos) out.push_back(line.text.substr(at + kit::PellLog::integrationTag.size() + 1));
    }
    return out;
  }
  // Compares whole messages, not parts: "Init..." does not match "Init...CloudReady:True".
  bool Has(std::string_view step) const {
    const auto steps = Steps();
    return std::find(steps.begin(), steps.end(), step) != steps.end();
  }
  int Count(std::string_view step) const {
    const auto steps = Steps();
    return int(std::count(steps.begin(), steps.end(), step));
  }
  // The key is only queued, so a frame has to run before its effect can be seen.
  void Back() {
    events_->QueueBackKey();
    Frame();
  }

  engine::Log::Capture log_;
  std::unique_ptr<engine::EventSystem> events_;
  engine::Node* canvas_ = nullptr;
};

TEST_F(StartUpTest, ShippedDefaultsGoThroughTheWholeOrder) {
  Start();
  Frames(150, 0.1);  // a few seconds: configuration, consent, ads, notifications
  const std::vector<std::string> order = {"InitExceptAd...",
                                          "Init...CheckAndFixDependenciesAsync...",
                                          "Init...CloudReady:True",
                                          "Init...InitAnalytics...",
                                          "GaAnalytics",
                                          "CloudAnalytics",
                                          "Init...InitRemoteConfig...",
                                          "Init...OnAdConfigReady ",
                                          "Init...CheckConsentInformation Start",
                                          "Init...NotificationManager...",
                                          "Init...NotificationManager Ready"};
  // Keeps the first appearance of each listed step. Other lines and repeats are dropped, so the
  // steps A, X, B, A give A, B. The comparison fails if a step is missing or comes too early, but
  // not if new steps are logged in between.
  std::vector<std::string> seen;
  for (const std::string& s : Steps()) {
    if (std::find(order.begin(), order.end(), s) != order.end() && std::find(seen.begin(), seen.end(), s) == seen.end()) {
      seen.push_back(s);
    }
  }
  EXPECT_EQ(seen, order);
  EXPECT_TRUE(kit::AdSdk::Instance().initialised());
  EXPECT_TRUE(AdLogicManager::Instance().adsCreated());
  EXPECT_FALSE(kit::NotificationManager::Instance().ntfManager()->scheduled().empty());
}

// The second call comes before any frame has run, so the guard must already hold when the first
// call returns, not only once the start-up has finished.
TEST_F(StartUpTest, ASecondStartChangesNothing) {
  Start();
  Start();
  Frames(150, 0.1);
  EXPECT_EQ(Count("InitExceptAd..."), 1);
  EXPECT_EQ(Count("Init...OnAdConfigReady "), 1);
  EXPECT_EQ(Count("Init...NotificationManager..."), 1);
}

TEST_F(StartUpTest, AFailedDependencyCheckStillLeadsToAds) {
  // Has to be set before Start. The failure drops the cloud analytics step, while the rest of the
  // chain still runs on to the ads.
  DependencyCheck::SetScript(DependencyStatus::UnavailableMissing, 0);
  Start();
  Frames(150, 0.1);
  EXPECT_FALSE(AdLogicManager::Instance().CloudReady());
  EXPECT_TRUE(Has("Init...CloudReady:False"));
  EXPECT_FALSE(Has("CloudAnalytics"));
  EXPECT_TRUE(log_.Contains("unavailable_missing"));
  EXPECT_TRUE(AdLogicManager::Instance().adsCreated());
}

// Ads may be asked for as soon as the check starts: they start then, and once only.
TEST_F(StartUpTest, AdsStartAtTheConsentStartWhenAdsMayAlreadyBeRequested) {
  services::ConsentScript script;
  script.required = false;
  // The delay puts the result of the check well after its start, which opens the gap in which ads
  // are expected to begin.
  script.updateDelay = 1.0;
  services::ConsentInformation::Instance().SetScript(script);
  services::ConsentInformation::Instance().RequestConsentInfoUpdate({}, nullptr);  // an earlier answer
  // Gives the earlier request time to finish, so that ads may already be requested when Start is
  // called.
  Frames(100);
  Start(/*skipNtf=*/false, /*byRemote=*/false);
  Frames(150, 0.1);
  EXPECT_TRUE(Has("Init...CheckConsentInformation Start canReqAds:True"));
  EXPECT_TRUE(Has("Init...CheckConsentInformation result:1"));
  // Ads could be started both at the start of the check and at its result; a count of 1 shows that
  // the second chance is not taken.
  EXPECT_EQ(Count("Init...NotificationManager..."), 1);
  const auto steps = Steps();
  const auto ads = std::find(steps.begin(), steps.end(), "Init...NotificationManager...");
  const auto result = std::find(steps.begin(), steps.end(), "Init...CheckConsentInformation result:1");
  // Both lines are known to be present from the checks above, so this compares two positions and
  // not end().
  EXPECT_LT(ads, result);
}

// Skipping leaves ntfManager null after the whole start-up, while the ads are created as usual.
// InitNotification then makes up for it later.
TEST_F(StartUpTest, WithNotificationsSkippedTheyStartOnlyWhenAsked) {
  Start(/*skipNtf=*/true);
  Frames(150, 0.1);
  EXPECT_TRUE(AdLogicManager::Instance().adsCreated());
  EXPECT_EQ(kit::NotificationManager::Instance().ntfManager(), nullptr);
  AdLogicManager::Instance().InitNotification(nullptr);
  Frames(10);
  EXPECT_NE(kit::NotificationManager::Instance().ntfManager(), nullptr);
}

TEST_F(StartUpTest, TestDevicesKeepTheirLineEnds) {
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before Start can read it.
  std::ofstream(standin::fs::path(SPIDER_ASSETS_DIR) / AdLogicManager::TEST_DEVICES_FILE) << "alpha\r\nbeta\r\n";
  Start();
  Frames(5);
  // Left in the assets directory, the file would be there for the starts of later tests.
  standin::fs::remove(standin::fs::path(SPIDER_ASSETS_DIR) / AdLogicManager::TEST_DEVICES_FILE);
  // The text is split at "\n" only: each "\r" stays with its name, and the final line end yields
  // an empty last entry.
  EXPECT_EQ(AdLogicManager::Instance().GetAdTestDevices(), (std::vector<std::string>{"alpha\r", "beta\r", ""}));
}

TEST_F(StartUpTest, TheBackKeyClosesAnOpenKitDialogAndOpensTheQuitWindowOnlyWhenNoneIsOpen) {
  Start();
  Frames(150, 0.1);  // the built-in campaign is ready by then
  AdLogicManager& m = AdLogicManager::Instance();
  // Captured by reference, so the answer can be changed in mid-test without installing a new
  // callback.
  bool selfAds = false;
  kit::AdSdk::Instance().checkShowSelfAdCallback = [&] { return selfAds; };
  // The result tells whether there was a dialog to close; nothing has been opened yet.
  EXPECT_FALSE(m.CloseSelfAdDialog());
  m.ShowQuit();
  kit::PellQuitWindow* first = m.quitWindow();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(m.quitAdDialog(), nullptr);
  Frame();
  EXPECT_TRUE(first->IsShow());
  m.ShowQuit();  // a kit dialog is open: nothing more
  EXPECT_EQ(m.quitWindow(), first);
  EXPECT_TRUE(m.CloseSelfAdDialog());
  Frames(2);
  m.ShowQuit();
  // Looked up again rather than through first, which may no longer be valid after the close.
  ASSERT_NE(m.quitWindow(), nullptr);
  EXPECT_TRUE(m.quitWindow()->IsShow());

  // self ads allowed: the campaign's quit dialog asks instead
  EXPECT_TRUE(m.CloseSelfAdDialog());
  Frames(2);
  selfAds = true;
  m.ShowQuit();
  kit::SelfAdQuitDialog* ad = m.quitAdDialog();
  ASSERT_NE(ad, nullptr);
  EXPECT_NE(ad->campaign, nullptr);
  Frame();
  EXPECT_TRUE(ad->IsShow());
  // The earlier window may be gone or merely hidden; both are fine as long as it does not show
  // beside the campaign's dialog.
  EXPECT_TRUE(m.quitWindow() == nullptr || !m.quitWindow()->IsShow());
}

// The window holds the key while it is up: the game's handler beneath does not hear that press.
TEST_F(StartUpTest, APressWithTheQuitWindowUpClosesItAndReachesNothingBeneath) {
  Start();
  Frames(150, 0.1);
  AdLogicManager& m = AdLogicManager::Instance();
  m.ShowQuit();
  Frames(2);
  // Declared before the claim whose handler refers to it, so it is destroyed after the claim.
  bool handled = false;
  engine::BackKeyClaim game;
  game.Claim(engine::EventSystem::BackKeyLevel::Fallback, [&] { handled = true; });
  Back();
  EXPECT_FALSE(handled);
  EXPECT_FALSE(m.CloseSelfAdDialog()) << "nothing is open any more";
  Back();
  EXPECT_TRUE(handled) << "the next press is the game's";
}

TEST_F(StartUpTest, TheUpgradePromptShowsOnlyForItsModes) {
  std::vector<std::string> opened;
  services::DeviceBridge::Instance().SetLauncher([&](const std::vector<std::string>& argv) {
    opened.push_back(argv.back());
    return true;
  });
  auto provider = std::make_shared<ads_test::FakeProvider>();
  kit::AdConfig::Instance().Init({provider});
  Frames(5);
  // Pairs of mode and expected button count: modes 0 and 1 show no dialog, 2 shows two buttons and
  // 3 shows one.
  for (const auto& [mode, buttons] : std::vector<std::pair<int, size_t>>{{0, 0}, {1, 0}, {2, 2}, {3, 1}}) {
    SCOPED_TRACE(mode);
    provider->values["app_opts"] = "force_redirect=" + std::to_string(mode) + ";redirect_url=https%3A%2F%2Fexample.org%2Fnew";
    AdLogicManager::Instance().ShowUpgradeDialog(canvas_);
    Frame();
    auto dialogs = canvas_->GetComponentsInChildren<kit::PellCommonMsgDialog>();
    // Finding exactly one dialog in mode 3 also shows that the one from mode 2 went away after its
    // click.
    ASSERT_EQ(dialogs.size(), buttons ? 1u : 0u);
    if (!buttons) continue;
    EXPECT_EQ(dialogs[0]->Buttons().size(), buttons);
    dialogs[0]->OnBtnClick(dialogs[0]->BtnDatas().back());  // the confirming one
    Frames(2);
  }
  // One entry each from modes 2 and 3, the two that had a button to confirm.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/new", "https://example.org/new"}));
}

// The older road: no consent check and no wait for the configuration; ads one frame after the
// providers, notifications with them.
TEST_F(StartUpTest, TheOlderStartUpStartsAdsWithoutTheConsentCheck) {
  AdLogicManager::Instance().Init(canvas_, 5.0f);
  Frames(40);
  EXPECT_TRUE(Has("Init..."));
  EXPECT_FALSE(Has("Init...CheckConsentInformation Start"));
  EXPECT_TRUE(kit::AdSdk::Instance().initialised());
  // adsCreated stays false on this road even though the facade is initialised, so it cannot serve
  // as a general sign that ads are running.
  EXPECT_FALSE(AdLogicManager::Instance().adsCreated());
  EXPECT_NE(kit::NotificationManager::Instance().ntfManager(), nullptr);
}

TEST_F(StartUpTest, TheAdBreakViewIsTheGamesWhenItGivesOneElseTheKitsOwn) {
  Start();
  AdLogicManager& m = AdLogicManager::Instance();
  engine::Node* own = m.GetAdBreakItem();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->parent(), canvas_);
  engine::Node* mine = scene_->CreateNode("GameAdBreak");
  // The callback takes over from the next call on, even though the kit's own view already exists.
  m.adBreakItemCallback = [mine] { return mine; };
  EXPECT_EQ(m.GetAdBreakItem(), mine);
}

// CreateAdItem is static and needs no Start. A null result is how callers learn that a name is
// unknown.
TEST_F(StartUpTest, UnknownProvidersMakeNoAdapter) {
  EXPECT_NE(AdLogicManager::CreateAdItem("own"), nullptr);
  EXPECT_NE(AdLogicManager::CreateAdItem("maxm"), nullptr);
  EXPECT_EQ(AdLogicManager::CreateAdItem("other"), nullptr);
}

}  // namespace
