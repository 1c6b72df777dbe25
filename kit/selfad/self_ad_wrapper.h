#pragma once
// The "own" ad adapter: the facade shows the kit's campaigns through it as interstitials, in
// the view "PellAdsWindow" under the ad canvas. It has no banner.
#include <string>
#include <string_view>

#include "engine/scene/weak.h"
#include "kit/selfad/ad_self_base.h"

namespace engine {
class Node;
}

namespace kit {

class SelfAd;
class SelfAdInterstitial;

class SelfAdWrapper : public AdSelfBase {
 public:
  // UI units kept free for a banner by the self-promotion views
  static constexpr int BANNER_HEIGHT = 100;
  static constexpr std::string_view NAME = "own";
  static constexpr std::string_view OPTS_GROUP = "own_opts";
  static constexpr std::string_view INTERSTITIAL_TEMPLATE = "PellAdsWindow";
  static constexpr std::string_view INTERSTITIAL_TAG = "Interstitial";

  std::string ToString() const override { return std::string(NAME); }
  void Init(engine::Node* parent, EventCallback callback) override;
  void ShowInterstitial() override;
  void ShowInterstitial(SelfAdCampaign* campaign, const std::string& tag) override;
  bool IsInterstitalLoaded() override;
  bool IsBannerLoaded() override { return false; }
  void ShowBanner() override { Log("SelfAdWrapper ShowBanner"); }
  void HideBanner() override { Log("SelfAdWrapper ShowBanner"); }
  void ChangeParent(engine::Node* parent) override;
  engine::Node* GetAdCanvas() const { return adCanvas.Get(); }

  // Leaves room for the banner at the facade's banner position: the box's bottom (or top)
  // edge moves in by BANNER_HEIGHT; a custom position leaves the box alone.
  static void FitToBanner(engine::Node& box);

 private:
  void FindInterstitial();
  // Nothing could be shown: the facade must not wait for a close.
  void ShowFailed();

  SelfAd* selfAd = nullptr;
  engine::Weak<engine::Node> adCanvas;
  engine::Weak<SelfAdInterstitial> uiInterstitial;
};

}  // namespace kit
