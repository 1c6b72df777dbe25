#pragma once
// The one view manager of the game scene. It makes a view from its template "Prefabs/<Name>"
// the first time it is asked for, keeps it for the run, shows it with a data object, and keeps
// the shown views in order (the view stack) so the back key can close the topmost one.
//
// A view class names its template with a static VIEW_NAME, which Show<T> and friends use:
//   class UIHome : public UIView { public: static constexpr std::string_view VIEW_NAME = "UIHome"; ... };
//   UIManager::instance()->Show<UIHome>();
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/ui_types.h"
#include "app/ui/ui_view.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/weak.h"

namespace engine {
class Node;
}

namespace app {

class UIManager : public engine::Behaviour {
 public:
  static constexpr std::string_view TEMPLATE_PATH_FORMAT = "Prefabs/{0}";

  // The manager of the run: set when it wakes, cleared when it is destroyed.
  static UIManager* instance();

  // ---- scene setup ------------------------------------------------------------------
  engine::Weak<engine::Node> normalRoot;
  engine::Weak<engine::Node> fixedRoot;
  engine::Weak<engine::Node> popupRoot;
  // Register the views already placed under the three roots when the manager starts.
  bool preLoadChildTrans = false;
  // The orientation last given to ChangeUIOrientation; copied into each new view.
  bool isLandscape = false;

  engine::Node* RootFor(UIType type) const;
  // "Prefabs/<name>": where a view's template is registered.
  static std::string TemplatePath(std::string_view name);

  // ---- showing and closing --------------------------------------------------------------
  // Shows the view of template "Prefabs/<name>"; null when it cannot be made.
  UIView* Show(std::string_view name, std::any data = {});
  template <class T>
  T* Show() {
    return dynamic_cast<T*>(Show(T::VIEW_NAME));
  }
  template <class T>
  T* Show(std::any data) {
    return dynamic_cast<T*>(Show(T::VIEW_NAME, std::move(data)));
  }
  // Hides the cached view of class T if it is shown; it keeps its place on the stack.
  template <class T>
  bool Close() {
    return CloseByName(T::VIEW_NAME);
  }
  template <class T>
  T* GetUIView() const {
    return dynamic_cast<T*>(GetUIViewByName(T::VIEW_NAME));
  }
  bool CloseByName(std::string_view name);
  UIView* GetUIViewByName(std::string_view name) const;
  // Hides the topmost shown view of the stack (the back key).
  bool CloseTop();
  // Any view of the stack is shown.
  bool IsShowDialog() const;
  // Run whenever a view is shown or hidden or leaves the stack: what the back key may close
  // has changed.
  std::function<void()> onViewsChanged;
  static void ViewsChanged();
  void ChangeUIOrientation(bool landscape);

  // ---- inspection ---------------------------------------------------------------------
  // The stack, bottom first (live views only).
  std::vector<UIView*> ViewStack() const;
  size_t CachedViewCount() const { return viewCache_.size(); }

  // ---- lifecycle ----------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  UIView* Cached(std::string_view key) const;
  void OpenView(UIView& view);
  void PushView(UIView* view);
  void HideBelowTop();
  void RegisterChildViews(engine::Node* root);

  std::map<std::string, engine::Weak<UIView>, std::less<>> viewCache_;
  std::optional<std::vector<engine::Weak<UIView>>> viewStack_;  // last = topmost
};

}  // namespace app
