/*
 * Shows one campaign's picture full screen. SetAd must come before ShowAdInterstitial, which reads
 * the campaign to load its picture.
 */
#include "kit/selfad/self_ad_interstitial.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "kit/analytics/event_define.h"

namespace kit {

void SelfAdInterstitial::Start() {
  SetBtnOnClick(uiCloseBtn.Get(), [this] { Close(true); });
  SetBtnOnClick(uiAdImageBtn.Get(), [this] { OnAdClick(); });
}

void SelfAdInterstitial::ShowAdInterstitial(Callback afterClose) {
  // An empty callback leaves one that was set earlier in place.
  if (afterClose) afterCloseCallback = std::move(afterClose);
  // The image stays hidden until its picture has been loaded, and for good when there is no
  // campaign.
  if (engine::RawImage* image = uiAdImage.Get()) image->node().SetActive(false);
  if (!campaign) return;
  // The view can be gone when loading ends, so the callback holds a weak reference and tests it.
  engine::Weak<engine::RawImage> image = uiAdImage;
  LoadPicture([image] {
    if (image) image->node().SetActive(true);
  });
}

void SelfAdInterstitial::OnAdClick() { OpenCampaign(EventDefine::AD_RECOMMEND_INTERSTITIAL); }

void SelfAdInterstitial::SetAd(SelfAdCampaign* c, std::string t) {
  campaign = c;
  tag = std::move(t);
}

}  // namespace kit
