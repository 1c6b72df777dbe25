#pragma once
// The pause box: new game, replay, the daily calendar, the options and the home screen.
#include "app/screens/tip_box_view.h"
#include "app/screens/view_names.h"

namespace app {

class UIPause : public TipBoxView {
 public:
  static constexpr std::string_view VIEW_NAME = ViewNames::UIPause;

  // opens the home screen
  engine::Weak<engine::Button> settingButton;
  engine::Weak<engine::Button> closeButton;

  void Init() override;

 protected:
  // opens the options screen
  void OnStatisticsClick() override;
};

// "Prefabs/UIPause"
void RegisterUIPauseTemplate();

}  // namespace app
