#pragma once
// The base of every ad adapter: a provider name, per-format priorities and ad unit ids read
// from the configuration, request operations gated by the configuration's format switches,
// load-failure counters for retries, and one event callback through which the adapter
// reports what happens. Every format operation has an empty or negative default, so an
// adapter overrides only the formats it serves.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/weak.h"
#include "kit/util/bool_text.h"

namespace engine {
class Node;
}

namespace kit {

enum class AdBannerPosition : int { Top = 0, Bottom = 1, Custom = 2 };

class AdBase {
 public:
  static constexpr std::string_view TAG = "[Pell.AdBase]";
  static constexpr int DEFAULT_RETRY_INTERVAL = 10;  // seconds
  static constexpr int DEFAULT_RETRY_TIMES = 5;

  enum class AdEvent : int {
    banner_request = 0,
    banner_loaded = 1,
    banner_failed = 2,
    banner_click = 3,
    banner_show = 4,
    interstitial_request = 5,
    interstitial_loaded = 6,
    interstitial_failed = 7,
    interstitial_opened = 8,
    interstitial_click = 9,
    interstitial_closed = 10,
    interstitial_show_success = 11,
    interstitial_show_failed = 12,
    rewardvideo_request = 13,
    rewardvideo_loaded = 14,
    rewardvideo_failed = 15,
    rewardvideo_click = 16,
    rewardvideo_opened = 17,
    rewardvideo_finished = 18,
    rewardvideo_show_failed = 19,
    rewardvideo_closed = 20,
    rvinterstitial_request = 21,
    rvinterstitial_loaded = 22,
    rvinterstitial_failed = 23,
    rvinterstitial_click = 24,
    rvinterstitial_opened = 25,
    rvinterstitial_show_failed = 26,
    rvinterstitial_finished = 27,
    rvinterstitial_closed = 28,
    rectangle_request = 29,
    rectangle_loaded = 30,
    rectangle_failed = 31,
    mediation_inited = 32,
    banner_is_show = 33,
  };
  static constexpr int AD_EVENT_COUNT = 34;
  // The event's name as it travels in the log and in analytics; "" for a value out of range.
  static std::string_view EventName(AdEvent event);

  using EventCallback = std::function<void(AdBase* ad, AdEvent event)>;

  AdBase() = default;
  virtual ~AdBase() = default;
  AdBase(const AdBase&) = delete;
  AdBase& operator=(const AdBase&) = delete;

  // ---- overridable operations ------------------------------------------------------------
  virtual std::string ToString() const { return "adbase"; }
  virtual void ShowRewardedInterstitial() {}
  virtual void HideBanner() {}
  virtual void HideRectangle() {}
  virtual void Init(engine::Node* parent, EventCallback callback);
  virtual bool IsRVInterstitalLoaded() { return false; }
  virtual void SplashScreen() {}
  virtual void PresetBannerPosition(int x, int y);
  virtual void ShowRewardedVideo() {}
  virtual bool IsInterstitalLoaded() { return false; }
  virtual void SetMute() {}
  virtual void ChangeParent(engine::Node* parent) { this->parent = parent; }
  virtual bool IsMediationClass() const { return false; }
  virtual void DoInit() {}
  virtual void ShowInterstitial() {}
  virtual void LoadInterstitial() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual bool IsVideoLoaded() { return false; }
  virtual void ShowBanner() {}
  virtual void LoadRectangle() {}
  virtual void LoadRVInti() {}
  virtual void AddTestDevices(const std::vector<std::string>& /*devices*/) {}
  virtual void LoadBanner() {}
  virtual void ShowRectangle(int /*x*/, int /*y*/) {}
  virtual void SetBannerPosition(AdBannerPosition position) { bannerPosition = position; }
  virtual void LoadVideo() {}
  virtual bool IsRectangleLoaded() { return false; }
  virtual bool IsBannerLoaded() { return false; }

  // ---- requests, gated by the format switch and the priority ----------------------------------
  void RequestBanner();
  void RequestInterstitial();
  void RequestVideo();
  void RequestRectangle();
  void RequestRVInti();

  // Parks the adapter (all priorities 0) or re-reads its priorities.
  void SetActive(bool active);

  // ---- retries -------------------------------------------------------------------------------
  int GetRetryInterval() const { return retryInterval; }
  bool CanRetryBannerReq() const { return bannerFailCount < retryTimes; }
  bool CanRetryIntiReq() const { return intiFailCount < retryTimes; }
  bool CanRetryVideoReq() const { return videoFailCount < retryTimes; }
  bool CanRetryRVIntiReq() const { return rvIntiFailCount < retryTimes; }

  // ---- state ---------------------------------------------------------------------------------
  EventCallback eventCallback;
  AdBannerPosition bannerPosition = AdBannerPosition::Bottom;
  int presetBannerX = 0;  // a custom banner place, for adapters that place banners freely
  int presetBannerY = 0;
  int priorityBanner = 0;
  int priorityInterstitial = 0;
  int priorityVideo = 0;
  int priorityRectangle = 0;
  int priorityRVInti = 0;
  engine::Weak<engine::Node> parent;
  std::string appKey;  // never logged
  std::string idBanner;
  std::string idInterstitial;
  std::string idVideo;
  std::string idRectangle;
  std::string idRVInti;
  bool bannerLoaded = false;
  int retryInterval = DEFAULT_RETRY_INTERVAL;
  int retryTimes = DEFAULT_RETRY_TIMES;
  int bannerFailCount = 0;
  int intiFailCount = 0;
  int videoFailCount = 0;
  int rvIntiFailCount = 0;
  bool debugLog = true;

 protected:
  // ---- for adapters -----------------------------------------------------------------------------
  void SendEvent(AdEvent event);
  void OnBannerLoadFailed(std::string_view message);
  void OnInterstitialLoadFailed(std::string_view message);
  void OnVideoLoadFailed(std::string_view message);
  void Log(std::string_view message) const;

 private:
  void InitBase(engine::Node* parent, EventCallback callback);
  void ReadPriorities();
  void ReadAdIds();
};

}  // namespace kit
