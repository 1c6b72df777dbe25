/*
 * Builds the adapters from a list of provider names, starts them and passes group calls on to
 * them. Ownership and lookup are kept apart: ownedAdItems_ holds whatever the factory made, while
 * adItems_ holds plain pointers to the adapters in use. One of the two Make methods has to fill
 * the set before a request pass can reach any adapter.
 */
#include "kit/ads/ad_item_set.h"

#include "kit/ads/ad_sdk.h"
#include "kit/ads/ad_sdk_support.h"
#include "kit/selfad/self_ad_wrapper.h"

namespace kit {

AdBase* AdItemSet::Make(const AdCreateAdItemCallback& factory, const std::string& name) {
  std::unique_ptr<AdBase> item = factory(name);
  if (!item) return nullptr;
  // Ownership is taken before the pointer is handed out, so an adapter that is skipped, or whose
  // entry is replaced by a repeated name, still stays alive.
  ownedAdItems_.push_back(std::move(item));
  return ownedAdItems_.back().get();
}

void AdItemSet::PutAdItem(const std::string& name, AdBase* item) {
  for (auto& entry : adItems_) {
    if (entry.first == name) {
      entry.second = item;  // a repeated name takes the earlier entry's place
      return;
    }
  }
  adItems_.emplace_back(name, item);
}

void AdItemSet::MakeWaterfall(const std::vector<std::string>& names, const AdCreateAdItemCallback& factory,
                              engine::Node* canvas, const AdBase::EventCallback& callback,
                              const OwnAdapterHook& onOwn) {
  for (const std::string& name : names) {
    AdBase* item = Make(factory, name);
    if (!item) continue;
    if (name == SelfAdWrapper::NAME) onOwn(item);
    if (item->IsMediationClass()) continue;  // not used without mediation
    // The position is set before Init, so a banner load that starts during Init already finds it.
    item->SetBannerPosition(AdSdk::BANNER_POSITION);
    item->Init(canvas, callback);
    PutAdItem(name, item);
  }
}

size_t AdItemSet::MakeMediation(const std::vector<std::string>& names, const AdCreateAdItemCallback& factory,
                                engine::Node* canvas, const AdBase::EventCallback& callback,
                                const OwnAdapterHook& onOwn) {
  std::vector<Entry> waterfall;
  std::vector<Entry> mediation;
  for (const std::string& name : names) {
    AdBase* item = Make(factory, name);
    if (name == SelfAdWrapper::NAME) onOwn(item);
    if (!item) continue;
    (item->IsMediationClass() ? mediation : waterfall).emplace_back(name, item);
    item->SetBannerPosition(AdSdk::BANNER_POSITION);
    PutAdItem(name, item);
  }
  // By now the whole set is filled, so FindAdItem works for each name during any Init. The
  // waterfall group starts first whatever the list order: for a mediation adapter A followed by a
  // waterfall adapter B, B starts before A.
  for (auto& [name, item] : waterfall) {
    item->Init(canvas, callback);
    AdSdkLog("DoInitMediationAds waterfall adList : " + name);
  }
  for (auto& [name, item] : mediation) {
    item->Init(canvas, callback);
    AdSdkLog("DoInitMediationAds mediation adList : " + name);
  }
  return mediation.size();
}

AdBase* AdItemSet::FindAdItem(std::string_view name) const {
  for (const auto& [key, ad] : adItems_)
    if (key == name) return ad;
  return nullptr;
}

void AdItemSet::RequestAllFormats() {
  for (auto& [name, ad] : adItems_) {
    if (hooks_.adIsMuteCallback && hooks_.adIsMuteCallback()) ad->SetMute();
    ad->RequestBanner();
    ad->RequestInterstitial();
    ad->RequestVideo();
    ad->RequestRVInti();
  }
  // Marks that the pass was made, not that an ad was found; it is set even for an empty set.
  adsRequested_ = true;
}

void AdItemSet::SetMute() {
  for (auto& [name, ad] : adItems_) ad->SetMute();
}

void AdItemSet::OnPause(bool paused) {
  for (auto& [name, ad] : adItems_) ad->OnPause(paused);
}

void AdItemSet::ChangeParent(engine::Node* root) {
  for (auto& [name, ad] : adItems_) ad->ChangeParent(root);
}

void AdItemSet::SetAdItemActive(const std::string& name, bool active) {
  // An unknown name is ignored.
  if (AdBase* ad = FindAdItem(name)) ad->SetActive(active);
}

}  // namespace kit
