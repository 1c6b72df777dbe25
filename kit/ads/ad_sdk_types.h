#pragma once
// What the ad facade broadcasts and the game hooks it calls. The message names live here
// only: the analytics fan-out listens under the same ones.
//
// Broadcasts on KitMessenger:
//   "MESSAGE_ADSDK_EVENT"             payload AdSdkEventArgs (adapter and event)
//   "MESSAGE_ADSDK_ERROR_EVENT"       payload AdSdkError
//   "MESSAGE_ADSDK_ADITEMS_READY"     no payload
//   "MESSAGE_REWARDED_VIDEO_COMPLETE" no payload
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "kit/ads/ad_base.h"

namespace engine {
class Node;
}

namespace kit {

enum class AdSdkError : int {
  undefine = 0,
  fetch_remoteconfig_error = 1,
  interstitial_show_nofill = 2,
  rewardvideo_show_nofill = 3,
  rewardinti_show_nofill = 4,
};

struct AdSdkEventArgs {
  AdBase* ad = nullptr;  // lives for the whole run (the facade owns every adapter)
  AdBase::AdEvent event = AdBase::AdEvent::banner_request;
};

inline constexpr std::string_view MESSAGE_ADSDK_EVENT = "MESSAGE_ADSDK_EVENT";
inline constexpr std::string_view MESSAGE_ADSDK_ERROR_EVENT = "MESSAGE_ADSDK_ERROR_EVENT";
inline constexpr std::string_view MESSAGE_ADSDK_ADITEMS_READY = "MESSAGE_ADSDK_ADITEMS_READY";
inline constexpr std::string_view MESSAGE_REWARDED_VIDEO_COMPLETE = "MESSAGE_REWARDED_VIDEO_COMPLETE";

// The adapter factory: a provider name in, an adapter (or null for an unknown name) out.
using AdCreateAdItemCallback = std::function<std::unique_ptr<AdBase>(const std::string& name)>;
// Supplier of the ad-break view object.
using AdBreakItemCallback = std::function<engine::Node*()>;
// Game hooks.
using AdIsRemoveAdCallback = std::function<bool()>;
using AdCheckShowBannerCallback = std::function<bool()>;
using AdCheckShowSelfAdCallback = std::function<bool()>;
using AdBannerStateCallback = std::function<void(bool shown)>;
using AdIsMuteCallback = std::function<bool()>;
using AdOpenShowCallback = std::function<void()>;
// Result of a full-screen show: true when it rewarded (rewarded formats) or closed.
using AdResultCallback = std::function<void(bool)>;
using AdCloseCallback = std::function<void()>;

// The hooks the game and the kit start-up set on the facade; null means the default of each.
struct AdSdkHooks {
  AdIsRemoveAdCallback isRemoveAdCallback;
  AdCheckShowBannerCallback checkShowBannerCallback;
  AdCheckShowSelfAdCallback checkShowSelfAdCallback;
  AdBannerStateCallback bannerStateCallback;
  AdBreakItemCallback adBreakItemCallback;
  AdIsMuteCallback adIsMuteCallback;
  AdOpenShowCallback adOpenShowCallback;

  bool IsRemoveAd() const { return isRemoveAdCallback && isRemoveAdCallback(); }
};

}  // namespace kit
