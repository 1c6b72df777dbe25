#include "kit/ads/ad_sdk_support.h"

#include <string>

#include "engine/core/wall_clock.h"
#include "kit/config/ad_config.h"
#include "kit/rate/rate_controller.h"
#include "kit/util/debug_lines.h"
#include "kit/util/pell_log.h"
#include "kit/util/version.h"

namespace kit {

void AdSdkLog(std::string_view message) {
  if (!DebugLinesOn()) return;
  PellLog::Debug(AD_SDK_TAG, "[" + std::string(Version::ADSDK_VERSION) + "] " + std::string(message));
}

int64_t AdSdkNow() { return engine::WallClock::UnixMillis(); }

bool AdsAfterRateBlocked() { return AdConfig::Instance().adAfterRate() && !RateController::Instance().rated(); }

}  // namespace kit
