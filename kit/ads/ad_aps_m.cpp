/*
 * Creates the adapter and copies its switches, app key and ad ids from one option group into
 * public fields, then logs a summary. While RUNS_ON_PHONE is false, Init leaves before touching
 * the config, so the fields keep their defaults: switches off, strings empty.
 */
#include "kit/ads/ad_aps_m.h"

#include "kit/ads/ad_base.h"
#include "kit/config/ad_config.h"
#include "kit/config/config_log.h"
#include "kit/util/pell_log.h"

namespace kit {

std::unique_ptr<AdAPSM> AdAPSM::Create() {
  auto aps = std::make_unique<AdAPSM>();
  aps->Init();
  return aps;
}

void AdAPSM::Init() {
  if (!RUNS_ON_PHONE) return;
  const AdConfig::Opts opts = AdConfig::Instance().GetOpts(GROUP);
  on = AdConfig::GetOptAsSwitch(opts, "on");
  fvOn = AdConfig::GetOptAsSwitch(opts, "fv_on");
  appKey = AdConfig::GetOptAsString(opts, "app_key", "");
  bannerId = AdConfig::GetOptAsString(opts, "aps_b", "");
  intiId = AdConfig::GetOptAsString(opts, "aps_f", "");
  intiVideoId = AdConfig::GetOptAsString(opts, "aps_fv", "");
  rewardVideoId = AdConfig::GetOptAsString(opts, "aps_v", "");
  const auto b = [](bool v) { return std::string(BoolText(v)); };
  // Ids go through LoggedId, and the app key is left out of the line.
  PellLog::Debug(AdBase::TAG, "aps on:" + b(on) + ", bannerId:" + LoggedId(bannerId) + ", intiId:" + LoggedId(intiId) +
                                  ", intiVideoId:" + LoggedId(intiVideoId) + ", rewardVideoId:" + LoggedId(rewardVideoId) +
                                  ", fv_on:" + b(fvOn));
}

}  // namespace kit
