#pragma once
// What the two campaign dialogs share: a box kept clear of the banner, the campaign's picture,
// a close button, and the click that opens the campaign and reports it.
#include <functional>
#include <string_view>

#include "engine/scene/weak.h"
#include "kit/dialogs/pell_float_dialog.h"

namespace engine {
class Button;
class RawImage;
}  // namespace engine

namespace kit {

class SelfAdCampaign;

class SelfAdDialog : public PellFloatDialog {
 public:
  // set in the view template
  engine::Weak<engine::Node> boxRectTrans;
  engine::Weak<engine::RawImage> uiAdImage;
  engine::Weak<engine::Button> uiCloseBtn;
  bool isPortrait = true;

  SelfAdCampaign* campaign = nullptr;

  // One frame after showing: the box leaves room for the banner.
  void OnShown() override;

 protected:
  // Nothing without a campaign; else reports the click, opens the link and closes.
  void OpenCampaign(std::string_view eventName);
  // Loads the campaign's picture for the view's orientation; `loaded` runs in every case.
  void LoadPicture(std::function<void()> loaded);
};

}  // namespace kit
