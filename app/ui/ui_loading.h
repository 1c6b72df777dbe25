#pragma once
// A pop-up "please wait" view. The game never shows it; it exists for screens that may.
#include <string_view>

#include "app/ui/ui_view.h"

namespace app {

class UILoading : public UIView {
 public:
  static constexpr std::string_view VIEW_NAME = "UILoading";

  UIType GetUIType() const override { return UIType::PopUp; }
  UIMode GetUIMode() const override { return UIMode::None; }
  void Init() override {}
};

// "Prefabs/UILoading".
void RegisterLoadingViewTemplate();

}  // namespace app
