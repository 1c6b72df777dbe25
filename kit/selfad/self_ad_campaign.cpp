/*
 * Answers whether a campaign can be shown and hands out the paths of its loaded pictures and
 * icons. The loaded tests share one helper that remembers success, while the two getters look at
 * the assets afresh on each call.
 */
#include "kit/selfad/self_ad_campaign.h"

#include <algorithm>

#include "kit/selfad/ad_utils.h"
#include "kit/util/pell_log.h"

namespace kit {

// `flag` is the caller's remembered answer: once true, the assets are not searched again. An empty
// list gives false.
bool SelfAdCampaign::Loaded(const Assets& assets, bool& flag) const {
  if (packageInstalled) return flag;
  if (!flag) flag = std::any_of(assets.begin(), assets.end(), [](const auto& a) { return a->isLoaded; });
  return flag;
}

bool SelfAdCampaign::IsPortraitLoaded() { return Loaded(portraitPics, portraitLoaded); }
bool SelfAdCampaign::IsLandscapeLoaded() { return Loaded(landscapePics, landscapeLoaded); }
bool SelfAdCampaign::IsIconLoaded() { return Loaded(icons, iconLoaded); }

// Either orientation counts, as the adapter's loaded test expects.
bool SelfAdCampaign::IsInterstitialLoaded(bool /*portrait*/) {
  return IsPortraitLoaded() || IsLandscapeLoaded();
}

std::string SelfAdCampaign::GetInterstitial(bool portrait) const {
  std::vector<const SelfAdAsset*> loaded;
  for (const auto& a : portrait ? portraitPics : landscapePics) {
    if (a->isLoaded) loaded.push_back(a.get());
  }
  // The empty case must leave before the random pick, which needs at least one entry to index.
  if (loaded.empty()) return {};
  return loaded[AdUtils::GetRandomInt(static_cast<int>(loaded.size()))]->assetUrl;
}

std::string SelfAdCampaign::GetIconUnit() {
  auto it = std::find_if(icons.begin(), icons.end(), [](const auto& a) { return a->isLoaded; });
  if (it == icons.end()) return {};
  // The copy keeps the icon alive while it moves to the back. With two loaded icons a and b,
  // successive calls give a, b, a.
  std::shared_ptr<SelfAdAsset> icon = *it;
  icons.erase(it);
  icons.push_back(icon);
  PellLog::Debug("GetIconUnit " + icon->ToString());
  return icon->assetUrl;
}

}  // namespace kit
