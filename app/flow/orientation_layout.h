#pragma once
// The flow director's orientation and safe-area routines: the start-up orientation, following the
// device, the player's choice, and the relayout of canvases, safe area, views and table. The game
// side (board, table size, ads) is reached through hooks the flow director fills in.
#include <functional>
#include <vector>

#include "app/flow/orientation.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/weak.h"
#include "engine/ui/layout_group.h"

namespace engine {
class CanvasScaler;
class Node;
}  // namespace engine

namespace app {

class DeviceOrientationChange;

struct OrientationHooks {
  // The stored choice; unset: the settings store's.
  std::function<MyOrientation()> orientationSetting;
  // The portrait reference size of the screen in table units; unset: the design size.
  std::function<engine::Vec2()> referenceSize;
  // Sizes the game table for the orientation inside the offsets (start-up only).
  std::function<void(MyOrientation, const engine::RectOffset&)> setGameTableSize;
  // The board deals or moves a run: a device turn waits until it rests.
  std::function<bool()> isBoardBusy;
  std::function<void()> changeLandscapeLayout;
  std::function<void()> changePortraitLayout;
  // Tells the ads whether the game is now in landscape.
  std::function<void(bool)> setAdOrientation;
};

class OrientationLayout : public engine::Behaviour {
 public:
  static constexpr float SAFE_AREA_OFFSET = 50.f;  // canvas units on the short sides
  static constexpr engine::Vec2 DESIGN_SIZE{720.f, 1280.f};

  OrientationHooks hooks;
  std::vector<engine::Weak<engine::CanvasScaler>> canvasList;
  engine::Weak<engine::Node> panelTrans;
  // The layout in force: Portrait or Landscape once InitOrientation has run.
  MyOrientation currentOrientation = MyOrientation::Portrait;
  DevicePlatform platform = DevicePlatform::Desktop;

  void InitOrientation();
  void ApplyOrientationSetting(MyOrientation orientation);
  void ChangeLayout(MyOrientation orientation);
  void OnDeviceOrientationChange();
  void Update() override;
  void UpdateCanvasScalers();
  void ApplySafeArea(bool resizeTable);
  // left, right, top, bottom in canvas units
  engine::RectOffset GetSafeAreaOffsets() const;

  // Follows the watcher's orientation event.
  void Watch(DeviceOrientationChange& watcher);

  bool IsLandscape() const { return currentOrientation == MyOrientation::Landscape; }

 private:
  MyOrientation Setting() const;
  engine::Routine Relayout(bool landscape);

  bool turnPending_ = false;
};

}  // namespace app
