/*
 * Turns an ad-facade error number into an event name by choosing a short name and putting it into
 * the shared format.
 */
#include "kit/analytics/event_define.h"

#include <fmt/format.h>

namespace kit {
namespace {
// the ad facade's error values that have an event
constexpr int FETCH_REMOTECONFIG_ERROR = 1;
constexpr int INTERSTITIAL_SHOW_NOFILL = 2;
constexpr int REWARDVIDEO_SHOW_NOFILL = 3;
}  // namespace

std::string EventDefine::SdkErrorEventKey(AdSdkError error) { return SdkErrorEventKey(static_cast<int>(error)); }

std::string EventDefine::SdkErrorEventKey(int error) {
  std::string_view name;
  switch (error) {
    case FETCH_REMOTECONFIG_ERROR: name = SdkError_Remoteconfig_Fetch; break;
    case INTERSTITIAL_SHOW_NOFILL: name = SdkError_ShowInti_Nofill; break;
    case REWARDVIDEO_SHOW_NOFILL: name = SdkError_ShowRewardVideo_Nofill; break;
    // The empty string tells the caller that this error has no event.
    default: return {};
  }
  // Error 1 gives "SdkError:Remoteconfig_Fetch".
  return fmt::format(fmt::runtime(SDK_ERROR_FORMAT), name);
}

}  // namespace kit
