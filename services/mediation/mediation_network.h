#pragma once
// A local test ad network with the interface of a mediation library: an SDK key, a start
// that reports the consent-dialog state, mute, interstitial, rewarded and banner units with
// extra parameters, and the callbacks such a library makes. What it answers comes from a
// script (mediation_script.h). Callbacks are never made inside a call: they are handed to
// the main thread (engine::MainThread::Post) once the script's delay is over, or, in the
// script's worker mode, made from a worker thread, as some real libraries do.
//
// In the window it shows what a player would see of a test network: a banner strip at the
// top or bottom, and a full-screen test ad that takes all input, with a close button; a
// rewarded one counts down before it rewards.
//
//   auto& net = services::MediationNetwork::Instance();
//   net.SetInterstitialCallbacks({.onLoaded = ..., .onHidden = ...});
//   net.SetInitializedCallback([](const services::SdkConfiguration&) { ... });
//   net.SetSdkKey(key);
//   net.Initialize();
//   net.LoadInterstitial("unit-1");   // onLoaded or onLoadFailed later
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/life_token.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/singleton.h"
#include "engine/scene/weak.h"
#include "services/mediation/mediation_script.h"
#include "services/mediation/mediation_types.h"

namespace engine {
class Node;
}

namespace services {

class MediationView;
class CallbackWorker;

class MediationNetwork : public engine::Singleton<MediationNetwork> {
 public:
  // error codes of the network's own refusals
  static constexpr int ERROR_NOT_READY = -24;
  static constexpr int ERROR_ALREADY_SHOWING = -23;
  static constexpr int ERROR_NOT_INITIALISED = -1;
  static constexpr const char* DEFAULT_NETWORK_NAME = "Test Network";

  MediationNetwork();
  ~MediationNetwork();

  // ---- set-up -------------------------------------------------------------------------
  // The script to follow. Without one, Initialize loads the shipped defaults with the data
  // folder's file (the folder of the stored settings) laid over them.
  void SetScript(MediationScript script);
  void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
  bool HasSdkKey() const { return !sdkKey_.empty(); }
  void SetInitializedCallback(std::function<void(const SdkConfiguration&)> callback);
  void Initialize();
  bool IsInitialized() const { return initialised_; }
  void SetMuted(bool muted) { muted_ = muted; }
  bool IsMuted() const { return muted_; }
  // A full-screen test dialog with a close button (nothing else is decided in it).
  void ShowConsentDialog();
  int consentDialogCount() const { return consentDialogs_; }
  bool IsConsentDialogUp() const { return consentUp_; }
  // Where the test ads are drawn (the ad canvas). Unset: the scene's "AdCanvas", else an
  // overlay canvas of the network's own.
  void SetViewParent(engine::Node* parent);

  // ---- interstitial ----------------------------------------------------------------------
  void SetInterstitialCallbacks(FullscreenCallbacks callbacks);
  void LoadInterstitial(const std::string& unit);
  bool IsInterstitialReady(const std::string& unit) const;
  void ShowInterstitial(const std::string& unit);
  void SetInterstitialExtraParameter(const std::string& unit, const std::string& key, const std::string& value);

  // ---- rewarded --------------------------------------------------------------------------
  void SetRewardedCallbacks(FullscreenCallbacks callbacks);
  void LoadRewardedAd(const std::string& unit);
  bool IsRewardedAdReady(const std::string& unit) const;
  void ShowRewardedAd(const std::string& unit);
  void SetRewardedAdExtraParameter(const std::string& unit, const std::string& key, const std::string& value);

  // ---- banner ----------------------------------------------------------------------------
  void SetBannerCallbacks(BannerCallbacks callbacks);
  // Creates the unit (or moves it) and loads it when it has no ad; it stays hidden until shown.
  // A unit that has its ad answers loaded again after the scripted load delay.
  void CreateBanner(const std::string& unit, BannerPosition position);
  void SetBannerBackgroundColor(const std::string& unit, const engine::Color& color);
  void ShowBanner(const std::string& unit);
  void HideBanner(const std::string& unit);
  void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value);

  // ---- the player's side -------------------------------------------------------------------
  bool IsFullscreenUp() const;
  void CloseFullscreen();  // the close button (of an ad or the consent dialog)
  void ClickAd();          // a tap on the full-screen ad
  void ClickBanner();      // a tap on the banner strip

  // ---- what happened (tests) ----------------------------------------------------------------
  struct UnitState {
    AdFormat format = AdFormat::Interstitial;
    int loadRequests = 0;
    int shows = 0;
    bool loading = false;
    bool ready = false;
    bool bannerVisible = false;
    BannerPosition position = BannerPosition::BottomCenter;
    engine::Color background{0.f, 0.f, 0.f, 1.f};
    std::map<std::string, std::string> extras;
  };
  std::optional<UnitState> StateOf(const std::string& unit) const;
  engine::Node* bannerNode() const;
  engine::Node* fullscreenNode() const;

 private:
  struct Unit;
  Unit& UnitFor(const std::string& unit, AdFormat format);
  void Load(Unit& u);
  void FinishLoad(const std::string& unit, uint64_t generation, const LoadStep& step);
  void AnswerLoadedAgain(const Unit& u);
  void ShowFullscreen(const std::string& unit, AdFormat format);
  void StartCountdown(uint64_t show, int seconds);
  void EndFullscreen();
  void RefreshBannerView();
  AdInfo InfoFor(const Unit& u) const;
  // fn, made a no-op once this network is gone (buttons and timers may outlive it a frame).
  std::function<void()> Guard(std::function<void()> fn) const;
  // Runs fn after the given game seconds (never now), while this network lives.
  void Later(double seconds, std::function<void()> fn);
  // Hands a callback to the main thread, or to the worker in worker mode.
  void Deliver(std::function<void()> fn);
  void EnsureScript();

  std::optional<MediationScript> script_;
  std::string sdkKey_;
  bool initialised_ = false;
  bool starting_ = false;
  bool muted_ = false;
  int consentDialogs_ = 0;
  bool consentUp_ = false;
  engine::Random random_;
  std::function<void(const SdkConfiguration&)> onInitialized_;
  // Callbacks are swapped whole, so work already handed out keeps the set it was made with.
  std::shared_ptr<const FullscreenCallbacks> interstitialCallbacks_;
  std::shared_ptr<const FullscreenCallbacks> rewardedCallbacks_;
  std::shared_ptr<const BannerCallbacks> bannerCallbacks_;
  std::map<std::string, std::unique_ptr<Unit>> units_;
  std::string fullscreenUnit_;  // empty: none up
  uint64_t showSerial_ = 0;
  std::string visibleBanner_;
  std::unique_ptr<MediationView> view_;
  std::unique_ptr<CallbackWorker> worker_;
  engine::LifeToken alive_;
};

}  // namespace services
