/*
 * Keeps the screen, the canvases, the safe-area panel, the views and the table in one layout.
 * InitOrientation applies the first layout directly. Later changes come from a device turn or the
 * player's choice, set the screen first and then go through ChangeLayout, which finishes the work
 * in the Relayout routine. currentOrientation is the shared state that the scaler and margin code
 * reads, so it has to be set before either runs.
 */
#include "app/flow/orientation_layout.h"

#include "app/flow/orientation_watcher.h"
#include "app/settings/setting_manager.h"
#include "app/ui/ui_manager.h"
#include "engine/scene/node.h"
#include "engine/screen/screen.h"
#include "engine/ui/canvas.h"

namespace app {

using engine::ScreenOrientation;

MyOrientation OrientationLayout::Setting() const {
  if (hooks.orientationSetting) return hooks.orientationSetting();
  return MyOrientationFromInt(SettingManager::Instance().GetScreenOrientation());
}

// Hooks, canvasList, panelTrans and platform must be filled in before this call. Auto is resolved
// from the screen's present orientation, so currentOrientation never stays Auto.
void OrientationLayout::InitOrientation() {
  currentOrientation = Setting();
  engine::Screen& screen = engine::Screen::Instance();
  if (currentOrientation == MyOrientation::Auto) {
    currentOrientation = ScreenOrientationTools::ScreenOrientationToMyOrientation(screen.orientation());
  }
  screen.SetOrientation(IsLandscape() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
  UpdateCanvasScalers();
  ApplySafeArea(true);
}

void OrientationLayout::Update() {
  // An unset busy hook means the board is never busy. The handler reads the watcher's latest
  // orientation, so of several turns made during a deal only the last one counts.
  if (turnPending_ && !(hooks.isBoardBusy && hooks.isBoardBusy())) OnDeviceOrientationChange();
}

void OrientationLayout::OnDeviceOrientationChange() {
  // A turn while the board is busy is applied once it rests (Update), never dropped.
  turnPending_ = hooks.isBoardBusy && hooks.isBoardBusy();
  if (turnPending_) return;
  engine::Screen& screen = engine::Screen::Instance();
  const ScreenOrientation s =
      ScreenOrientationTools::DeviceOrientationToScreenOrientation(DeviceOrientationChange::orientation);
  const ScreenOrientation c = screen.orientation();
  const bool sameLayout = ScreenOrientationTools::IsSameLayout(c, s);
  if (Setting() == MyOrientation::Auto) {
    // The screen already stands this way, so there is nothing to set or lay out.
    if (s == c) return;
    screen.SetOrientation(s);
    // A turn from one landscape to the other flips the screen but keeps canvases, views and table
    // as they are.
    if (!sameLayout) ChangeLayout(ScreenOrientationTools::ScreenOrientationToMyOrientation(s));
  } else if (sameLayout) {
    screen.SetOrientation(s);  // between the two variants of the chosen layout
  }
}

// Applies the choice without storing it. A fixed choice always starts from LandscapeLeft or
// Portrait; a later device turn may switch to the other variant.
void OrientationLayout::ApplyOrientationSetting(MyOrientation orientation) {
  if (orientation == MyOrientation::Auto) return;  // the next device turn acts
  const bool landscape = orientation == MyOrientation::Landscape;
  engine::Screen::Instance().SetOrientation(landscape ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
  ChangeLayout(orientation);
}

void OrientationLayout::ChangeLayout(MyOrientation orientation) {
  // Set at once, while Relayout waits for a fixed step: UpdateCanvasScalers and GetSafeAreaOffsets
  // read it through IsLandscape.
  currentOrientation = orientation;
  StartRoutine(Relayout(orientation == MyOrientation::Landscape));
  if (hooks.setAdOrientation) hooks.setAdOrientation(orientation == MyOrientation::Landscape);
}

// Canvases and margins come first, so the views and the table are laid out against the new
// dimensions.
engine::Routine OrientationLayout::Relayout(bool landscape) {
  co_await engine::NextFixedStep();
  UpdateCanvasScalers();
  ApplySafeArea(false);
  if (UIManager* ui = UIManager::instance()) ui->ChangeUIOrientation(landscape);
  const auto& relayoutTable = landscape ? hooks.changeLandscapeLayout : hooks.changePortraitLayout;
  if (relayoutTable) relayoutTable();
}

// The reference size is given for portrait and swapped for landscape: 720 x 1280 becomes 1280 x
// 720. Scalers that no longer exist are skipped.
void OrientationLayout::UpdateCanvasScalers() {
  const engine::Vec2 ref = hooks.referenceSize ? hooks.referenceSize() : DESIGN_SIZE;
  const engine::Vec2 resolution = IsLandscape() ? engine::Vec2{ref.y, ref.x} : ref;
  for (auto& scaler : canvasList) {
    if (!scaler) continue;
    scaler->referenceResolution = resolution;
    scaler->Refresh();
  }
}

// Both ends get the margin, so the panel stays centred and a half turn needs no change. A shifted
// portrait screen gives top 50 and bottom 50, with left and right 0.
engine::RectOffset OrientationLayout::GetSafeAreaOffsets() const {
  engine::RectOffset o;
  if (!IsSafeAreaShifted(platform)) return o;
  if (IsLandscape()) {
    o.left = o.right = SAFE_AREA_OFFSET;
  } else {
    o.top = o.bottom = SAFE_AREA_OFFSET;
  }
  return o;
}

// Offsets of 50 at top and bottom give a maximum of (0, -50) and a minimum of (0, 50), pulling
// both edges inwards. Zero offsets are written too, which clears earlier margins.
void OrientationLayout::ApplySafeArea(bool resizeTable) {
  const engine::RectOffset o = GetSafeAreaOffsets();
  if (engine::Node* panel = panelTrans.Get()) {
    panel->SetOffsetMax({-o.right, -o.top});
    panel->SetOffsetMin({o.left, o.bottom});
  }
  if (resizeTable && hooks.setGameTableSize) hooks.setGameTableSize(currentOrientation, o);
}

void OrientationLayout::Watch(DeviceOrientationChange& watcher) {
  // Held weakly because the watcher's listener may outlive this layout; it then does nothing.
  engine::Weak<OrientationLayout> self = this;
  watcher.OnOrientationChange.AddListener([self] {
    if (self) self->OnDeviceOrientationChange();
  });
}

}  // namespace app
