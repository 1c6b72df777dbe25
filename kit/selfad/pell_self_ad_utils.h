#pragma once
// Opening a campaign's link: only http, https and store links open, never through a shell.
namespace kit {

class SelfAdCampaign;

class PellSelfAdUtils {
 public:
  static void OpenAd(const SelfAdCampaign& campaign);
};

}  // namespace kit
