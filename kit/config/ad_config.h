#pragma once
// The kit's one entry to configuration. Init is handed the providers; a routine on the
// config's own scene object picks the provider of the wanted mode, waits until it has values
// (falling back to the local defaults on the tenth poll), reads the fixed option groups into
// the typed properties and broadcasts "MESSAGE_ADCONFIG_READY". Afterwards option groups are
// parsed on demand (GetOpts) and plain values read through the provider.
//
// An option group is one value holding "key=value" items separated by ";":
//   "banner_on=1;full_on=1;retry_times=3"
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/routine/routine.h"
#include "kit/config/remote_config_provider.h"
#include "kit/util/kit_host.h"
#include "kit/util/ordered_map.h"

namespace kit {

class AdConfig : public engine::Singleton<AdConfig> {
 public:
  using ProviderPtr = std::shared_ptr<RemoteConfigProvider>;
  using Opts = OrderedMap;

  static constexpr std::string_view MESSAGE_ADCONFIG_READY = "MESSAGE_ADCONFIG_READY";
  static constexpr std::string_view HOST_NAME = "AdConfig";

  // values of `mediation`, `full_mode` and `bannerType`
  static constexpr int MEDIATION_CLOSE = 0;
  static constexpr int MEDIATION_OPEN = 1;
  static constexpr int FULL_MODE_TIMES = 0;
  static constexpr int FULL_MODE_CD = 1;
  static constexpr int BANNER_TYPE_ADAPTIVE = 0;
  static constexpr int BANNER_TYPE_STANDARD = 1;
  static constexpr int BANNER_TYPE_SMART = 2;

  // the wait for the provider
  static constexpr double POLL_INTERVAL_SECONDS = 1.0;
  static constexpr int LOCAL_FALLBACK_POLL = 10;

  // a switch is on only at this value
  static constexpr int SWITCH_ON = 1;

  // group names
  static constexpr std::string_view GROUP_AD_PROVIDER = "ad_provider";
  static constexpr std::string_view GROUP_ADM_PROVIDER = "adm_provider";
  static constexpr std::string_view GROUP_AD_BREAK = "ad_break";
  static constexpr std::string_view GROUP_APP_OPTS = "app_opts";
  static constexpr std::string_view GROUP_AD_OPTS = "ad_opts";
  static constexpr std::string_view GROUP_FULL_OPTS_EXTRA = "full_opts_extra";
  static constexpr std::string_view GROUP_AGE_OPTS = "age_opts";
  // groups whose values are ad unit ids or keys: never written to a log line
  static constexpr std::string_view IDS_GROUP_SUFFIX = "_ids";
  static constexpr std::string_view GROUP_APS_ID = "aps_id";

  // defaults
  static constexpr int DEFAULT_VIDEO_MENU = 10;
  static constexpr int DEFAULT_SHOW_INTERVAL = 3;  // before ready only
  static constexpr int DEFAULT_FOR_CHILD_AGE = 18;

  AdConfig() = default;
  ~AdConfig();

  // ---- start ----------------------------------------------------------------------------
  // First call only: the values before ready, the list kept, the routine started on the
  // config's scene object. `wantedMode` is the mode the kit settings ask for.
  void Init(std::vector<ProviderPtr> list, RemoteMode wantedMode = RemoteMode::Engine);
  bool initStarted() const { return initStarted_; }
  bool ready() const { return ready_; }
  bool RemoteConfigReady() const;
  RemoteConfigProvider* provider() const { return provider_.get(); }
  const std::vector<ProviderPtr>& providerList() const { return providerList_; }
  int waitInitTicks() const { return waitInitTicks_; }

  // ---- option groups ---------------------------------------------------------------------
  // The group parsed afresh; empty unless a provider is set and ready.
  Opts GetOpts(std::string_view group);
  // "k=v;k2=v2" read into an ordered map: pieces without "=" or with an empty key skipped,
  // the value is all after the first "=", a repeated key keeps its first place with the last
  // value, nothing trimmed.
  static Opts ParserParams2Dict(std::string_view text);
  // The strict reader: pieces that split at "=" into exactly two parts, duplicates kept.
  static std::vector<std::pair<std::string, std::string>> ParserParams(std::string_view text);
  // Typed reads; `dict` may be null. Integers allow a sign and surrounding blanks.
  static int GetOptAsInt(const Opts* dict, std::string_view key, int defaultValue);
  static std::string GetOptAsString(const Opts* dict, std::string_view key, std::string_view defaultValue);
  static double GetOptAsDoublt(const Opts* dict, std::string_view key, int defaultValue);
  static int GetOptAsInt(const Opts& dict, std::string_view key, int defaultValue) {
    return GetOptAsInt(&dict, key, defaultValue);
  }
  static std::string GetOptAsString(const Opts& dict, std::string_view key, std::string_view defaultValue) {
    return GetOptAsString(&dict, key, defaultValue);
  }
  static double GetOptAsDoublt(const Opts& dict, std::string_view key, int defaultValue) {
    return GetOptAsDoublt(&dict, key, defaultValue);
  }
  // on only at exactly 1
  static bool GetOptAsSwitch(const Opts& dict, std::string_view key);
  // whether a group's values are ad unit ids or keys (kept out of log lines)
  static bool IsSecretGroup(std::string_view group);

  // ---- plain values ------------------------------------------------------------------------
  // From the ready provider, else the default; a failing read logs a warning and gives the
  // default.
  std::string StringValue(std::string_view key, std::string_view defaultValue);
  bool BoolValue(std::string_view key, bool defaultValue);
  double DoubleValue(std::string_view key, double defaultValue);
  // DoubleValue truncated toward zero; NaN or out of int range gives the default.
  int IntVal(std::string_view key, int defaultValue);
  bool HasKey(std::string_view key);
  bool IsMediationOpen() const;

  // ---- typed properties ----------------------------------------------------------------------
  const std::vector<std::string>& providers() const { return providers_; }
  const std::vector<std::string>& mediation_providers() const { return mediation_providers_; }
  const std::vector<std::string>& adBreaks() const { return adBreaks_; }
  int force_redirect() const { return force_redirect_; }
  const std::string& redirect_url() const { return redirect_url_; }
  bool adSwitchMenu() const { return adSwitchMenu_; }
  bool adAfterRate() const { return adAfterRate_; }
  int adResume() const { return adResume_; }
  bool showBanner() const { return showBanner_; }
  bool showInterstitial() const { return showInterstitial_; }
  bool showRewardedVideo() const { return showRewardedVideo_; }
  bool showRVInti() const { return showRVInti_; }
  bool showRectangle() const { return showRectangle_; }
  const std::string& skip_version() const { return skip_version_; }
  int retry_times() const { return retry_times_; }
  int retry_interval() const { return retry_interval_; }
  int mediation() const { return mediation_; }
  int mediation2() const { return mediation2_; }
  int bannerType() const { return bannerType_; }
  int video_menu() const { return video_menu_; }
  int show_delay() const { return show_delay_; }
  int show_interval() const { return show_interval_; }
  int show_cd() const { return show_cd_; }
  int full_mode() const { return full_mode_; }
  int forChildAge() const { return forChildAge_; }

 private:
  engine::Routine InitRoutine(RemoteMode wantedMode);
  void ChooseProvider(RemoteMode wantedMode);
  void ReadGroups();
  void ReadNameList(std::string_view group, std::vector<std::string>& out, std::string_view countLine,
                    std::string_view entryLine, bool countFirst);

  KitHost host_{std::string(HOST_NAME)};
  engine::RoutineHandle routine_;  // stopped with the config, so it never resumes on a config that is gone
  std::vector<ProviderPtr> providerList_;
  ProviderPtr provider_;
  bool initStarted_ = false;
  bool ready_ = false;
  int waitInitTicks_ = 0;

  std::vector<std::string> providers_;
  std::vector<std::string> mediation_providers_;
  std::vector<std::string> adBreaks_;
  int force_redirect_ = 0;
  std::string redirect_url_;
  bool adSwitchMenu_ = false;
  bool adAfterRate_ = false;
  int adResume_ = 0;
  bool showBanner_ = false;
  bool showInterstitial_ = false;
  bool showRewardedVideo_ = false;
  bool showRVInti_ = false;
  bool showRectangle_ = false;
  std::string skip_version_;
  int retry_times_ = 0;
  int retry_interval_ = 0;
  int mediation_ = 0;
  int mediation2_ = 0;
  int bannerType_ = 0;
  int video_menu_ = DEFAULT_VIDEO_MENU;
  int show_delay_ = 0;
  int show_interval_ = DEFAULT_SHOW_INTERVAL;
  int show_cd_ = 0;
  int full_mode_ = 0;
  int forChildAge_ = 0;
};

}  // namespace kit
