#pragma once
// The kit's own campaigns: reads the campaign file, builds one campaign per promoted app
// (leaving out this app and apps already installed), has every picture and icon fetched into
// the device cache, and answers which campaign to show next.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/life_token.h"
#include "engine/core/singleton.h"
#include "engine/routine/routine.h"
#include "kit/selfad/self_ad_campaign.h"
#include "kit/util/kit_host.h"

namespace kit {

struct JsonSelfAdJsonApp;
struct SelfAdLine;

class SelfAd : public engine::Singleton<SelfAd> {
 public:
  static constexpr const char* HOST_NAME = "SelfAd";
  // The campaign folder the build generates among the assets, read through file://.
  static constexpr const char* CAMPAIGN_FOLDER = "SelfAd";
  static constexpr const char* CONF_PATH = "/remote_config/conf/normal.conf";
  static constexpr const char* ICON_PATH = "/remote_config/icon/";
  static constexpr const char* PIC_PATH = "/remote_config/pic/";
  static constexpr int CONFIG_RETRY = 3;
  static constexpr float CONFIG_DELAY = 0;
  static constexpr int DEFAULT_LINE_PRIORITY = 1;
  // What one campaign file may ask for; the rest is skipped with a warning. A campaign file is
  // a few kilobytes; a hostile one must not cost the frame loop or the disk more than this.
  static constexpr size_t MAX_CONF_BYTES = size_t(512) << 10;
  static constexpr size_t MAX_CAMPAIGNS = 16;
  static constexpr size_t MAX_ICON_LINES = 16;
  static constexpr size_t MAX_PICTURE_LINES = 4;  // of each orientation, per campaign
  // Cache files of retired campaigns removed a fixed-rate step.
  static constexpr size_t RETIRED_PER_STEP = 8;

  // built-in locations, used for an empty text
  static std::string conf_url();
  static std::string icon_url();
  static std::string pic_url();

  SelfAd() = default;
  ~SelfAd();

  // First call only. Each location must be http or https; an empty one (or any other)
  // takes its built-in location.
  void Init(std::string_view confUrl, std::string_view iconUrl, std::string_view picUrl);

  bool InterstitialReady(bool portrait);
  // The next loaded campaign of the orientation, which then goes to the back; null when none.
  SelfAdCampaign* GetInterstitial(bool portrait);
  bool TryGetAdCampaign(std::string_view id, bool portrait, SelfAdCampaign*& campaign);
  std::vector<SelfAdCampaign*> GetAllAds() const;

  bool isInit() const { return isInit_; }
  const std::string& mConfUrl() const { return mConfUrl_; }
  const std::string& mIconUrl() const { return mIconUrl_; }
  const std::string& mPicUrl() const { return mPicUrl_; }

 private:
  void OnConfigDownloaded(const std::string& text);
  engine::Routine OnFetchConfig(std::string text);
  std::shared_ptr<SelfAdCampaign> BuildCampaign(const JsonSelfAdJsonApp& app,
                                                const std::vector<SelfAdLine>& portrait,
                                                const std::vector<SelfAdLine>& landscape,
                                                const SelfAdCampaign::Assets& icons) const;

  bool isInit_ = false;
  std::string mConfUrl_;
  std::string mIconUrl_;
  std::string mPicUrl_;
  std::vector<std::shared_ptr<SelfAdCampaign>> campaigns;
  bool portraitReady = false;
  bool landscapeReady = false;

  KitHost host_{HOST_NAME};
  engine::RoutineHandle fetch_;
  engine::LifeToken alive_;  // for the download's callback
};

}  // namespace kit
