#pragma once
// The facade's adapters: made once by the start-up's factory, owned here for the whole run
// (events and the kit's broadcasts point at them), kept by provider name in the order they
// were put in, and asked for ads together by a request pass.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/ads/ad_base.h"
#include "kit/ads/ad_sdk_types.h"

namespace engine {
class Node;
}

namespace kit {

class AdItemSet {
 public:
  using Entry = std::pair<std::string, AdBase*>;
  // Told of what the factory made for the "own" provider (null too), before it is started.
  using OwnAdapterHook = std::function<void(AdBase* item)>;

  explicit AdItemSet(const AdSdkHooks& hooks) : hooks_(hooks) {}

  // ---- making ---------------------------------------------------------------------------------
  // Waterfall: every adapter made for the names but the mediation ones, started in order.
  void MakeWaterfall(const std::vector<std::string>& names, const AdCreateAdItemCallback& factory,
                     engine::Node* canvas, const AdBase::EventCallback& callback, const OwnAdapterHook& onOwn);
  // Mediation: every adapter made for the names; the others are started first, then the
  // mediation ones. Returns how many mediation adapters there are.
  size_t MakeMediation(const std::vector<std::string>& names, const AdCreateAdItemCallback& factory,
                       engine::Node* canvas, const AdBase::EventCallback& callback, const OwnAdapterHook& onOwn);

  // ---- the set --------------------------------------------------------------------------------
  // In the order they were put in; a repeated name replaced its entry in place.
  const std::vector<Entry>& adItems() const { return adItems_; }
  AdBase* FindAdItem(std::string_view name) const;

  // ---- every adapter ----------------------------------------------------------------------------
  // Mutes each adapter first when the game is muted; rectangles are not requested here.
  void RequestAllFormats();
  // A request pass has completed: no-fill is reported only after one.
  bool adsRequested() const { return adsRequested_; }
  void SetMute();
  void OnPause(bool paused);
  void ChangeParent(engine::Node* root);
  void SetAdItemActive(const std::string& name, bool active);

 private:
  AdBase* Make(const AdCreateAdItemCallback& factory, const std::string& name);
  void PutAdItem(const std::string& name, AdBase* item);

  const AdSdkHooks& hooks_;
  std::vector<std::unique_ptr<AdBase>> ownedAdItems_;  // every adapter made, for the whole run
  std::vector<Entry> adItems_;
  bool adsRequested_ = false;
};

}  // namespace kit
