/*
 * Serves interstitials, rewarded videos and banners through the mediation network. DoInit starts
 * the network, and its completion registers the format callbacks and raises mediation_inited.
 * After that, the network's answers pass through OnMain to the main thread, where the handlers
 * update the fail counts, load times and reward flag before raising an AdEvent. Interstitials and
 * videos renew themselves: a close or a failed show leads to a new request, and a failed load is
 * retried up to a limit.
 */
#include "kit/ads/ad_max_m.h"

#include "engine/scene/scene.h"
#include "engine/thread/main_thread.h"
#include "kit/ads/ad_sdk.h"
#include "kit/analytics/analytics_manager.h"
#include "kit/config/ad_config.h"
#include "kit/util/kit_messenger.h"
#include "services/mediation/mediation_network.h"

namespace kit {
namespace {

using services::AdError;
using services::AdInfo;
using services::MediationNetwork;


std::string_view ConsentStateText(services::ConsentDialogState state) {
  switch (state) {
    case services::ConsentDialogState::Applies: return "Applies";
    case services::ConsentDialogState::DoesNotApply: return "DoesNotApply";
    default: return "Unknown";
  }
}

// Alpha is 0 too, so the area behind a banner is fully transparent.
constexpr engine::Color BANNER_BACKGROUND{0.f, 0.f, 0.f, 0.f};

}  // namespace

AdMaxM::AdMaxM() = default;

AdMaxM::~AdMaxM() = default;

double AdMaxM::GameTime() const {
  engine::Scene* scene = engine::Scene::Current();
  // Without a current scene there is no clock, and the time reads as 0.
  return scene ? scene->clock().time() : 0;
}

// Wraps a handler as a network callback that runs on the main thread: at once when it is called
// there, posted otherwise. The type_identity_t keeps the handler out of template deduction, so the
// caller names the argument types and a lambda or a member function pointer simply converts.
template <class... Args>
std::function<void(const Args&...)> AdMaxM::OnMain(
    std::type_identity_t<std::function<void(AdMaxM&, const Args&...)>> handler) {
  // Captured by value, so the test just before the handler does not have to read the adapter
  // itself, which may be gone when a posted call runs.
  engine::LifeWatch alive = alive_.Watch();
  return [this, alive, handler](const Args&... args) {
    // The arguments are copied into the closure, because the references given by the network need
    // not last until a posted call runs.
    auto run = [this, alive, handler, args...] {
      if (alive) handler(*this, args...);
    };
    if (engine::MainThread::IsMainThread()) {
      run();
    } else {
      engine::MainThread::Post(run);
    }
  };
}

// ---- start ---------------------------------------------------------------------------------

void AdMaxM::DoInit() {
  MediationNetwork& net = MediationNetwork::Instance();
  // Set before Initialize, so the completion cannot arrive before there is a callback for it. The
  // key and the view parent are handed over first for the same reason: initialisation may need
  // them.
  net.SetInitializedCallback(OnMain<services::SdkConfiguration>(&AdMaxM::OnSdkInitialized));
  Log("MediationNetwork Init start");
  net.SetSdkKey(appKey);
  net.SetViewParent(parent.Get());
  net.Initialize();
}

void AdMaxM::OnSdkInitialized(const services::SdkConfiguration& configuration) {
  Log("MediationNetwork Init complete");
  // Must come before mediation_inited is raised, so that loads started in answer to that event
  // already have their callbacks in place.
  RegisterCallbacks();
  SendEvent(AdEvent::mediation_inited);
  const bool showGdpr = AdConfig::Instance().BoolValue(GDPR_FLAG, false);
  Log("showGDPR:" + std::string(BoolText(showGdpr)) + " " +
      std::string(ConsentStateText(configuration.consentDialogState)));
  // Both the network's answer and the configuration flag are needed; the flag defaults to false,
  // and an unknown consent state opens no dialog.
  if (configuration.consentDialogState == services::ConsentDialogState::Applies && showGdpr) {
    MediationNetwork::Instance().ShowConsentDialog();
    AnalyticsManager::Instance().OnEvent(GDPR_EVENT, AnalyticsManager::Mode::Undefine);
  }
}

void AdMaxM::RegisterCallbacks() {
  RegisterInterstitialCallbacks();
  RegisterRewardedCallbacks();
  RegisterBannerCallbacks();
}

void AdMaxM::BroadcastRevenue(const std::string& unit, const AdInfo& info) {
  // An AdEvent carries no data of its own, so the unit and the ad info travel as a separate
  // message.
  KitMessenger::Instance().Send(Msg_AdAdMax_OnPaidEvent, AdMaxPaidEvent{unit, info});
}

// ---- interstitials ---------------------------------------------------------------------------

void AdMaxM::RegisterInterstitialCallbacks() {
  using S = std::string;
  services::FullscreenCallbacks c;
  c.onLoaded = OnMain<S, AdInfo>([](AdMaxM& a, const S&, const AdInfo&) {
    a.Log("Inti-Ready");
    // A successful load gives the next run of failures its full number of retries again.
    a.intiFailCount = 0;
    a.interstitialLoadTime = a.GameTime();
    a.SendEvent(AdEvent::interstitial_loaded);
  });
  c.onLoadFailed = OnMain<S, AdError>([](AdMaxM& a, const S&, const AdError& e) {
    a.Log("Inti-LoadFailed");
    a.OnInterstitialLoadFailed(e.message);
    // Retries go on while the fail count is below retryTimes, by default 5, with retryInterval
    // between them, by default 10 seconds.
    if (a.CanRetryIntiReq()) {
      // Capturing the reference a by reference binds to the adapter itself, not to the handler's
      // parameter, so the timer may run after this handler has returned. It does rely on the
      // adapter outliving the timer, which AdItemSet's ownership for the whole run provides.
      AdSdk::Instance().DelayCallback(static_cast<float>(a.retryInterval), [&a] { a.RequestInterstitial(); });
    }
  });
  c.onDisplayed = OnMain<S, AdInfo>([](AdMaxM& a, const S&, const AdInfo&) {
    a.Log("Inti-Showed");
    a.SendEvent(AdEvent::interstitial_opened);
  });
  c.onClicked = OnMain<S, AdInfo>([](AdMaxM& a, const S&, const AdInfo&) {
    a.Log("Inti-Click");
    a.SendEvent(AdEvent::interstitial_click);
  });
  c.onHidden = OnMain<S, AdInfo>([](AdMaxM& a, const S&, const AdInfo&) {
    a.Log("Inti-Closed");
    a.SendEvent(AdEvent::interstitial_closed);
    // The closed ad is used up, so the next one is requested after a short delay.
    AdSdk::Instance().DelayCallback(RELOAD_DELAY_SECONDS, [&a] { a.RequestInterstitial(); });
  });
  c.onDisplayFailed = OnMain<S, AdError, AdInfo>([](AdMaxM& a, const S&, const AdError&, const AdInfo&) {
    a.Log("Inti-ShowFailed");
    a.SendEvent(AdEvent::interstitial_show_failed);
    AdSdk::Instance().DelayCallback(RELOAD_DELAY_SECONDS, [&a] { a.RequestInterstitial(); });
  });
  c.onRevenuePaid = OnMain<S, AdInfo>([](AdMaxM& a, const S& unit, const AdInfo& info) {
    a.Log("Inti-RevenuePaidEvent");
    a.BroadcastRevenue(unit, info);
  });
  MediationNetwork::Instance().SetInterstitialCallbacks(std::move(c));
}

void AdMaxM::LoadInterstitial() {
  Log("Inti-Request");
  // An empty id ends here with a log line alone: no failure event is raised, so no retry timer
  // starts.
  if (idInterstitial.empty()) {
    Log("Inti-Request Error: id is empty!");
    return;
  }
  MediationNetwork::Instance().LoadInterstitial(idInterstitial);
}

bool AdMaxM::IsInterstitalLoaded() {
  return !idInterstitial.empty() && MediationNetwork::Instance().IsInterstitialReady(idInterstitial);
}

void AdMaxM::ShowInterstitial() {
  if (IsInterstitalLoaded()) {
    MediationNetwork::Instance().ShowInterstitial(idInterstitial);
  } else {
    // Nothing to show: say so, so the caller's wait ends.
    SendEvent(AdEvent::interstitial_show_failed);
  }
}

void AdMaxM::SetExtraAndLoadInterstitial(const std::string& key, const std::string& value) {
  // The parameter is attached to the ad unit before the load, so that this very request can carry
  // it. Without an id both steps are skipped.
  if (!idInterstitial.empty()) MediationNetwork::Instance().SetInterstitialExtraParameter(idInterstitial, key, value);
  LoadInterstitial();
}

// ---- rewarded videos ---------------------------------------------------------------------------

void AdMaxM::RegisterRewardedCallbacks() {
  using S = std::string;
  services::FullscreenCallbacks c;
  c.onLoaded = OnMain<S, AdInfo>([](AdMaxM& a, const S&, const AdInfo&) {
    a.Log("RewardedVideo-Ready");
    a.videoFailCount = 0;
    a.videoLoadTime = a.GameTime();
    a.SendEvent(AdEvent::rewardvideo_loaded);
  });
  c.onLoadFailed = OnMain<S, AdError>([](AdMaxM& a, const S&, const AdError& e) {
    a.Log("RewardedVideo-LoadFailed");
    a.OnVideoLoadFailed(e.message);
    if (a.CanRetryVideoReq()) {
      AdSdk::Instance().DelayCallback(static_cast<float>(a.retryInterval), [&a] { a.RequestVideo(); });
    }
  });
  c.onDisplayed = OnMain<S, AdInfo>([](AdMaxM& a, const S&, const AdInfo&) {
    a.Log("RewardedVideo-Showed");
    // Cleared as each video opens, so a flag left by an earlier video cannot reward this one.
    a.rewardReceived = false;
    a.SendEvent(AdEvent::rewardvideo_opened);
  });
  c.onClicked = OnMain<S, AdInfo>([](AdMaxM& a, const S&, const AdInfo&) {
    a.Log("RewardedVideo-Click");
    a.SendEvent(AdEvent::rewardvideo_click);
  });
  c.onRevenuePaid = OnMain<S, AdInfo>([](AdMaxM& a, const S& unit, const AdInfo& info) {
    a.Log("RewardedVideo-RevenuePaidEvent");
    a.BroadcastRevenue(unit, info);
  });
  c.onHidden = OnMain<S, AdInfo>([](AdMaxM& a, const S&, const AdInfo&) {
    a.Log("RewardedVideo-Hidden");
    a.OnRewardedHidden();
  });
  c.onDisplayFailed = OnMain<S, AdError, AdInfo>([](AdMaxM& a, const S&, const AdError&, const AdInfo&) {
    a.Log("RewardedVideo-ShowFailed");
    a.rewardReceived = false;
    a.SendEvent(AdEvent::rewardvideo_show_failed);
    AdSdk::Instance().DelayCallback(RELOAD_DELAY_SECONDS, [&a] { a.RequestVideo(); });
  });
  c.onReceivedReward = OnMain<S, services::Reward, AdInfo>(
      [](AdMaxM& a, const S&, const services::Reward&, const AdInfo&) {
        a.Log("RewardedVideo-ReceivedReward");
        // Only noted here; rewardvideo_finished is raised later, when OnRewardedHidden handles the
        // close.
        a.rewardReceived = true;
      });
  MediationNetwork::Instance().SetRewardedCallbacks(std::move(c));
}

void AdMaxM::OnRewardedHidden() {
  // One frame later, so a reward reported with the close is in; finished always precedes closed.
  AdSdk::Instance().DelayCallback(0, [this] {
    if (rewardReceived) {
      SendEvent(AdEvent::rewardvideo_finished);
      // Cleared once used, so one reward gives one finished event. A video closed early skips this
      // block and sends just the closed event.
      rewardReceived = false;
    }
    Log("RewardedVideo-Closed");
    SendEvent(AdEvent::rewardvideo_closed);
    // The next video is requested straight away, without the reload delay that follows a failed
    // show.
    RequestVideo();
  });
}

void AdMaxM::LoadVideo() {
  Log("RewardVideo-Request");
  if (idVideo.empty()) {
    Log("RewardVideo-Request Error: id is empty!");
    return;
  }
  MediationNetwork::Instance().LoadRewardedAd(idVideo);
}

bool AdMaxM::IsVideoLoaded() { return !idVideo.empty() && MediationNetwork::Instance().IsRewardedAdReady(idVideo); }

void AdMaxM::ShowRewardedVideo() {
  if (IsVideoLoaded()) {
    MediationNetwork::Instance().ShowRewardedAd(idVideo);
  } else {
    // No show was started, so no network callback will follow; this event is what ends the wait.
    SendEvent(AdEvent::rewardvideo_show_failed);
  }
}

void AdMaxM::SetExtraAndLoadVideo(const std::string& key, const std::string& value) {
  if (!idVideo.empty()) MediationNetwork::Instance().SetRewardedAdExtraParameter(idVideo, key, value);
  LoadVideo();
}

// ---- banners -----------------------------------------------------------------------------------

void AdMaxM::RegisterBannerCallbacks() {
  using S = std::string;
  services::BannerCallbacks c;
  c.onLoaded = OnMain<S, AdInfo>([](AdMaxM& a, const S&, const AdInfo&) {
    a.Log("Banner-Ready");
    a.bannerFailCount = 0;
    a.bannerLoaded = true;
    a.HideBanner();  // hidden until the facade shows it
    a.SendEvent(AdEvent::banner_loaded);
  });
  // Unlike the two full-screen formats, a failed banner load schedules no new request here.
  c.onLoadFailed = OnMain<S, AdError>([](AdMaxM& a, const S&, const AdError& e) {
    a.Log("Banner-LoadFailed");
    a.OnBannerLoadFailed(e.message);
  });
  c.onExpanded = OnMain<S, AdInfo>([](AdMaxM& a, const S&, const AdInfo&) { a.Log("Banner-Expanded"); });
  c.onCollapsed = OnMain<S, AdInfo>([](AdMaxM& a, const S&, const AdInfo&) { a.Log("Banner-Collapsed"); });
  c.onClicked = OnMain<S, AdInfo>([](AdMaxM& a, const S&, const AdInfo&) {
    a.Log("Banner-Click");
    a.SendEvent(AdEvent::banner_click);
  });
  c.onRevenuePaid = OnMain<S, AdInfo>([](AdMaxM& a, const S& unit, const AdInfo& info) {
    a.Log("Banner-RevenuePaidEvent");
    a.BroadcastRevenue(unit, info);
  });
  MediationNetwork::Instance().SetBannerCallbacks(std::move(c));
}

void AdMaxM::LoadBanner() {
  Log("Banner-Request");
  if (idBanner.empty()) {
    Log("Banner-Request Error: " + idBanner);
    return;
  }
  MediationNetwork& net = MediationNetwork::Instance();
  // Any position other than Top, Custom included, puts the banner at the bottom centre; the preset
  // coordinates are not used here.
  net.CreateBanner(idBanner, bannerPosition == AdBannerPosition::Top ? services::BannerPosition::TopCenter
                                                                     : services::BannerPosition::BottomCenter);
  net.SetBannerBackgroundColor(idBanner, BANNER_BACKGROUND);
}

void AdMaxM::ShowBanner() {
  // With an empty id LoadBanner created no banner, so there is nothing to show.
  if (!idBanner.empty()) MediationNetwork::Instance().ShowBanner(idBanner);
}

void AdMaxM::HideBanner() {
  if (!idBanner.empty()) MediationNetwork::Instance().HideBanner(idBanner);
}

// Mutes the network as a whole rather than one ad unit, and this class has no call that turns the
// sound on again.
void AdMaxM::SetMute() { MediationNetwork::Instance().SetMuted(true); }

void AdMaxM::SetExtraAndLoadBanner(const std::string& key, const std::string& value) {
  if (!idBanner.empty()) MediationNetwork::Instance().SetBannerExtraParameter(idBanner, key, value);
  LoadBanner();
}

}  // namespace kit
