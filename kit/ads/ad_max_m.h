#pragma once
// The adapter in front of the mediation network: starts it with the app key, loads and shows
// banners, interstitials and rewarded videos through it, turns its callbacks into ad events,
// retries failed loads, reloads after every show, broadcasts ad revenue and offers the
// network's consent dialog when the configuration asks for it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/life_token.h"
#include "kit/ads/ad_base.h"
#include "services/mediation/mediation_types.h"

namespace kit {

// Payload of "Msg_AdAdMax_OnPaidEvent": the ad unit and the network's record, unchanged.
struct AdMaxPaidEvent {
  std::string adUnitId;
  services::AdInfo adInfo;
};

class AdMaxM : public AdBase {
 public:
  static constexpr std::string_view NAME = "maxm";
  static constexpr std::string_view Msg_AdAdMax_OnPaidEvent = "Msg_AdAdMax_OnPaidEvent";
  static constexpr std::string_view GDPR_FLAG = "max_gdpr";
  static constexpr std::string_view GDPR_EVENT = "Set_Max_GDPR";
  static constexpr float RELOAD_DELAY_SECONDS = 0;

  AdMaxM();
  ~AdMaxM() override;

  std::string ToString() const override { return std::string(NAME); }
  void HideBanner() override;
  void ShowRewardedVideo() override;
  bool IsInterstitalLoaded() override;
  void SetMute() override;
  bool IsMediationClass() const override { return true; }
  void DoInit() override;
  void ShowInterstitial() override;
  void LoadInterstitial() override;
  bool IsVideoLoaded() override;
  void ShowBanner() override;
  void LoadBanner() override;
  void LoadVideo() override;
  bool IsBannerLoaded() override { return bannerLoaded; }

  // Hooks for bids: a local extra parameter on the unit, then its load.
  void SetExtraAndLoadInterstitial(const std::string& key, const std::string& value);
  void SetExtraAndLoadVideo(const std::string& key, const std::string& value);
  void SetExtraAndLoadBanner(const std::string& key, const std::string& value);

  bool rewardReceived = false;
  // game-clock seconds of the last load of each format; negative before the first
  double interstitialLoadTime = -1;
  double videoLoadTime = -1;

 private:
  void OnSdkInitialized(const services::SdkConfiguration& configuration);
  void RegisterCallbacks();
  void RegisterInterstitialCallbacks();
  void RegisterRewardedCallbacks();
  void RegisterBannerCallbacks();
  void OnRewardedHidden();
  void BroadcastRevenue(const std::string& unit, const services::AdInfo& info);
  double GameTime() const;
  // Network callbacks run on the main thread: one made on another thread is handed over.
  template <class... Args>
  std::function<void(const Args&...)> OnMain(
      std::type_identity_t<std::function<void(AdMaxM&, const Args&...)>> handler);

  engine::LifeToken alive_;
};

}  // namespace kit
