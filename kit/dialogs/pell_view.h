#pragma once
// Base of every kit dialog: a component on the root of a kit view template. Views start hidden
// (InitWidgets), are shown with Show and hidden again with Close or by jumping to another view.
// Every callback below is one-shot: cleared right after it has run.
#include <functional>
#include <vector>

#include "engine/input/event_system.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/weak.h"

namespace engine {
class Button;
}

namespace kit {

class PellView : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  Callback beforeShowCallback;   // at Show, before afterShowCallback
  Callback afterShowCallback;    // at Show
  Callback afterCloseCallback;   // when the view closes
  Callback afterJumpToCallback;  // when the view closes for a jump

  // Overridable steps. The bool of Show, Close and CloseToJump is read by none of the kit's views.
  virtual void CloseForJump();
  virtual void CloseToJump(bool immediately);
  virtual void SignOutFloatSonDialog(PellView* view);
  virtual void SignInFloatSonDialog(PellView* view);
  virtual void CloseView();
  virtual void Show(bool immediately);
  virtual void FitSafeArea();
  virtual void Close(bool immediately);
  virtual void InitWidgets();
  virtual void SignInFloatParentDialog(PellView* view);
  virtual void OnShown() {}
  virtual void JumpTo(PellView* target);
  virtual void DoClose();  // for close buttons
  virtual void OnClosed() {}
  virtual void OnAfterShown() {}
  virtual void BackKey();
  virtual void RegisterAsTop();

  // The view that Close shows next (cleared by every Show); son->parent is this view.
  void SetSonDialog(PellView* son);
  std::vector<PellView*> GetFloatSonDialog() const;
  void ClearFloatSonDialog() { floatSonDialogs.clear(); }
  bool IsShow() const;
  bool GetDialogActiveSelf() const { return IsShow(); }
  // Adds action to the button's click listeners; nothing without a button.
  static void SetBtnOnClick(engine::Button* button, std::function<void()> action);

  void Awake() override;
  // While it is up the view holds the back key (above the game's views, below a full-screen
  // screen); the latest shown is on top, so one press reaches the topmost of a chain only.
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Runs the callback held in slot, once: the slot is cleared before the call.
  static void RunOnce(Callback& slot);
  // The steps of Show; a float dialog also moves to the front of its siblings.
  void ShowSteps(bool toFront);

  std::vector<engine::Weak<PellView>> floatSonDialogs;
  engine::Weak<PellView> sonDialog;
  engine::Weak<PellView> parentDialog;
  Callback jumpCallback;
  bool safeAreaApplied = false;

 private:
  engine::Routine ShownRoutine();
  engine::Routine AfterShownRoutine();
  void ClaimBackKey();

  bool showing_ = false;  // inside Show: a first activation's Awake must not hide the view again
  engine::BackKeyClaim backKey_;
};

}  // namespace kit
