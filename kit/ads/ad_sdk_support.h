#pragma once
// What every part of the ad facade shares: its log line, its clock and the rating gate.
#include <cstdint>
#include <string_view>

namespace kit {

inline constexpr std::string_view AD_SDK_TAG = "[Pell.AdSdk]";

// A debug line under the facade's tag, prefixed with the kit's ad version.
void AdSdkLog(std::string_view message);
// Unix milliseconds of the wall clock (fixed in tests).
int64_t AdSdkNow();
// Interstitials, banners and rectangles wait for the player's rating when the configuration
// says so.
bool AdsAfterRateBlocked();

}  // namespace kit
