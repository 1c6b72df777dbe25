/*
 * Chooses which adapter's banner to show and reports the outcome to the game and through the
 * messenger. RefreshBanner passes its gates, picks the best loaded adapter, hides a different
 * current one, shows the pick and then reports. items_ and hooks_ are references that must outlive
 * the slot, and currentBanner_ does not own its adapter.
 */
#include "kit/ads/ad_banner_slot.h"

#include <string>

#include "kit/ads/ad_base.h"
#include "kit/ads/ad_item_set.h"
#include "kit/ads/ad_sdk_support.h"
#include "kit/config/ad_config.h"
#include "kit/util/bool_text.h"
#include "kit/util/kit_messenger.h"

namespace kit {

void AdBannerSlot::RefreshIfWanted() {
  if (autoShowBanner_ || bannerWanted_) RefreshBanner();
}

bool AdBannerSlot::CanShowBanner() {
  const bool can = !hooks_.checkShowBannerCallback || hooks_.checkShowBannerCallback();
  AdSdkLog("CanShowBanner : " + std::string(BoolText(can)));
  return can;
}

void AdBannerSlot::RefreshBanner() {
  if (!AdConfig::Instance().showBanner() || AdsAfterRateBlocked() || hooks_.IsRemoveAd() || !CanShowBanner()) return;
  AdBase* best = nullptr;
  for (auto& [name, ad] : items_.adItems()) {
    if (!ad->IsBannerLoaded()) continue;
    AdSdkLog(" ad = " + ad->ToString() + ", IsBannerLoaded = True, priority = " + std::to_string(ad->priorityBanner));
    // Strictly greater, so on a tie the first one met stays: priorities 3, 5, 5 pick the second
    // adapter.
    if (!best || ad->priorityBanner > best->priorityBanner) best = ad;
  }
  // With nothing loaded, the current banner and bannerWanted_ stay as they are.
  if (!best) return;
  if (currentBanner_ && currentBanner_->ToString() != best->ToString()) {
    AdSdkLog("Hide Current banner : " + currentBanner_->ToString());
    HideCurrentBanner();
  }
  AdSdkLog("Refresh banner!");
  currentBanner_ = best;
  best->ShowBanner();
  bannerWanted_ = true;
  NotifyBannerState();
  KitMessenger::Instance().Send(MESSAGE_ADSDK_EVENT, AdSdkEventArgs{best, AdBase::AdEvent::banner_show});
}

void AdBannerSlot::HideBanner() {
  bannerWanted_ = false;
  HideCurrentBanner();
}

void AdBannerSlot::HideCurrentBanner() {
  // Sent even when no banner is up; on a change of adapter the game thus hears false before the
  // new state.
  if (hooks_.bannerStateCallback) hooks_.bannerStateCallback(false);
  if (currentBanner_) {
    currentBanner_->HideBanner();
    currentBanner_ = nullptr;
  }
}

void AdBannerSlot::NotifyBannerState() {
  if (hooks_.bannerStateCallback) hooks_.bannerStateCallback(currentBanner_ && currentBanner_->IsBannerLoaded());
}

}  // namespace kit
