#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kit {

// The bidding adapter: reads its option group and stays inert (nothing creates it and its
// requests never call back).
class AdAPSM {
 public:
  static constexpr std::string_view GROUP = "aps_id";
  using BidCallback = std::function<void(bool success, const std::string& key, const std::string& value)>;
  using BannerBidCallback = std::function<void(const std::string& key, const std::string& value)>;

  static std::unique_ptr<AdAPSM> Create();
  // Reads the group only on a phone; elsewhere it returns at once.
  void Init();
  bool IsInited() const { return false; }
  bool IsIntiVideoOn() const { return fvOn; }

  void RequestBannerAdMax(BannerBidCallback) {}
  void RequestIntiAdMax(BidCallback) {}
  void RequestIntiVideoAdMax(BidCallback) {}
  void RequestRewardVideoAdMax(BidCallback) {}
  void RequestBannerAlt(std::function<void()>) {}
  void RequestIntiAlt(std::function<void()>) {}
  void RequestIntiVideoAlt(std::function<void()>) {}
  void RequestRewardedVideoAlt(std::function<void()>) {}
  void ReLoadBannerAlt() {}
  void DisposeBannerAd() {}

  bool on = false;
  bool fvOn = false;
  std::string appKey;
  std::string bannerId;
  std::string intiId;
  std::string intiVideoId;
  std::string rewardVideoId;

  // Whether the program runs on a phone; the desktop build never does.
  static constexpr bool RUNS_ON_PHONE = false;
};

}  // namespace kit
