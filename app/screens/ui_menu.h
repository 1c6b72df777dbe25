#pragma once
// The game screen's menu bar: start, settings, theme, hint and undo. It also owns the table's
// backdrop (the picture and its taps) and, in landscape, the bar slides away on a tap on the table.
#include <array>
#include <string>

#include "app/ui/ui_view.h"
#include "engine/core/math.h"
#include "core/play/game_state.h"
#include "engine/scene/weak.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
class TweenAnimation;
}  // namespace engine

namespace app {

class UIMenu : public UIView {
 public:
  static constexpr std::string_view VIEW_NAME = "UIMenu";
  static constexpr int RIGHT_BUTTON_COUNT = 5;
  static constexpr std::array<float, RIGHT_BUTTON_COUNT> rightHandPositions = {-280.f, -140.f, 0.f, 140.f, 280.f};
  static constexpr std::array<float, RIGHT_BUTTON_COUNT> leftHandPositions = {280.f, 140.f, 0.f, -140.f, -280.f};
  static constexpr float PORTRAIT_BAR_Y = 120.f;
  static constexpr float IPHONE_SAFE_AREA_OFFSET = 25.f;
  static constexpr engine::Vec3 BAR_SHOWN_POSITION{0.f, 70.f, 0.f};
  static constexpr engine::Vec3 BAR_HIDDEN_POSITION{0.f, -400.f, 0.f};
  static constexpr double BAR_MOVE_DURATION = 0.2;
  static constexpr std::string_view BACKGROUND_TAG = "GameBgImage";
  static constexpr std::string_view SCORE_FORMAT = "{0} {1}";

  // ---- from the template ------------------------------------------------------------------
  engine::Weak<engine::Button> startButton;
  engine::Weak<engine::Button> hitButton;
  engine::Weak<engine::Button> undoButton;
  engine::Weak<engine::Button> settingButton;
  engine::Weak<engine::Button> themeButton;
  engine::Weak<engine::Node> buttonsGo;
  engine::Weak<engine::TweenAnimation> startAnim;
  engine::Weak<engine::Button> hitButton2;
  engine::Weak<engine::Button> undoButton2;
  std::array<engine::Weak<engine::Node>, RIGHT_BUTTON_COUNT> buttonsRight;
  engine::Weak<engine::Node> bottomScoreGo;
  engine::Weak<engine::Text> lScoreText;
  engine::Weak<engine::Text> lTimeText;
  engine::Weak<engine::Text> lStepText;
  // The bar the buttons ride on (its height follows the orientation).
  engine::Weak<engine::Node> barTrans;

  // ---- state -----------------------------------------------------------------------------
  std::string scoreLabel;
  std::string timeLabel;
  std::string movesLabel;
  engine::Weak<engine::Image> backgroundImage;
  bool barShown = true;

  // ---- the view --------------------------------------------------------------------------
  UIType GetUIType() const override { return UIType::Fixed; }
  void Init() override;
  void Active() override;
  void Layout() override;
  void Update() override;

  void LoadLabels();
  void FindBackground();
  void ApplyBackdrop();
  void PlaceRightButtons();
  void ShowBar(bool show);
  void OnTouchBackground();
  void UpdateStartAnim(core::GameState state);
  static float GetSafeAreaOffset();
};

// "Prefabs/UIMenu"
void RegisterUIMenuTemplate();

}  // namespace app
