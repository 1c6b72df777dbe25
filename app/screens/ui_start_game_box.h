/*
 * Holds the measures of the start box for both orientations, which Layout applies to the nodes
 * that the template stores in the weak fields.
 */
#pragma once
// The start box above the menu bar: new game, replay, the daily calendar and the statistics.
#include "app/screens/tip_box_view.h"
#include "app/screens/view_names.h"
#include "engine/core/math.h"

namespace engine {
class GridLayoutGroup;
class Image;
class Node;
}  // namespace engine

namespace app {

class UIStartGameBox : public TipBoxView {
 public:
  static constexpr std::string_view VIEW_NAME = ViewNames::UIStartGameBox;
  static constexpr engine::Vec2 LANDSCAPE_SPACING{20.f, 15.f};
  static constexpr engine::Vec2 LANDSCAPE_POSITION{0.f, 130.f};
  // After 30 of padding on each side, 930 remains: exactly two cells of 455 and one gap of 20.
  static constexpr engine::Vec2 LANDSCAPE_SIZE{990.f, 280.f};
  static constexpr engine::Vec2 PORTRAIT_SPACING{0.f, 15.f};
  static constexpr engine::Vec2 PORTRAIT_POSITION{0.f, 260.f};
  // After padding, 460 remains, room for a single column of 455, so the horizontal spacing is
  // zero.
  static constexpr engine::Vec2 PORTRAIT_SIZE{520.f, 480.f};
  static constexpr engine::Vec2 GRID_OFFSET_MAX{0.f, 0.f};
  static constexpr std::string_view BOX_SPRITE = "bg_tipwindow_medium";

  engine::Weak<engine::Node> tipBoxTrans;
  engine::Weak<engine::Node> gridTrans;
  engine::Weak<engine::Image> tipBoxBgImage;
  engine::Weak<engine::GridLayoutGroup> tipBogGrid;

  void Layout() override;

 protected:
  void OnStatisticsClick() override;
};

// "Prefabs/UIStartGameBox"
void RegisterUIStartGameBoxTemplate();

}  // namespace app
