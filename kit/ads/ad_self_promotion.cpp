#include "kit/ads/ad_self_promotion.h"

#include <algorithm>

#include "engine/screen/screen.h"
#include "kit/ads/ad_sdk_support.h"
#include "kit/config/ad_config.h"
#include "kit/selfad/ad_self_base.h"
#include "kit/selfad/self_ad.h"

namespace kit {

bool AdSelfPromotion::IsScreenPortrait() {
  const engine::Screen& screen = engine::Screen::Instance();
  return screen.height() >= screen.width();
}

void AdSelfPromotion::TakeOwnAdapter(AdBase* item) {
  ParseRecommendOpt();
  selfAdItem_ = item;
  showSelfAd_ = true;
}

void AdSelfPromotion::ParseRecommendOpt() {
  const AdConfig::Opts opts = AdConfig::Instance().GetOpts(RECOMMEND_GROUP);
  if (AdConfig::GetOptAsInt(opts, "exe", 0) <= 0) return;
  const std::string ids = AdConfig::GetOptAsString(opts, "ids", "");
  if (ids.empty()) return;
  size_t pieces = 0;
  size_t start = 0;
  for (;;) {
    const size_t end = ids.find(RECOMMEND_SEPARATOR, start);
    recommendAds_.push_back(ids.substr(start, end == std::string::npos ? std::string::npos : end - start));
    ++pieces;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  AdSdkLog("ParseRecommendOpt recommendAds: " + std::to_string(recommendAds_.size()) + ", ids_str: " + ids +
           ", ids: " + std::to_string(pieces));
}

bool AdSelfPromotion::IsShowSelfAd() {
  if (hooks_.checkShowSelfAdCallback) showSelfAd_ = hooks_.checkShowSelfAdCallback();
  return showSelfAd_;
}

SelfAdCampaign* AdSelfPromotion::GetRecommendCampaign() {
  const bool portrait = IsScreenPortrait();
  for (auto it = recommendAds_.begin(); it != recommendAds_.end(); ++it) {
    SelfAdCampaign* campaign = nullptr;
    if (!SelfAd::Instance().TryGetAdCampaign(*it, portrait, campaign)) continue;
    std::rotate(it, it + 1, recommendAds_.end());  // the hit goes to the back of the rotation
    return campaign;
  }
  return nullptr;
}

SelfAdCampaign* AdSelfPromotion::GetQuitSelfAdCampaign() {
  return SelfAd::Instance().GetInterstitial(IsScreenPortrait());
}

void AdSelfPromotion::ShowInterstitial(SelfAdCampaign& campaign, const std::string& placement) {
  if (auto* own = dynamic_cast<AdSelfBase*>(selfAdItem_)) own->ShowInterstitial(&campaign, placement);
}

}  // namespace kit
