#pragma once
// The facade's start: what Init hands over, the wait for the configuration, the forced
// redirect and the skipped version, then the adapters in waterfall or mediation mode and the
// first request pass. One stage says how far the start has come.
#include <string_view>

#include "engine/routine/routine.h"
#include "engine/scene/weak.h"
#include "kit/ads/ad_sdk_types.h"

namespace engine {
class Node;
}

namespace kit {

class AdBase;
class AdEventRelay;
class AdItemSet;
class AdSdkHost;
class AdSelfPromotion;

class AdSdkStartup {
 public:
  // the configuration is polled every CONFIG_POLL_SECONDS; after CONFIG_POLL_LIMIT polls the
  // late configuration is reported once
  static constexpr double CONFIG_POLL_SECONDS = 0.2;
  static constexpr int CONFIG_POLL_LIMIT = 100;
  static constexpr std::string_view REDIRECT_ID_PARAMETER = "id";

  enum class Stage {
    NotStarted,      // Init has not run
    Started,         // Init ran: waiting for the configuration, or stopped before any adapter
    AdaptersMade,    // the adapters exist (in mediation mode: not yet requested)
    MediationReady,  // a mediation adapter reported ready and the first request pass ran
  };

  AdSdkStartup(AdSdkHost& host, AdItemSet& items, AdSelfPromotion& self, AdEventRelay& relay)
      : host_(host), items_(items), self_(self), relay_(relay) {}

  // Stores the canvas and the factory (also on a repeated call); on the first call starts the
  // start routine and answers true.
  bool Init(engine::Node* root, AdCreateAdItemCallback factory);
  // A mediation_inited event: true (once) when it comes from a mediation adapter after the
  // adapters were made; the caller then runs the first request pass.
  bool OnMediationInited(AdBase* ad);

  Stage stage() const { return stage_; }
  bool initialised() const { return stage_ != Stage::NotStarted; }
  bool isAdInited() const { return stage_ >= Stage::AdaptersMade; }
  bool mediationInited() const { return stage_ == Stage::MediationReady; }
  engine::Node* adCanvas() const { return adCanvas_.Get(); }

 private:
  engine::Routine AdSdkStartRoutine();
  void ForceRedirect();
  void DoInitAds();
  void DoInitMediationAds();

  AdSdkHost& host_;
  AdItemSet& items_;
  AdSelfPromotion& self_;
  AdEventRelay& relay_;
  engine::Weak<engine::Node> adCanvas_;
  AdCreateAdItemCallback createAdItem_;
  Stage stage_ = Stage::NotStarted;
};

}  // namespace kit
