/*
 * Plays an ad network from a script: requests change per-unit state, timers supply the delays, and
 * callbacks go out through a queue. A load runs from Load through Later to FinishLoad, which sets
 * the unit ready and hands the answer to Deliver. ShowFullscreen uses up a ready ad and stays up
 * until EndFullscreen, while banners are redrawn from state by RefreshBannerView. Timers outlive
 * the situation they were set in, so they carry a load generation or a show serial and do nothing
 * when it no longer matches. Only the worker's queue is locked, so calls into the network belong
 * on one thread.
 */
#include "services/mediation/mediation_network.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"
#include "engine/thread/main_thread.h"
#include "services/mediation/mediation_view.h"

namespace services {

// Runs handed-over callbacks one by one on a thread of its own.
class CallbackWorker {
 public:
  CallbackWorker() : thread_([this] { Run(); }) {}
  ~CallbackWorker() {
    {
      // Set under the lock, so the worker cannot check its condition, miss the flag and then sleep
      // through the notification.
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  void Push(std::function<void()> fn) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(fn));
    }
    wake_.notify_one();
  }

 private:
  // Takes one callback per round and returns only when stopping with an empty queue, so everything
  // pushed before the stop still runs.
  void Run() {
    for (;;) {
      std::function<void()> fn;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping with nothing left
        fn = std::move(queue_.front());
        queue_.pop_front();
      }
      // Runs with the mutex released, so a callback that leads to another Push does not deadlock.
      engine::Log::Guarded("mediation callback", fn);
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stop_ = false;
  std::thread thread_;  // last: it starts once the rest is made
};

struct MediationNetwork::Unit {
  std::string id;
  FormatScript plan;
  UnitState state;
  // Index of the next scripted load. It only goes up; once it passes the end of plan.loads, the
  // fill rate decides.
  size_t nextStep = 0;
  uint64_t generation = 0;  // bumped by every load, so stale timers know to stand down
  // Used for banners, which may be redrawn many times per ad; full-screen ads report revenue once
  // as they are shown.
  bool revenueReported = false;
};

namespace {
constexpr const char* LOG_TAG = "[TestAds] ";
constexpr const char* REWARD_LABEL = "coins";
constexpr int REWARD_AMOUNT = 1;
constexpr double COUNTDOWN_STEP = 1.0;
}  // namespace

// The callback sets start out empty but never null, so delivered work checks only the single
// function it wants to call.
MediationNetwork::MediationNetwork()
    : interstitialCallbacks_(std::make_shared<FullscreenCallbacks>()),
      rewardedCallbacks_(std::make_shared<FullscreenCallbacks>()),
      bannerCallbacks_(std::make_shared<BannerCallbacks>()),
      view_(std::make_unique<MediationView>()) {}

MediationNetwork::~MediationNetwork() {
  // Comes first, so that guarded timers and buttons stand down before anything is taken apart.
  alive_.End();
  worker_.reset();  // joins: callbacks still queued there run first
}

// ---- set-up ------------------------------------------------------------------------------

void MediationNetwork::SetScript(MediationScript script) {
  // Seed and worker mode are read before the script is moved away. A worker, once made, is kept
  // even if a later script does not want it; Deliver looks at the current script. Units that
  // already exist keep the plan they were made with.
  random_.Seed(script.seed());
  if (script.workerThread() && !worker_) worker_ = std::make_unique<CallbackWorker>();
  script_ = std::move(script);
}

void MediationNetwork::EnsureScript() {
  // A script set before the first use wins; the files are not read then.
  if (script_) return;
  const auto& file = engine::Prefs::Instance().File();
  SetScript(MediationScript::Load(file.empty() ? std::filesystem::path() : file.parent_path()));
}

void MediationNetwork::SetInitializedCallback(std::function<void(const SdkConfiguration&)> callback) {
  onInitialized_ = std::move(callback);
}

void MediationNetwork::Initialize() {
  EnsureScript();
  if (initialised_ || starting_) return;
  starting_ = true;
  if (sdkKey_.empty()) engine::Log::Warning(std::string(LOG_TAG) + "initialised without an SDK key");
  // starting_ stays set here, so further calls return early, and with initialised_ still false
  // every load is answered with ERROR_NOT_INITIALISED.
  if (script_->neverStarts()) {
    engine::Log::Info(std::string(LOG_TAG) + "the script says the network never starts");
    return;
  }
  Later(script_->startupDelay(), [this] {
    initialised_ = true;
    SdkConfiguration config{script_->consentDialogState()};
    // Read when the delay is over, so a callback set while the network is starting is still
    // called.
    auto cb = onInitialized_;
    Deliver([cb, config] {
      if (cb) cb(config);
    });
  });
}

void MediationNetwork::ShowConsentDialog() {
  // Counts requests, including those refused below because something is already up.
  ++consentDialogs_;
  engine::Log::Info(std::string(LOG_TAG) + "consent dialog shown");
  if (IsFullscreenUp() || consentUp_) return;
  consentUp_ = true;
  view_->OpenFullscreen("Test Consent Dialog", "Your choices are kept on this device",
                        Guard([this] { CloseFullscreen(); }), [] {});
}

void MediationNetwork::SetViewParent(engine::Node* parent) { view_->SetParent(parent); }

// ---- units -------------------------------------------------------------------------------

MediationNetwork::Unit& MediationNetwork::UnitFor(const std::string& unit, AdFormat format) {
  // The first call for a name fixes its format and plan; later calls return the same unit,
  // whatever format they pass. The unit is held by pointer and nothing here erases it, so the
  // reference stays good.
  EnsureScript();
  auto& slot = units_[unit];
  if (!slot) {
    slot = std::make_unique<Unit>();
    slot->id = unit;
    slot->plan = script_->For(format, unit);
    slot->state.format = format;
  }
  return *slot;
}

AdInfo MediationNetwork::InfoFor(const Unit& u) const {
  AdInfo info;
  info.adUnitId = u.id;
  info.networkName = u.plan.network.empty() ? DEFAULT_NETWORK_NAME : u.plan.network;
  info.revenue = u.plan.revenue;
  return info;
}

void MediationNetwork::Load(Unit& u) {
  // Counted even when the request is then ignored, so the number shows what the caller asked for
  // and not how many loads ran.
  ++u.state.loadRequests;
  if (u.state.loading || u.state.ready) return;  // one ad per unit at a time
  u.state.loading = true;
  // Makes timers left from the unit's previous ad stale, such as its refresh or expiry.
  const uint64_t generation = ++u.generation;
  LoadStep step;
  // With two scripted loads, the first and second requests take them in order and the third is
  // drawn from the fill rate.
  if (u.nextStep < u.plan.loads.size()) {
    step = u.plan.loads[u.nextStep++];
  } else {
    step.delay = u.plan.loadDelay;
    step.code = u.plan.failCode;
    // At a fill rate of 0.25, a draw of 0.1 fills and one of 0.6 fails.
    step.result = random_.Value() < u.plan.fillRate ? LoadStep::Result::Fill : LoadStep::Result::Fail;
  }
  // Overrides the step after it was taken, so a load before the start still uses up a scripted
  // entry. It also turns Never into a failure that is answered after the step's delay.
  if (!initialised_) {
    step.result = LoadStep::Result::Fail;
    step.code = ERROR_NOT_INITIALISED;
  }
  // As loading is never cleared, later loads of this unit are counted and otherwise ignored.
  if (step.result == LoadStep::Result::Never) return;  // stays loading: no answer ever
  Later(step.delay, [this, id = u.id, generation, step] { FinishLoad(id, generation, step); });
}

void MediationNetwork::FinishLoad(const std::string& unit, uint64_t generation, const LoadStep& step) {
  auto it = units_.find(unit);
  if (it == units_.end() || it->second->generation != generation) return;
  Unit& u = *it->second;
  // Cleared before the answer goes out, so a caller that reacts to a failure by loading again is
  // not turned away.
  u.state.loading = false;
  const AdFormat format = u.state.format;
  const AdInfo info = InfoFor(u);
  if (step.result == LoadStep::Result::Fail) {
    const AdError error{step.code, step.code == ERROR_NOT_INITIALISED ? "Not initialised" : "No fill"};
    if (format == AdFormat::Banner) {
      auto cb = bannerCallbacks_;
      Deliver([cb, unit, error] { if (cb->onLoadFailed) cb->onLoadFailed(unit, error); });
      // A banner retries by itself after a failure, while full-screen units wait for the caller.
      // If a load is under way or an ad is there by then, Load only counts the request.
      if (u.plan.refresh > 0) Later(u.plan.refresh, [this, unit] { if (auto* p = units_[unit].get()) Load(*p); });
    } else {
      auto cb = format == AdFormat::Rewarded ? rewardedCallbacks_ : interstitialCallbacks_;
      Deliver([cb, unit, error] { if (cb->onLoadFailed) cb->onLoadFailed(unit, error); });
    }
    return;
  }
  u.state.ready = true;
  // Each new ad earns its own revenue report.
  u.revenueReported = false;
  if (format == AdFormat::Banner) {
    auto cb = bannerCallbacks_;
    Deliver([cb, unit, info] { if (cb->onLoaded) cb->onLoaded(unit, info); });
    if (u.plan.refresh > 0) {
      Later(u.plan.refresh, [this, unit, generation] {
        auto found = units_.find(unit);
        if (found == units_.end() || found->second->generation != generation) return;
        // Without this, Load would see an ad in place and return. The strip is not redrawn here,
        // so the old creative stays up until the next RefreshBannerView.
        found->second->state.ready = false;  // the next creative replaces this one
        Load(*found->second);
      });
    }
    // Needed for a banner that was shown before its ad arrived: the strip appears now.
    RefreshBannerView();
    return;
  }
  auto cb = format == AdFormat::Rewarded ? rewardedCallbacks_ : interstitialCallbacks_;
  Deliver([cb, unit, info] { if (cb->onLoaded) cb->onLoaded(unit, info); });
  if (u.plan.expiry > 0) {
    // Expiry is silent: the ad just stops being ready, with no callback. The generation check
    // spares an ad loaded after this one.
    Later(u.plan.expiry, [this, unit, generation] {
      auto found = units_.find(unit);
      if (found == units_.end() || found->second->generation != generation) return;
      if (fullscreenUnit_ != unit) found->second->state.ready = false;
    });
  }
}

// ---- full-screen units -------------------------------------------------------------------

void MediationNetwork::SetInterstitialCallbacks(FullscreenCallbacks callbacks) {
  interstitialCallbacks_ = std::make_shared<const FullscreenCallbacks>(std::move(callbacks));
}
void MediationNetwork::SetRewardedCallbacks(FullscreenCallbacks callbacks) {
  rewardedCallbacks_ = std::make_shared<const FullscreenCallbacks>(std::move(callbacks));
}

void MediationNetwork::LoadInterstitial(const std::string& unit) { Load(UnitFor(unit, AdFormat::Interstitial)); }
void MediationNetwork::LoadRewardedAd(const std::string& unit) { Load(UnitFor(unit, AdFormat::Rewarded)); }

// Looks only at the unit's state and not its format, which is why the rewarded query can share it.
// An unknown unit is not ready and is not created.
bool MediationNetwork::IsInterstitialReady(const std::string& unit) const {
  auto it = units_.find(unit);
  return it != units_.end() && it->second->state.ready;
}
bool MediationNetwork::IsRewardedAdReady(const std::string& unit) const { return IsInterstitialReady(unit); }

void MediationNetwork::ShowInterstitial(const std::string& unit) { ShowFullscreen(unit, AdFormat::Interstitial); }
void MediationNetwork::ShowRewardedAd(const std::string& unit) { ShowFullscreen(unit, AdFormat::Rewarded); }

void MediationNetwork::SetInterstitialExtraParameter(const std::string& unit, const std::string& key,
                                                     const std::string& value) {
  // May create the unit, but does not load it. The value is only recorded and can be read back
  // through StateOf.
  UnitFor(unit, AdFormat::Interstitial).state.extras[key] = value;
}
void MediationNetwork::SetRewardedAdExtraParameter(const std::string& unit, const std::string& key,
                                                   const std::string& value) {
  UnitFor(unit, AdFormat::Rewarded).state.extras[key] = value;
}

void MediationNetwork::ShowFullscreen(const std::string& unit, AdFormat format) {
  Unit& u = UnitFor(unit, format);
  const AdInfo info = InfoFor(u);
  auto cb = format == AdFormat::Rewarded ? rewardedCallbacks_ : interstitialCallbacks_;
  auto fail = [&](int code, const char* message) {
    const AdError error{code, message};
    // The inner function copies what it needs, because it runs after ShowFullscreen and its locals
    // may be gone.
    Deliver([cb, unit, error, info] { if (cb->onDisplayFailed) cb->onDisplayFailed(unit, error, info); });
  };
  // Checked before readiness, so a refusal here leaves a ready ad unspent for a later try.
  if (!fullscreenUnit_.empty() || consentUp_) return fail(ERROR_ALREADY_SHOWING, "Another ad is showing");
  if (!u.state.ready) return fail(ERROR_NOT_READY, "Ad not ready");
  u.state.ready = false;
  ++u.state.shows;
  // A scripted display failure comes after the ad is spent and the show counted, so the caller has
  // to load again.
  if (u.plan.show.displayFails) return fail(u.plan.show.failCode, "Display failed");

  fullscreenUnit_ = unit;
  // Tells this show from a later one, even of the same unit, so a leftover click, close or
  // countdown timer cannot act on the wrong ad.
  const uint64_t show = ++showSerial_;
  const bool rewarded = format == AdFormat::Rewarded;
  view_->OpenFullscreen(rewarded ? "Test Rewarded Video" : "Test Interstitial", info.networkName,
                        Guard([this] { CloseFullscreen(); }), Guard([this] { ClickAd(); }));
  Deliver([cb, unit, info] { if (cb->onDisplayed) cb->onDisplayed(unit, info); });
  Deliver([cb, unit, info] { if (cb->onRevenuePaid) cb->onRevenuePaid(unit, info); });
  if (rewarded) StartCountdown(show, u.plan.show.rewardSeconds);
  // Zero is a valid click delay and only a negative value turns the click off, whereas an
  // autoClose of zero means the ad stays until it is closed.
  if (u.plan.show.clickAfter >= 0) {
    Later(u.plan.show.clickAfter, [this, show] { if (show == showSerial_ && IsFullscreenUp()) ClickAd(); });
  }
  if (u.plan.show.autoClose > 0) {
    Later(u.plan.show.autoClose, [this, show] { if (show == showSerial_ && IsFullscreenUp()) CloseFullscreen(); });
  }
}

// Calls itself once per step: 3 shows "Reward in 3 s", then 2 and 1, and the reward follows at 0,
// three steps after the start. Closing the ad earlier ends the chain at this check, so no reward
// is given.
void MediationNetwork::StartCountdown(uint64_t show, int seconds) {
  if (show != showSerial_ || !IsFullscreenUp()) return;
  if (seconds <= 0) {
    view_->SetCountdown("Reward granted");
    auto cb = rewardedCallbacks_;
    const std::string unit = fullscreenUnit_;
    const AdInfo info = InfoFor(*units_[unit]);
    const Reward reward{REWARD_LABEL, REWARD_AMOUNT};
    Deliver([cb, unit, reward, info] { if (cb->onReceivedReward) cb->onReceivedReward(unit, reward, info); });
    return;
  }
  view_->SetCountdown("Reward in " + std::to_string(seconds) + " s");
  Later(COUNTDOWN_STEP, [this, show, seconds] { StartCountdown(show, seconds - 1); });
}

bool MediationNetwork::IsFullscreenUp() const { return !fullscreenUnit_.empty(); }

void MediationNetwork::CloseFullscreen() {
  // The dialog and an ad are never up together, since each refuses to open over the other. Closing
  // the dialog makes no callback.
  if (consentUp_) {
    consentUp_ = false;
    view_->CloseFullscreen();
    return;
  }
  if (fullscreenUnit_.empty()) return;
  EndFullscreen();
}

void MediationNetwork::EndFullscreen() {
  // The name is copied because the member is cleared next. Clearing it before onHidden is handed
  // out lets the caller show another ad from that callback.
  const std::string unit = fullscreenUnit_;
  fullscreenUnit_.clear();
  view_->CloseFullscreen();
  const Unit& u = *units_[unit];
  const AdInfo info = InfoFor(u);
  auto cb = u.state.format == AdFormat::Rewarded ? rewardedCallbacks_ : interstitialCallbacks_;
  Deliver([cb, unit, info] { if (cb->onHidden) cb->onHidden(unit, info); });
}

void MediationNetwork::ClickAd() {
  // The consent dialog has no unit, so a click there is ignored. A click on an ad is reported but
  // does not close it.
  if (fullscreenUnit_.empty()) return;
  const Unit& u = *units_[fullscreenUnit_];
  const AdInfo info = InfoFor(u);
  auto cb = u.state.format == AdFormat::Rewarded ? rewardedCallbacks_ : interstitialCallbacks_;
  Deliver([cb, unit = u.id, info] { if (cb->onClicked) cb->onClicked(unit, info); });
}

// ---- banners -----------------------------------------------------------------------------

void MediationNetwork::SetBannerCallbacks(BannerCallbacks callbacks) {
  bannerCallbacks_ = std::make_shared<const BannerCallbacks>(std::move(callbacks));
}

void MediationNetwork::CreateBanner(const std::string& unit, BannerPosition position) {
  Unit& u = UnitFor(unit, AdFormat::Banner);
  u.state.position = position;
  if (!u.state.ready && !u.state.loading) {
    Load(u);
  } else {
    // Load does its own counting; this branch skips Load, so it counts here and each CreateBanner
    // adds exactly one.
    ++u.state.loadRequests;
    // A unit that has its ad answers "loaded" again, as after a load, so that a caller that
    // hid it (a device turn) can show it again without waiting for the next refresh.
    if (u.state.ready) AnswerLoadedAgain(u);
  }
  RefreshBannerView();
}

void MediationNetwork::AnswerLoadedAgain(const Unit& u) {
  const uint64_t generation = u.generation;
  Later(u.plan.loadDelay, [this, unit = u.id, generation] {
    auto found = units_.find(unit);
    // If a refresh has started another load meanwhile, the generation differs and that load gives
    // its own answer instead.
    if (found == units_.end() || found->second->generation != generation || !found->second->state.ready) return;
    auto cb = bannerCallbacks_;
    Deliver([cb, unit, info = InfoFor(*found->second)] { if (cb->onLoaded) cb->onLoaded(unit, info); });
  });
}

void MediationNetwork::SetBannerBackgroundColor(const std::string& unit, const engine::Color& color) {
  UnitFor(unit, AdFormat::Banner).state.background = color;
  RefreshBannerView();
}

void MediationNetwork::SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                               const std::string& value) {
  UnitFor(unit, AdFormat::Banner).state.extras[key] = value;
}

void MediationNetwork::ShowBanner(const std::string& unit) {
  Unit& u = UnitFor(unit, AdFormat::Banner);
  u.state.bannerVisible = true;
  // There is one strip, so the banner shown last takes it over.
  visibleBanner_ = unit;
  RefreshBannerView();
}

void MediationNetwork::HideBanner(const std::string& unit) {
  auto it = units_.find(unit);
  if (it == units_.end()) return;
  it->second->state.bannerVisible = false;
  // Hiding a unit that does not hold the strip leaves the one on display alone.
  if (visibleBanner_ == unit) visibleBanner_.clear();
  RefreshBannerView();
}

void MediationNetwork::ClickBanner() {
  // a banner under a full-screen ad or the consent dialog is not there for the player's finger
  if (visibleBanner_.empty() || IsFullscreenUp() || consentUp_) return;
  const Unit& u = *units_[visibleBanner_];
  // While a refresh is loading, the unit has no ad and taps are not counted.
  if (!u.state.ready) return;
  auto cb = bannerCallbacks_;
  Deliver([cb, unit = u.id, info = InfoFor(u)] { if (cb->onClicked) cb->onClicked(unit, info); });
}

// Works out the strip afresh from the state, so it can be called after any change, however often.
// It needs a unit that holds the strip, has an ad and is marked visible; otherwise the strip is
// hidden.
void MediationNetwork::RefreshBannerView() {
  auto it = visibleBanner_.empty() ? units_.end() : units_.find(visibleBanner_);
  if (it == units_.end() || !it->second->state.ready || !it->second->state.bannerVisible) {
    view_->HideBanner();
    return;
  }
  Unit& u = *it->second;
  const AdInfo info = InfoFor(u);
  view_->ShowBanner(u.state.position == BannerPosition::TopCenter, "Test Ad  |  " + info.networkName,
                    u.state.background, Guard([this] { ClickBanner(); }));
  // Paid at the first drawing, not at the load: an ad that arrives while hidden reports nothing
  // until shown, and three redraws of it still make one report.
  if (!u.revenueReported) {
    u.revenueReported = true;
    auto cb = bannerCallbacks_;
    Deliver([cb, unit = u.id, info] { if (cb->onRevenuePaid) cb->onRevenuePaid(unit, info); });
  }
}

// ---- what happened ---------------------------------------------------------------------------

std::optional<MediationNetwork::UnitState> MediationNetwork::StateOf(const std::string& unit) const {
  auto it = units_.find(unit);
  if (it == units_.end()) return std::nullopt;
  // A copy, which does not follow later changes.
  return it->second->state;
}

engine::Node* MediationNetwork::bannerNode() const { return view_->banner(); }
engine::Node* MediationNetwork::fullscreenNode() const { return view_->fullscreen(); }

// ---- timing and delivery -------------------------------------------------------------------

std::function<void()> MediationNetwork::Guard(std::function<void()> fn) const {
  return [alive = alive_.Watch(), fn = std::move(fn)] {
    if (alive) fn();
  };
}

void MediationNetwork::Later(double seconds, std::function<void()> fn) {
  engine::Scene* scene = engine::Scene::Current();
  if (!scene) {
    engine::Log::Warning(std::string(LOG_TAG) + "no scene to time the network by; the answer is dropped");
    return;
  }
  // Guarding here lets callers capture this freely. Work given to Deliver is not guarded, so it
  // must capture only copies and shared callback sets.
  scene->timers().After(seconds, Guard(std::move(fn)));
}

void MediationNetwork::Deliver(std::function<void()> fn) {
  // The script is asked as well because the worker outlives a change to a script without worker
  // mode.
  if (worker_ && script_ && script_->workerThread()) {
    worker_->Push(std::move(fn));
  } else {
    engine::MainThread::Post(std::move(fn));
  }
}

}  // namespace services
