#include "kit/rate/rate_controller.h"

#include <limits>

#include <fmt/format.h>

#include "kit/config/ad_config.h"
#include "kit/util/pell_log.h"
#include "kit/util/pell_player_prefs.h"
#include "services/device/device_bridge.h"

namespace kit {

void to_json(nlohmann::json& j, const RateCtrlSaveDate& r) {
  j = nlohmann::json{{"askedRateTime", r.askedRateTime}, {"isRated", r.isRated}};
}

void from_json(const nlohmann::json& j, RateCtrlSaveDate& r) {
  r = RateCtrlSaveDate{};
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "not an object", &j);
  const auto asked = j.find("askedRateTime");
  if (asked != j.end()) {
    const bool fits = asked->is_number_integer() && asked->get<int64_t>() >= std::numeric_limits<int>::min() &&
                      asked->get<int64_t>() <= std::numeric_limits<int>::max();
    if (fits) {
      r.askedRateTime = asked->get<int>();
    } else {
      PellLog::Warning("RateCtrlSaveDate: askedRateTime unreadable, 0 used");
    }
  }
  const auto rated = j.find("isRated");
  if (rated != j.end()) {
    if (rated->is_boolean()) {
      r.isRated = rated->get<bool>();
    } else {
      PellLog::Warning("RateCtrlSaveDate: isRated unreadable, false used");
    }
  }
}

RateController::RateController() {
  if (auto stored = PellPlayerPrefs::LoadFromJson<RateCtrlSaveDate>(SAVE_KEY)) saveData = *stored;
}

void RateController::Save() const { PellPlayerPrefs::SaveJsonData(SAVE_KEY, saveData); }

bool RateController::IsShowRate() {
  if (saveData.isRated) {
    PellLog::Debug("RateController not allow to rate or already rated!");
    return false;
  }
  if (saveData.askedRateTime < std::numeric_limits<int>::max()) ++saveData.askedRateTime;
  Save();
  AdConfig& config = AdConfig::Instance();
  if (!config.ready()) return false;
  const int ratePop = AdConfig::GetOptAsInt(config.GetOpts(AdConfig::GROUP_APP_OPTS), RATE_POP_KEY, 0);
  if (ratePop <= 0) return false;
  return saveData.askedRateTime % ratePop == 0;
}

void RateController::Rate(int stars, std::string_view appId) {
  saveData.isRated = true;
  Save();
  if (stars > TOP_RATING_ABOVE) ShowRate(appId);
  PellLog::Debug(fmt::format("RateController Rate star = {} , appId : {}", stars, appId));
}

void RateController::SetRated(bool value) {
  saveData.isRated = value;
  Save();
}

std::string RateController::StoreLink(StorePlatform platform, std::string_view appId, std::string_view packageName) {
  switch (platform) {
    case StorePlatform::Android:
      return std::string(ANDROID_STORE_LINK) + std::string(packageName);
    case StorePlatform::IOS:
      return appId.empty() ? std::string() : fmt::format(IOS_REVIEW_LINK, IOS_STORE_HOST, appId);
    case StorePlatform::Other:
      break;
  }
  return {};
}

void RateController::ShowRate(std::string_view appId) {
  services::DeviceBridge& device = services::DeviceBridge::Instance();
  const std::string link = StoreLink(PLATFORM, appId, device.PackageName());
  if (!link.empty()) device.OpenUrl(link);
}

}  // namespace kit
