#pragma once
// The gift icon a game screen places: it shows the icon of the next recommended campaign and,
// when tapped, shows that campaign as an interstitial.
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/weak.h"

namespace engine {
class Button;
class Node;
class RawImage;
}  // namespace engine

namespace kit {

class SelfAdCampaign;

class UIGiftIcon : public engine::Behaviour {
 public:
  static constexpr std::string_view TEMPLATE_NAME = "UIGiftIcon";
  static constexpr std::string_view ICON_INTERSTITIAL_TAG = "IconInterstitial";

  // set in the view template
  engine::Weak<engine::Node> uiGiftGo;
  engine::Weak<engine::RawImage> uiGift;
  engine::Weak<engine::Button> uiGiftBtn;
  bool oneTime = false;

  SelfAdCampaign* campaign = nullptr;

  void Awake() override;
  void ShowAdIcon();
  void HideIcon();
  void OnAdIconClick();
};

}  // namespace kit
