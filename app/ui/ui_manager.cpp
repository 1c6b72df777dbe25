/*
 * Makes views from templates, caches them by template path and stacks those that are not Fixed in
 * the order they were shown. Show finds or builds the view, then OpenView runs Active and Refresh
 * before PushView moves it to the top and hides the views beneath if it asks for that. The cache
 * and the stack hold weak references, so neither keeps a view alive and a destroyed one reads as
 * null.
 */
#include "app/ui/ui_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

namespace app {
namespace {
engine::Weak<UIManager> g_instance;
}

UIManager* UIManager::instance() { return g_instance.Get(); }

engine::Node* UIManager::RootFor(UIType type) const {
  switch (type) {
    case UIType::Normal: return normalRoot.Get();
    case UIType::Fixed: return fixedRoot.Get();
    case UIType::PopUp: return popupRoot.Get();
  }
  // Reached only by a value outside the three types.
  return nullptr;
}

std::string UIManager::TemplatePath(std::string_view name) {
  return fmt::format(fmt::runtime(TEMPLATE_PATH_FORMAT), name);
}

UIView* UIManager::Cached(std::string_view key) const {
  auto it = viewCache_.find(key);
  return it == viewCache_.end() ? nullptr : it->second.Get();
}

UIView* UIManager::Show(std::string_view name, std::any data) {
  const std::string key = TemplatePath(name);
  UIView* view = Cached(key);
  // A cached view that has since been destroyed also reads as null here, so it is built anew under
  // the same key.
  if (!view) {
    engine::Templates& templates = engine::Templates::Instance();
    if (!templates.Has(key)) return nullptr;
    engine::Node* made = templates.Instantiate(key, nullptr, &scene());
    if (!made) {
      engine::Log::Error("[UI] show error with: " + key + " can't load");
      return nullptr;
    }
    view = made->GetComponent<UIView>();
    if (!view) {
      engine::Log::Error("[UI] show error with: " + key + " \"UIView\" script is null");
      made->Destroy();  // nothing keeps it, and a later show builds a fresh one
      return nullptr;
    }
    // Cached before Init runs, so a look-up by name from within Init finds this view instead of
    // building a second one.
    viewCache_[key] = view;
    view->Init();
    view->SetLandscape(isLandscape);
  }
  // Passed on at each show, so showing a view again without data hands it an empty object.
  view->SetData(std::move(data));
  OpenView(*view);
  return view;
}

void UIManager::OpenView(UIView& view) {
  // Active or Refresh may destroy the view, so the weak reference is tested before each further
  // step.
  engine::Weak<UIView> alive = &view;
  view.Active();
  if (alive) view.Refresh();
  if (alive) PushView(&view);
}

void UIManager::PushView(UIView* view) {
  // HideBelowTop uses the stack without checking that it exists and relies on this line.
  if (!viewStack_) viewStack_.emplace();
  if (!view) {
    engine::Log::Error("[UI] view popup is null.");
    return;
  }
  // Fixed views stay off the stack, so CloseTop, HideBelowTop and IsShowDialog pass them by.
  if (view->GetUIType() == UIType::Fixed) return;
  auto& stack = *viewStack_;
  // A view already on the stack moves instead of appearing twice: showing A again on A, B, C gives
  // B, C, A.
  std::erase_if(stack, [&](const engine::Weak<UIView>& w) { return w.Get() == view; });
  stack.emplace_back(view);
  HideBelowTop();
  ViewsChanged();
}

void UIManager::ViewsChanged() {
  UIManager* manager = instance();
  if (!manager || !manager->onViewsChanged) return;
  const std::function<void()> changed = manager->onViewsChanged;  // it may replace itself
  changed();
}

void UIManager::HideBelowTop() {
  auto& stack = *viewStack_;
  if (stack.empty() || !stack.back() || stack.back()->GetUIMode() != UIMode::HideOther) return;
  // Hide may show or stack other views, so walk a copy.
  const auto below = std::vector<engine::Weak<UIView>>(stack.begin(), stack.end() - 1);
  // Hidden from the top down. The entries stay on the stack, just no longer shown.
  for (auto it = below.rbegin(); it != below.rend(); ++it) {
    if (UIView* v = it->Get(); v && v->isShown) v->Hide();
  }
}

bool UIManager::CloseTop() {
  if (!viewStack_ || viewStack_->empty()) return false;
  auto& stack = *viewStack_;
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    UIView* v = it->Get();
    if (!v || !v->isShown) continue;
    // A reverse iterator's base is one element further on, so the next one's base is the element
    // itself: with `it` at B in A, B, C, this erases B. It is erased before Hide, since Hide may
    // change the stack and make the iterator invalid.
    stack.erase(std::next(it).base());
    v->Hide();
    ViewsChanged();
    return true;
  }
  return false;
}

bool UIManager::CloseByName(std::string_view name) {
  UIView* v = Cached(TemplatePath(name));
  if (!v || !v->isShown) return false;
  v->Hide();
  return true;
}

UIView* UIManager::GetUIViewByName(std::string_view name) const { return Cached(TemplatePath(name)); }

bool UIManager::IsShowDialog() const {
  if (!viewStack_) return false;
  return std::any_of(viewStack_->begin(), viewStack_->end(),
                     [](const engine::Weak<UIView>& w) { return w && w->isShown; });
}

void UIManager::ChangeUIOrientation(bool landscape) {
  isLandscape = landscape;
  // Every live view learns the orientation before the first one is laid out. Layout then runs from
  // a separate weak list, so it may show or destroy views without upsetting the loop; hidden views
  // only get the flag.
  std::vector<engine::Weak<UIView>> views;
  for (auto& [key, w] : viewCache_) {
    if (!w) continue;
    w->SetLandscape(landscape);
    views.push_back(w);
  }
  for (auto& w : views) {
    if (w && w->isShown) w->Layout();
  }
}

std::vector<UIView*> UIManager::ViewStack() const {
  std::vector<UIView*> out;
  if (!viewStack_) return out;
  for (const auto& w : *viewStack_) {
    if (w) out.push_back(w.Get());
  }
  return out;
}

void UIManager::Awake() {
  // Set at wake rather than at start, so views shown by start-up code in the same frame find it.
  g_instance = this;
}

void UIManager::Start() {
  g_instance = this;
  if (!preLoadChildTrans) return;
  RegisterChildViews(normalRoot.Get());
  RegisterChildViews(fixedRoot.Get());
  RegisterChildViews(popupRoot.Get());
}

void UIManager::RegisterChildViews(engine::Node* root) {
  if (!root) return;
  std::vector<engine::Node*> children;
  // Copied first, because Init may change the root's child list.
  for (const auto& c : root->children()) children.push_back(c.get());
  for (engine::Node* child : children) {
    UIView* view = child->GetComponent<UIView>();
    if (!view) continue;
    // The node's name serves as the view's name: a child called "UIHome" is what Show finds under
    // "Prefabs/UIHome", with no template needed.
    viewCache_[TemplatePath(child->name())] = view;
    view->Init();
    view->SetLandscape(isLandscape);
    child->SetActive(false);
  }
}

void UIManager::OnDestroy() {
  // Another manager may have taken over the pointer since, and it must stay set then.
  if (g_instance.Get() == this) g_instance.Reset();
}

}  // namespace app
