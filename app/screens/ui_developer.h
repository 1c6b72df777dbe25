#pragma once
// A line about the running deal and three stored developer switches. Nothing in the game opens
// it: a build that wants it shows "UIDeveloper" itself.
#include "app/ui/ui_dialog.h"
#include "engine/scene/weak.h"

namespace engine {
class Text;
}

namespace app {

class ToggleGroupExtension;

class UIDeveloper : public UIDialog {
 public:
  static constexpr std::string_view VIEW_NAME = "UIDeveloper";
  static constexpr std::string_view PLAY_INFO_FORMAT = "牌局信息: 花色 {0}, 关卡编号 {1}";
  static constexpr std::string_view NO_PLAY_INFO = "牌局信息: 无";

  engine::Weak<engine::Text> playInfoText;
  engine::Weak<ToggleGroupExtension> winToggle;
  engine::Weak<ToggleGroupExtension> moveCardToggle;
  engine::Weak<ToggleGroupExtension> playCardToggle;

  void Init() override;
  void Refresh() override;
  UIMode GetUIMode() const override { return UIMode::None; }
};

// "Prefabs/UIDeveloper"
void RegisterUIDeveloperTemplate();

}  // namespace app
