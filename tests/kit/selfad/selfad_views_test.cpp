/*
 * Drives the self-promotion views (interstitial, quit dialog, gift icon) through the ad facade and
 * its "own" adapter, with configuration and pictures fetched from a local server. The fixture
 * brings the facade up and waits until both campaigns are listed; the tests then find views by
 * searching the canvas. A test shows a view through the adapter, the facade or directly, clicks by
 * invoking a button's onClick, steps a few frames and checks both the view and what was recorded:
 * log lines, opened links, facade events and analytics events. Campaigns are handed out in turn,
 * so the order of shows inside a test decides whether A or B is expected.
 */
#include <nlohmann/json.hpp>

#include "kit/ads/ads_fixture.h"
#include "engine/core/singletons.h"
#include "engine/runner/application.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "kit/analytics/analytics_abstract.h"
#include "kit/analytics/analytics_manager.h"
#include "kit/selfad/pell_ad_break.h"
#include "kit/selfad/self_ad.h"
#include "kit/selfad/self_ad_interstitial.h"
#include "kit/selfad/self_ad_quit_dialog.h"
#include "kit/selfad/self_ad_wrapper.h"
#include "kit/selfad/selfad_templates.h"
#include "kit/selfad/ui_gift_icon.h"
#include "kit/selfad/selfad_fixture.h"
#include "services/device/device_bridge.h"

namespace {

using kit::AdBannerPosition;
using kit::SelfAdInterstitial;
using kit::SelfAdQuitDialog;
using kit::SelfAdWrapper;
using kit::UIGiftIcon;
using nlohmann::json;

// Keeps each recommend event as "name:value", for example "AD_RECOMMEND_ICON:A", so one comparison
// checks both the placement and the campaign id.
class RecommendLog : public kit::AnalyticsAbstract {
 public:
  std::vector<std::string> events;
  void OnRecommendEvent(std::string_view name, std::string_view value) override {
    events.push_back(std::string(name) + ":" + std::string(value));
  }
};

// The facade started with the real "own" adapter over campaigns A and B (portrait pictures and
// icons, served by the local server); links opened and trips to the background are recorded.
class SelfAdViewsTest : public selfad_test::DownloadFixture {
 protected:
  void SetUp() override {
    // Cleared before anything else, so that the facade, the configuration and the campaign list do
    // not carry state over from an earlier test.
    engine::Singletons::ResetAll();
    DownloadFixture::SetUp();
    // This is a static that TheBoxLeavesRoomForTheBannerWhereItIs leaves at Custom. Setting it
    // here keeps the box offsets expected elsewhere independent of test order.
    kit::AdSdk::BANNER_POSITION = AdBannerPosition::Bottom;
    kit::RegisterSelfAdTemplates();
    canvas = scene.CreateNode("AdCanvas");
    const std::string png = selfad_test::PngBytes();
    auto app = [](const std::string& id, const std::string& url) {
      return json{{"id", id}, {"url", url}, {"portrait_pic", {id + ".png"}}};
    };
    // Both campaigns have a portrait picture only, which is what leaves nothing to show in
    // landscape. B's link is a file: URL so that a test can see that a click on it opens nothing.
    server.Serve("conf", json{{"icon", {"iA.png,1,A", "iB.png,1,B"}},
                              {"app", {app("A", "https://quietdeck.example/a"), app("B", "file:///etc/passwd")}}}
                             .dump());
    // The names are the tails of the URLs in own_opts below: icon_url ends in "icon/", so "iA.png"
    // is fetched as "icon/iA.png". All four share the same bytes, so tests can tell that a texture
    // arrived but not which one.
    for (const char* name : {"pic/A.png", "pic/B.png", "icon/iA.png", "icon/iB.png"}) server.Serve(name, png);

    provider = std::make_shared<ads_test::FakeProvider>();
    // The values must be in place before AdConfig starts with this provider. The three locations
    // are built from the running server's address, so they cannot be constants.
    provider->values = {{"ad_provider", "own=1"},
                        {"ad_opts", "full_on=1"},
                        {"full_opts", "own_f=1"},
                        {"recommend_ads", "exe=1;ids=A/B"},
                        {"own_opts", "conf=" + server.Url("/files/conf") + ";icon_url=" + server.Url("/files/icon/") +
                                         ";pic_url=" + server.Url("/files/pic/")}};
    kit::AdConfig::Instance().Init({provider}, kit::RemoteMode::Engine);
    // The facade is started further down only once the configuration is ready, so that the adapter
    // finds its locations.
    ASSERT_TRUE(Pump([] { return kit::AdConfig::Instance().ready(); }));
    recommends = std::make_shared<RecommendLog>();
    kit::AnalyticsManager::Instance().Init(std::vector<kit::AnalyticsManager::BackEnd>{recommends});
    // Stands in for the system's launcher: it keeps the last argument, which is the link, and
    // reports success without starting anything.
    services::DeviceBridge::Instance().SetLauncher([this](const std::vector<std::string>& argv) {
      opened.push_back(argv.back());
      return true;
    });
    engine::Application::SetMoveToBackHandler([this] { ++sentToBack; });
    // Events are kept by name so that Events() can count them. PayloadAs gives null for a payload
    // of another type, and such a message is passed over.
    kit::KitMessenger::Instance().AddListener(std::string(kit::MESSAGE_ADSDK_EVENT), [this](const std::any& p) {
      if (auto* e = engine::Dispatcher::PayloadAs<kit::AdSdkEventArgs>(p))
        events.push_back(std::string(kit::AdBase::EventName(e->event)));
    });

    // Only "own" gets an adapter, so a show that goes through the facade can end nowhere but in
    // SelfAdWrapper.
    kit::AdSdk::Instance().Init(
        canvas,
        [](const std::string& name) -> std::unique_ptr<kit::AdBase> {
          if (name == "own") return std::make_unique<SelfAdWrapper>();
          return nullptr;
        },
        false);
    ASSERT_TRUE(Pump([] { return kit::AdSdk::Instance().selfAdItem() != nullptr; }));
    // The cast needs no check because the factory above makes no other type.
    wrapper = static_cast<SelfAdWrapper*>(kit::AdSdk::Instance().selfAdItem());
    // Many tests begin with a show, which needs the campaign list. Without this wait they would
    // depend on how fast the server answers.
    ASSERT_TRUE(Pump([] { return kit::SelfAd::Instance().GetAllAds().size() == 2; }));
    ASSERT_TRUE(DrainAll());
  }
  void TearDown() override {
    // The handlers installed in SetUp capture this, so the application and the singletons are
    // reset while the fixture's members still exist, and the base fixture goes last.
    engine::Application::Reset();
    engine::Singletons::ResetAll();
    DownloadFixture::TearDown();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Step(selfad_test::FRAME);
  }
  // Frames until the picture routines have run.
  void Settle() { Frames(4); }
  // Returns null when no such view is under the canvas, which is how tests see that a dialog is
  // gone. A view that exists but is not showing is found too, so a test that cares must also check
  // IsShow.
  template <class T>
  T* Find() const {
    return canvas->GetComponentInChildren<T>(true);
  }
  int Events(const std::string& name) const { return int(std::count(events.begin(), events.end(), name)); }
  // Invokes the handler directly, without pointer input or hit testing. The button is held weakly,
  // so one that was destroyed fails the assertion instead of being dereferenced. The assertion
  // leaves only this helper; the calling test goes on.
  static void Click(const engine::Weak<engine::Button>& b) {
    ASSERT_TRUE(b);
    b->onClick.Invoke();
  }

  // A member rather than a local, so it already captures while SetUp runs and the adapter's Init
  // lines can be counted.
  engine::Log::Capture log;
  engine::Node* canvas = nullptr;
  std::shared_ptr<ads_test::FakeProvider> provider;
  std::shared_ptr<RecommendLog> recommends;
  // Not owned: the factory handed the adapter to the facade, so the pointer is good only until the
  // singletons are reset.
  SelfAdWrapper* wrapper = nullptr;
  std::vector<std::string> opened;
  std::vector<std::string> events;
  int sentToBack = 0;
};

// The log lines are matched with the full URLs, so the test fails if a location from own_opts is
// cut or changed on its way to the adapter.
TEST_F(SelfAdViewsTest, TheAdapterReadsItsLocationsAndAnswersLoadedForPortrait) {
  EXPECT_EQ(Count(log, "AdSdk selfad wrapper Init confUrl: " + server.Url("/files/conf")), 1);
  EXPECT_EQ(Count(log, "AdSdk selfad wrapper Init picUrl: " + server.Url("/files/pic/")), 1);
  EXPECT_EQ(kit::SelfAd::Instance().mIconUrl(), server.Url("/files/icon/"));
  EXPECT_EQ(wrapper->ToString(), "own");
  EXPECT_FALSE(wrapper->IsBannerLoaded());
  EXPECT_EQ(wrapper->GetAdCanvas(), canvas);
  EXPECT_TRUE(wrapper->IsInterstitalLoaded());

  // Landscape: still loaded (the portrait answer), but no landscape campaign to show.
  engine::Screen::Instance().SetSize(1280, 720);
  EXPECT_TRUE(wrapper->IsInterstitalLoaded());
  wrapper->ShowInterstitial();
  Frames(2);
  EXPECT_EQ(Find<SelfAdInterstitial>(), nullptr);
  // Being loaded is no promise of a show, so the failure has to arrive as an event.
  EXPECT_EQ(Events("interstitial_show_failed"), 1);
}

// Closing destroys the view, so the second show logs a second creation. That it still moves on
// from A to B shows that the turn is kept outside the view.
TEST_F(SelfAdViewsTest, TheInterstitialShowsCampaignsInTurnAndReportsItsClose) {
  wrapper->ShowInterstitial();
  SelfAdInterstitial* view = Find<SelfAdInterstitial>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Count(log, "own uiInterstitial == null create one!"), 1);
  EXPECT_EQ(view->campaign->id, "A");
  EXPECT_EQ(view->tag, "Interstitial");
  EXPECT_TRUE(view->isPortrait);
  EXPECT_TRUE(view->IsShow());
  EXPECT_FALSE(view->uiAdImage->node().activeSelf());  // hidden until the picture is in
  Settle();
  EXPECT_TRUE(view->uiAdImage->node().activeSelf());
  EXPECT_NE(view->uiAdImage->texture(), nullptr);
  // The banner is at the bottom here, so the lower edge of the box is raised by the banner's
  // height.
  EXPECT_EQ(view->boxRectTrans->offsetMin().y, float(SelfAdWrapper::BANNER_HEIGHT));

  Click(view->uiCloseBtn);
  Frames(2);
  EXPECT_EQ(Find<SelfAdInterstitial>(), nullptr);  // float dialogs go when they close
  EXPECT_EQ(Events("interstitial_closed"), 1);

  wrapper->ShowInterstitial();
  view = Find<SelfAdInterstitial>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->campaign->id, "B");
  EXPECT_EQ(Count(log, "own uiInterstitial == null create one!"), 2);
}

// The return value says only that the show was accepted; how it ended comes through the callback.
// In landscape the call still returns true and the callback then gets false, so the results go
// from {true} to {true, false}.
TEST_F(SelfAdViewsTest, TheFacadeHearsHowItsShowThroughTheOwnAdapterEnded) {
  std::vector<bool> results;
  ASSERT_TRUE(kit::AdSdk::Instance().ShowInterstitial(nullptr, [&](bool ok) { results.push_back(ok); }));
  Settle();
  SelfAdInterstitial* view = Find<SelfAdInterstitial>();
  ASSERT_NE(view, nullptr);
  Click(view->uiCloseBtn);
  Frames(2);
  EXPECT_EQ(results, (std::vector<bool>{true}));

  engine::Screen::Instance().SetSize(1280, 720);  // loaded, but nothing to show in landscape
  ASSERT_TRUE(kit::AdSdk::Instance().ShowInterstitial(nullptr, [&](bool ok) { results.push_back(ok); }));
  Settle();
  EXPECT_EQ(Find<SelfAdInterstitial>(), nullptr);
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  EXPECT_TRUE(kit::AdSdk::Instance().showResumeAdState());
}

TEST_F(SelfAdViewsTest, AClickOnTheCampaignReportsItAndOpensOnlyWebLinks) {
  wrapper->ShowInterstitial();
  Settle();
  SelfAdInterstitial* a = Find<SelfAdInterstitial>();
  Click(a->uiAdImageBtn);
  Frames(2);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://quietdeck.example/a"}));
  EXPECT_EQ(recommends->events, (std::vector<std::string>{"AD_RECOMMEND_INTERSTITIAL:A"}));
  EXPECT_EQ(Count(log, "OnAdClick : https://quietdeck.example/a"), 1);
  // A click on the picture also closes the view, and that counts as an ordinary close for the
  // facade.
  EXPECT_EQ(Find<SelfAdInterstitial>(), nullptr);
  EXPECT_EQ(Events("interstitial_closed"), 1);

  wrapper->ShowInterstitial();  // B, whose link is a local file
  Settle();
  Click(Find<SelfAdInterstitial>()->uiAdImageBtn);
  // The count stays at the one link from A: B's file: link never reaches the launcher, yet the
  // click itself is still reported to analytics.
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(recommends->events.back(), "AD_RECOMMEND_INTERSTITIAL:B");
}

// Two ways to fail, both reported as interstitial_show_failed, hence the 2 at the end. With
// self-promotion off no view is created at all; with a null campaign the view is created but does
// not show.
TEST_F(SelfAdViewsTest, NothingIsShownWhenSelfPromotionIsOffOrThereIsNoCampaign) {
  kit::AdSdk::Instance().checkShowSelfAdCallback = [] { return false; };
  wrapper->ShowInterstitial();
  EXPECT_EQ(Count(log, "AdSdk.Instance.IsShowSelfAd() : False"), 1);
  EXPECT_EQ(Find<SelfAdInterstitial>(), nullptr);

  kit::AdSdk::Instance().checkShowSelfAdCallback = [] { return true; };
  wrapper->ShowInterstitial(nullptr, "x");
  EXPECT_EQ(Count(log, "adUnit == null!!!!"), 1);
  Frames(2);
  ASSERT_NE(Find<SelfAdInterstitial>(), nullptr);
  EXPECT_FALSE(Find<SelfAdInterstitial>()->IsShow());
  EXPECT_EQ(Events("interstitial_show_failed"), 2);
}

TEST_F(SelfAdViewsTest, TheBoxLeavesRoomForTheBannerWhereItIs) {
  const struct {
    AdBannerPosition position;
    float bottom, top;
  } cases[] = {
      {AdBannerPosition::Bottom, float(SelfAdWrapper::BANNER_HEIGHT), 0.f},
      {AdBannerPosition::Top, 0.f, -float(SelfAdWrapper::BANNER_HEIGHT)},
      {AdBannerPosition::Custom, 0.f, 0.f},
  };
  // The offsets are measured from the parent's edges: a positive bottom lifts the lower edge and a
  // negative top pulls the upper edge down. The position is set before each dialog is created, and
  // each dialog is closed before the next round.
  for (const auto& c : cases) {
    kit::AdSdk::BANNER_POSITION = c.position;
    auto* quit = kit::PellFloatDialog::Create<SelfAdQuitDialog>(canvas, SelfAdQuitDialog::TEMPLATE_NAME);
    ASSERT_NE(quit, nullptr);
    quit->ShowQuitDialog();
    Frames(1);
    EXPECT_EQ(quit->boxRectTrans->offsetMin(), engine::Vec2(0.f, c.bottom));
    EXPECT_EQ(quit->boxRectTrans->offsetMax(), engine::Vec2(0.f, c.top));
    quit->Close(true);
    Frames(1);
  }
}

TEST_F(SelfAdViewsTest, TheQuitDialogsMoreButtonOnlyClosesAndItsExitSendsTheAppBack) {
  // Opens a quit dialog with the next campaign and waits for its picture; uiChild stays hidden
  // until then. It uses EXPECT rather than ASSERT because a lambda that returns a value cannot
  // leave through ASSERT.
  auto open = [&] {
    auto* quit = kit::PellFloatDialog::Create<SelfAdQuitDialog>(canvas, SelfAdQuitDialog::TEMPLATE_NAME);
    quit->SetAd(kit::AdSdk::Instance().GetQuitSelfAdCampaign());
    quit->ShowQuitDialog();
    EXPECT_FALSE(quit->uiChild->activeSelf());
    Settle();
    EXPECT_TRUE(quit->uiChild->activeSelf());
    EXPECT_NE(quit->uiAdImage->texture(), nullptr);
    return quit;
  };
  Click(open()->uiMoreBtn);
  Frames(1);
  EXPECT_EQ(Find<SelfAdQuitDialog>(), nullptr);
  EXPECT_EQ(sentToBack, 0);

  Click(open()->uiExitBtn);
  Frames(1);
  EXPECT_EQ(Find<SelfAdQuitDialog>(), nullptr);
  EXPECT_EQ(sentToBack, 1);

  // The third call of open, after A and B, so the turn is back at A, whose web link does open.
  Click(open()->uiAdImg);  // A again: the quit campaigns take turns with the interstitials'
  EXPECT_EQ(recommends->events, (std::vector<std::string>{"AD_RECOMMEND_QUIT:A"}));
  EXPECT_EQ(opened.size(), 1u);

  // Without a campaign the dialog shows with its picture area hidden.
  auto* bare = kit::PellFloatDialog::Create<SelfAdQuitDialog>(canvas, SelfAdQuitDialog::TEMPLATE_NAME);
  bare->ShowQuitDialog();
  Settle();
  EXPECT_TRUE(bare->IsShow());
  EXPECT_FALSE(bare->uiChild->activeSelf());
}

TEST_F(SelfAdViewsTest, TheGiftIconShowsTheNextRecommendedCampaign) {
  // Sets oneTime before ShowAdIcon is called. A new icon must start with its gift hidden, whatever
  // the flag.
  auto make = [&](bool oneTime) {
    engine::Node* node = engine::Instantiate("Prefabs/UIGiftIcon", canvas);
    auto* icon = node->GetComponent<UIGiftIcon>();
    icon->oneTime = oneTime;
    EXPECT_FALSE(icon->uiGiftGo->activeSelf());
    return icon;
  };
  UIGiftIcon* icon = make(false);
  icon->ShowAdIcon();
  ASSERT_NE(icon->campaign, nullptr);
  EXPECT_EQ(icon->campaign->id, "A");
  EXPECT_TRUE(icon->uiGiftGo->activeSelf());
  Settle();
  EXPECT_NE(icon->uiGift->texture(), nullptr);

  // The click hands the icon's current campaign to the interstitial, then the icon takes the next
  // one. So the view shows A while the icon already holds B.
  Click(icon->uiGiftBtn);
  SelfAdInterstitial* shown = Find<SelfAdInterstitial>();  // through the facade and the own adapter
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->campaign->id, "A");
  EXPECT_EQ(shown->tag, "IconInterstitial");
  EXPECT_EQ(recommends->events, (std::vector<std::string>{"AD_RECOMMEND_ICON:A"}));
  EXPECT_EQ(icon->campaign->id, "B");  // replaced at once
  EXPECT_TRUE(icon->uiGiftGo->activeSelf());
  EXPECT_EQ(Count(log, "OnAdIconClickFalse"), 1);

  UIGiftIcon* once = make(true);
  once->ShowAdIcon();
  Click(once->uiGiftBtn);
  // A one-time icon hides after its click instead of moving on to another campaign.
  EXPECT_FALSE(once->uiGiftGo->activeSelf());

  kit::AdSdk::Instance().checkShowSelfAdCallback = [] { return false; };
  UIGiftIcon* off = make(false);
  off->ShowAdIcon();
  EXPECT_FALSE(off->uiGiftGo->activeSelf());
  off->OnAdIconClick();
  EXPECT_EQ(Count(log, "OnAdIconClickTrue"), 1);
}

// isPortrait is read straight after Create with no frame in between, so the layout has to be
// settled during creation. The screen size must therefore be set first; 1280 x 720 is wider than
// tall, and the picture must be too.
TEST_F(SelfAdViewsTest, TemplatesFollowTheScreensOrientation) {
  engine::Screen::Instance().SetSize(1280, 720);
  auto* window = kit::PellFloatDialog::Create<SelfAdInterstitial>(canvas, SelfAdWrapper::INTERSTITIAL_TEMPLATE);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->isPortrait);
  const engine::Vec2 size = window->uiAdImage->node().sizeDelta();
  EXPECT_GT(size.x, size.y);
  auto* quit = kit::PellFloatDialog::Create<SelfAdQuitDialog>(canvas, SelfAdQuitDialog::TEMPLATE_NAME);
  EXPECT_FALSE(quit->isPortrait);
  auto* adBreak = kit::PellFloatDialog::Create<kit::PellAdBreak>(canvas, kit::PellAdBreak::TEMPLATE_NAME);
  ASSERT_NE(adBreak, nullptr);
  EXPECT_FALSE(adBreak->IsShow());  // views start hidden
}

}  // namespace
