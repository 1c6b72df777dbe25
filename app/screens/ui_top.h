#pragma once
// The top bar of the game screen: score, play time and moves, with the pause and theme buttons.
#include "app/ui/ui_view.h"
#include "engine/scene/weak.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace app {

class UITop : public UIView {
 public:
  static constexpr std::string_view VIEW_NAME = "UITop";

  engine::Weak<engine::Text> pScoreText;
  engine::Weak<engine::Text> pTimeText;
  engine::Weak<engine::Text> pStepText;
  engine::Weak<engine::Button> pauseBtn;
  engine::Weak<engine::Button> themeBtn;
  // keeps the landscape bar's right end free for the menu's second hint and undo buttons
  engine::Weak<engine::Node> spaceBtn;

  UIType GetUIType() const override { return UIType::Fixed; }
  void Init() override;
  void Layout() override;
  void Update() override;
};

// "Prefabs/UITop"
void RegisterUITopTemplate();

}  // namespace app
