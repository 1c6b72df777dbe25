#pragma once
// A kit dialog made from its view template for one showing and destroyed when it closes.
// Shown over another kit dialog, it becomes that dialog's float son; closing it gives the top
// back. Hold a float dialog through engine::Weak (CreateOnce keeps one alive across showings).
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/node.h"
#include "engine/scene/weak.h"
#include "kit/dialogs/pell_view.h"

namespace kit {

class PellFloatDialog : public PellView {
 public:
  static constexpr std::string_view PREFAB_FOLDER = "Prefabs/";
  // the scene's canvas of kit dialogs, used when no parent is given
  static constexpr std::string_view KIT_CANVAS = "AdCanvas";

  // The dialog of template "Prefabs/" + name (name empty: the class's own name) under parent
  // (null: the scene's KIT_CANVAS), at its parent's origin; null with a warning when the
  // template is missing or has no T.
  template <class T>
  static T* Create(engine::Node* parent, std::string_view name = {});
  // The dialog held in slot while it lives, else a new one from its template (kept in slot).
  // A dialog that closed this frame counts as gone already.
  template <class T>
  static T* CreateOnce(engine::Weak<T>& slot, engine::Node* parent, std::string_view name = {});

  void CloseView() override;
  void Show(bool immediately) override;
  void FitSafeArea() override {}  // float dialogs cover their canvas as they are
  void Close(bool immediately) override;
  void SignInFloatParentDialog(PellView* parent) override;
  void RegisterAsTop() override;

  PellView* GetFloatParentDialog() const { return floatParentDialog.Get(); }
  // The scene's KIT_CANVAS; null when the current scene has none.
  static engine::Node* KitCanvas();

 protected:
  engine::Weak<PellView> floatParentDialog;

 private:
  // The template's root under parent, placed; null when the template is missing.
  static engine::Node* Instantiate(engine::Node* parent, std::string_view name);
  static std::string ClassName(const std::type_info& type);
  static void WarnNoComponent(std::string_view name);
};

template <class T>
T* PellFloatDialog::Create(engine::Node* parent, std::string_view name) {
  const std::string chosen = name.empty() ? ClassName(typeid(T)) : std::string(name);
  engine::Node* root = Instantiate(parent, chosen);
  if (!root) return nullptr;
  T* dialog = root->GetComponent<T>();
  if (!dialog) WarnNoComponent(chosen);
  return dialog;
}

template <class T>
T* PellFloatDialog::CreateOnce(engine::Weak<T>& slot, engine::Node* parent, std::string_view name) {
  if (!slot || slot->node().IsDestroying()) slot = Create<T>(parent, name);
  return slot.Get();
}

}  // namespace kit
