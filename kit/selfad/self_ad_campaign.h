#pragma once
// One promoted app: its link, its pictures per orientation and its icons. Each loaded test
// remembers a true answer; an app already installed never counts as loaded.
#include <memory>
#include <string>
#include <vector>

#include "kit/selfad/self_ad_asset.h"

namespace kit {

class SelfAdCampaign {
 public:
  using Assets = std::vector<std::shared_ptr<SelfAdAsset>>;

  bool IsPortraitLoaded();
  bool IsLandscapeLoaded();
  bool IsIconLoaded();
  bool IsInterstitialLoaded(bool portrait);
  // A loaded picture of the orientation, picked at random; "" when none.
  std::string GetInterstitial(bool portrait) const;
  // The first loaded icon, which then goes to the back; "" when none.
  std::string GetIconUnit();
  std::string ToString() const { return "SelfAdCampaign"; }

  std::string id;
  std::string url;
  int priority = 0;
  std::string title;
  std::string desc;
  int reward = 0;
  bool packageInstalled = false;
  Assets portraitPics;
  Assets landscapePics;
  Assets icons;
  bool portraitLoaded = false;
  bool landscapeLoaded = false;
  bool iconLoaded = false;

 private:
  bool Loaded(const Assets& assets, bool& flag) const;
};

}  // namespace kit
