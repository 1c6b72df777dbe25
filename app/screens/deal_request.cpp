/*
 * Posts a deal message on the event bus, after an optional interstitial and before hiding the view
 * that asked.
 */
#include "app/screens/deal_request.h"

#include "app/glue/game_ad_helper.h"
#include "app/ui/ui_view.h"
#include "core/bus/event_manager.h"

namespace app {

void RequestDeal(std::string_view message, UIView* closing, bool withInterstitial) {
  if (withInterstitial) GameAdHelper::ShowInterstitial();
  core::EventManager::Instance().PostMessage(message);
  if (closing) closing->Hide();
}

// A view pointer as second argument picks the overload above, because a pointer conversion ranks
// before the conversion to std::any.
void RequestDeal(std::string_view message, std::any data, UIView* closing) {
  GameAdHelper::ShowInterstitial();
  core::EventManager::Instance().PostMessageData(message, std::move(data));
  if (closing) closing->Hide();
}

}  // namespace app
