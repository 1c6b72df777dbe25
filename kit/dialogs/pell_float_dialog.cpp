/*
 * Creates float dialogs from view templates and keeps the chain of dialogs stacked over one
 * another. Create places a template's root through Instantiate, and showing the dialog leads to
 * RegisterAsTop, which links it to the dialog that was on top until then. CloseView undoes that
 * link, hands the top back and destroys the node. The shared state is the current top in
 * CurrentTopDialog, held weakly.
 */
#include "kit/dialogs/pell_float_dialog.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "kit/dialogs/current_top_dialog.h"
#include "kit/util/pell_log.h"

namespace kit {

engine::Node* PellFloatDialog::KitCanvas() {
  engine::Scene* scene = engine::Scene::Current();
  return scene ? scene->Find(KIT_CANVAS) : nullptr;
}

engine::Node* PellFloatDialog::Instantiate(engine::Node* parent, std::string_view name) {
  if (!parent) parent = KitCanvas();
  const std::string path = std::string(PREFAB_FOLDER) + std::string(name);
  engine::Node* root = engine::Templates::Instance().Instantiate(path, parent);
  if (!root) {
    PellLog::Warning("PellFloatDialog: no view template " + path + "; nothing is shown");
    return nullptr;
  }
  root->SetLocalPosition({0.f, 0.f, 0.f});
  root->SetLocalScale(1.f);
  root->SetSizeDelta({0.f, 0.f});
  return root;
}

std::string PellFloatDialog::ClassName(const std::type_info& type) {
  // The demangled name without its namespaces: "kit::PellQuitWindow" names "PellQuitWindow".
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. If demangling fails,
  // the raw type name is used.
  std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  const std::string name = status == 0 && full ? full.get() : type.name();
  // For "kit::PellQuitWindow" the last "::" is at 3, so the name starts at 5.
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void PellFloatDialog::WarnNoComponent(std::string_view name) {
  PellLog::Warning("PellFloatDialog: view template " + std::string(PREFAB_FOLDER) + std::string(name) +
                   " holds no dialog of the asked class");
}

void PellFloatDialog::Show(bool /*immediately*/) { ShowSteps(true); }

void PellFloatDialog::RegisterAsTop() {
  engine::Weak<PellView>& top = CurrentTopDialog::Instance().mCurrentTopDialog;
  // Shown again while on top, a dialog stays where it is: it never becomes its own son.
  if (PellView* current = top.Get(); current && current != this) {
    engine::Log::Info("CurrentTopDialog.Instance.mCurrentTopDialog = " + current->node().name());
    // Links both ways: the call adds this dialog to current's float sons and comes back through
    // SignInFloatParentDialog to set floatParentDialog.
    current->SignInFloatSonDialog(this);
  }
  top = this;
}

void PellFloatDialog::SignInFloatParentDialog(PellView* parent) { floatParentDialog = parent; }

void PellFloatDialog::Close(bool /*immediately*/) { CloseView(); }

void PellFloatDialog::CloseView() {
  engine::Weak<PellView>& top = CurrentTopDialog::Instance().mCurrentTopDialog;
  if (PellView* parent = floatParentDialog.Get()) {
    top = parent;
    parent->SignOutFloatSonDialog(this);
  } else if (top == this) {
    top.Reset();  // going away: as good as gone already
  }
  // Runs after the top has moved on, so a dialog shown from the callback does not become the son
  // of this one, which is about to be destroyed.
  RunOnce(afterCloseCallback);
  OnClosed();
  // Hidden at once, removed at the frame's end: nothing finds it open in between.
  node().SetActive(false);
  node().Destroy();
}

}  // namespace kit
