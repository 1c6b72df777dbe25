#pragma once
// The screens' one way to a new deal: the interstitial first (it covers the change of table),
// then the request on the game's bus, then the screen that asked goes, when one is given.
#include <any>
#include <string_view>

namespace app {

class UIView;

void RequestDeal(std::string_view message, UIView* closing = nullptr, bool withInterstitial = true);
// The same with the message's data (the chosen day of a daily game).
void RequestDeal(std::string_view message, std::any data, UIView* closing = nullptr);

}  // namespace app
