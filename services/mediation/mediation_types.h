#pragma once
// The records the mediation network hands to its callbacks.
#include <functional>
#include <string>

namespace services {

// Whether the network's own consent dialog should be offered where the player lives.
enum class ConsentDialogState { Unknown = 0, Applies = 1, DoesNotApply = 2 };

struct SdkConfiguration {
  ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdInfo {
  std::string adUnitId;
  std::string networkName;
  std::string placement;
  double revenue = 0;  // in dollars, for one impression
};

struct Reward {
  std::string label;
  int amount = 0;
};

enum class BannerPosition { TopCenter, BottomCenter };

enum class AdFormat { Interstitial, Rewarded, Banner };

// Callbacks of full-screen units (interstitial and rewarded share the shape; the reward
// callback is only ever called for rewarded units).
struct FullscreenCallbacks {
  std::function<void(const std::string& unit, const AdInfo&)> onLoaded;
  std::function<void(const std::string& unit, const AdError&)> onLoadFailed;
  std::function<void(const std::string& unit, const AdInfo&)> onDisplayed;
  std::function<void(const std::string& unit, const AdInfo&)> onClicked;
  std::function<void(const std::string& unit, const AdInfo&)> onHidden;
  std::function<void(const std::string& unit, const AdError&, const AdInfo&)> onDisplayFailed;
  std::function<void(const std::string& unit, const AdInfo&)> onRevenuePaid;
  std::function<void(const std::string& unit, const Reward&, const AdInfo&)> onReceivedReward;
};

struct BannerCallbacks {
  std::function<void(const std::string& unit, const AdInfo&)> onLoaded;
  std::function<void(const std::string& unit, const AdError&)> onLoadFailed;
  std::function<void(const std::string& unit, const AdInfo&)> onExpanded;
  std::function<void(const std::string& unit, const AdInfo&)> onCollapsed;
  std::function<void(const std::string& unit, const AdInfo&)> onClicked;
  std::function<void(const std::string& unit, const AdInfo&)> onRevenuePaid;
};

}  // namespace services
