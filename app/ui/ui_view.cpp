/*
 * Gives views their shared life cycle: Awake puts the view under the root for its type, Active and
 * Hide switch its node and report the change to the UIManager, and BeginClosing and EndClosing
 * disable and restore its controls.
 */
#include "app/ui/ui_view.h"

#include "app/ui/ui_manager.h"
#include "app/ui/widgets_builder.h"
#include "engine/scene/node.h"
#include "engine/ui/selectable.h"

namespace app {

void UIView::Active() {
  engine::Node& n = node();
  n.SetAsLastSibling();
  // Laying out before the node is switched on means it first appears in the right orientation.
  Layout();
  n.SetActive(true);
  MarkShown(true);
  OnFocus(true);
  if (onShowCallback) onShowCallback();
}

void UIView::MarkShown(bool shown) {
  // Showing a view that is already shown does not notify the manager again.
  if (isShown == shown) return;
  isShown = shown;
  UIManager::ViewsChanged();
}

void UIView::Layout() { ApplyLayoutVariants(node(), isLandscape); }

void UIView::Hide() {
  node().SetActive(false);
  MarkShown(false);
  OnFocus(false);
  if (onHideCallback) onHideCallback();
}

void UIView::AnchorUI() {
  UIManager* manager = UIManager::instance();
  if (!manager) return;
  engine::Node* root = manager->RootFor(GetUIType());
  if (!root) return;
  engine::Node& n = node();
  if (n.parent() == root) return;
  const engine::Vec3 localPosition = n.localPosition();
  const engine::Vec2 anchoredPosition = n.anchoredPosition();
  const engine::Vec2 size = n.sizeDelta();
  const engine::Vec3 scale = n.localScale();
  n.SetParent(root, false);
  n.SetLocalPosition(localPosition);
  n.SetAnchoredPosition(anchoredPosition);
  n.SetSizeDelta(size);
  n.SetLocalScale(scale);
}

void UIView::BeginClosing() {
  if (closing_) return;
  closing_ = true;
  for (engine::Selectable* s : node().GetComponentsInChildren<engine::Selectable>(true)) {
    // Controls that were already off are not recorded, so EndClosing does not switch them on by
    // mistake.
    if (!s->enabled()) continue;
    s->SetEnabled(false);
    silenced_.emplace_back(s);
  }
}

void UIView::EndClosing() {
  closing_ = false;
  for (auto& s : silenced_) {
    if (s) s->SetEnabled(true);
  }
  silenced_.clear();
}

}  // namespace app
