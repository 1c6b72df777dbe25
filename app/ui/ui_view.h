#pragma once
// Base of every screen and dialog: the component on the root of a view template. The view
// manager creates it at its first show, calls Init once, and at every show runs Active and then
// Refresh (which reads the data object). Views are kept for the whole run.
#include <any>
#include <string_view>
#include <vector>

#include "app/ui/ui_types.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/weak.h"

namespace engine {
class Selectable;
}

namespace app {

class UIView : public engine::Behaviour {
 public:
  // ---- data of the latest show -----------------------------------------------------
  std::any data;
  void SetData(std::any d) { data = std::move(d); }
  const std::any& GetData() const { return data; }
  // The data as a T, or null when it holds something else (or nothing).
  template <class T>
  const T* DataAs() const {
    return std::any_cast<T>(&data);
  }

  // ---- state ------------------------------------------------------------------------
  // Written through MarkShown, so the view manager hears what the back key may close.
  bool isShown = false;
  bool isLandscape = false;
  Callback onShowCallback;
  Callback onHideCallback;

  bool IsActive() const { return isShown; }
  bool IsLandscape() const { return isLandscape; }
  void SetLandscape(bool landscape) { isLandscape = landscape; }
  // Whether the back key may close it: every view but the Fixed ones.
  bool CheckIfNeedBack() const { return GetUIType() != UIType::Fixed; }

  // ---- the view's life, overridden by the screens -------------------------------------
  virtual void Init() {}
  virtual void Active();
  virtual UIType GetUIType() const { return UIType::Normal; }
  virtual void OnFocus(bool /*focus*/) {}
  virtual void Hide();
  virtual void Refresh() {}
  // The base applies the template's portrait and landscape variants (LayoutVariant).
  virtual void Layout();
  virtual UIMode GetUIMode() const { return UIMode::None; }

  // Moves the view under the manager's root for its type, keeping its rect.
  void AnchorUI();

  // A view whose close animation runs takes no more clicks: its controls are switched off
  // until the close ends or the view is shown again.
  bool IsClosing() const { return closing_; }

  void Awake() override { AnchorUI(); }

 protected:
  void MarkShown(bool shown);
  void BeginClosing();
  void EndClosing();

 private:
  bool closing_ = false;
  std::vector<engine::Weak<engine::Selectable>> silenced_;
};

}  // namespace app
