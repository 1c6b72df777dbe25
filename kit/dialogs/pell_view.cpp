/*
 * Runs the life of a view: hidden at Awake, shown by ShowSteps, hidden again by CloseView or
 * CloseForJump. Activation claims the back key and deactivation releases it. Closing may show a
 * linked view, the son before the parent, while a jump shows its target instead. References
 * between views are weak, so a destroyed view simply drops out of them.
 */
#include "kit/dialogs/pell_view.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/screen/screen.h"
#include "engine/ui/button.h"
#include "kit/dialogs/current_top_dialog.h"

namespace kit {

void PellView::RunOnce(Callback& slot) {
  // The callback is moved to a local first, so it may store a new callback in the same slot
  // without that one being wiped afterwards.
  Callback run = std::move(slot);
  slot = nullptr;
  if (run) run();
}

void PellView::Awake() { InitWidgets(); }

void PellView::InitWidgets() {
  if (!showing_) node().SetActive(false);
}

void PellView::OnEnable() { ClaimBackKey(); }

void PellView::OnDisable() { backKey_.Release(); }

void PellView::ClaimBackKey() {
  backKey_.Claim(engine::EventSystem::BackKeyLevel::Dialog, [self = engine::Weak<PellView>(this)] {
    if (self) self->BackKey();
  });
}

// ---- showing -----------------------------------------------------------------------------------

void PellView::Show(bool /*immediately*/) { ShowSteps(false); }

void PellView::ShowSteps(bool toFront) {
  showing_ = true;
  node().SetActive(true);
  showing_ = false;
  // Shown again while up: it is the topmost now.
  if (node().activeInHierarchy()) ClaimBackKey();
  FitSafeArea();
  if (toFront) node().SetAsLastSibling();
  // Relations last for one showing: SetSonDialog has to be called after Show to have an effect on
  // the next Close.
  sonDialog.Reset();
  floatSonDialogs.clear();
  RegisterAsTop();
  StartRoutine(ShownRoutine());
  StartRoutine(AfterShownRoutine());
}

// The callback belongs to the showing itself; OnShown follows a frame later.
engine::Routine PellView::ShownRoutine() {
  RunOnce(beforeShowCallback);
  co_await engine::NextFrame();
  OnShown();
}

engine::Routine PellView::AfterShownRoutine() {
  RunOnce(afterShowCallback);
  co_await engine::NextFrame();
  OnAfterShown();
}

void PellView::FitSafeArea() {
  if (safeAreaApplied) return;
  safeAreaApplied = true;
  const engine::Screen& screen = engine::Screen::Instance();
  const engine::Rect area = screen.safeArea();
  const float w = float(screen.width());
  const float h = float(screen.height());
  if (w <= 0.f || h <= 0.f) return;
  // Anchors are fractions of the screen. On a 1000 x 2000 screen, a safe area at y 100 with height
  // 1800 and full width gives (0, 0.05) to (1, 0.95).
  node().SetAnchors({area.x / w, area.y / h}, {(area.x + area.w) / w, (area.y + area.h) / h});
}

void PellView::RegisterAsTop() { CurrentTopDialog::Instance().mCurrentTopDialog = this; }

// ---- closing and jumping -----------------------------------------------------------------------

void PellView::Close(bool /*immediately*/) { CloseView(); }

void PellView::CloseView() {
  // With B set as son of A, closing A shows B, and closing B shows A again through parentDialog.
  // That Show has cleared A's sonDialog, so closing A once more does not reopen B.
  if (PellView* son = sonDialog.Get()) {
    son->Show(true);
  } else if (PellView* parent = parentDialog.Get()) {
    parent->Show(true);
  }
  RunOnce(afterCloseCallback);
  OnClosed();
  node().SetActive(false);
}

void PellView::JumpTo(PellView* target) {
  engine::Weak<PellView> to = target;
  // Held weakly: if the target is destroyed before the jump runs, this view still closes and
  // nothing is shown in its place.
  jumpCallback = [to] {
    if (to) to->Show(true);
  };
  CloseToJump(true);
}

void PellView::CloseToJump(bool /*immediately*/) { CloseForJump(); }

// Unlike CloseView, this leaves afterCloseCallback alone and opens neither son nor parent.
void PellView::CloseForJump() {
  RunOnce(jumpCallback);
  RunOnce(afterJumpToCallback);
  OnClosed();
  node().SetActive(false);
}

void PellView::BackKey() {
  // Destroyed sons are dropped first, or they would block closing for good. While a float son
  // lives, the key does nothing here.
  std::erase_if(floatSonDialogs, [](const engine::Weak<PellView>& son) { return son.Expired(); });
  if (floatSonDialogs.empty()) Close(true);
}

void PellView::DoClose() { BackKey(); }

// ---- relations ---------------------------------------------------------------------------------

void PellView::SignInFloatSonDialog(PellView* view) {
  if (!view) return;
  // The base version ignores this call; PellFloatDialog overrides it to remember its parent.
  view->SignInFloatParentDialog(this);
  floatSonDialogs.emplace_back(view);
}

void PellView::SignOutFloatSonDialog(PellView* view) {
  const auto it = std::find(floatSonDialogs.begin(), floatSonDialogs.end(), engine::Weak<PellView>(view));
  if (it != floatSonDialogs.end()) floatSonDialogs.erase(it);
}

void PellView::SignInFloatParentDialog(PellView* /*view*/) {}

void PellView::SetSonDialog(PellView* son) {
  sonDialog = son;
  if (son) son->parentDialog = this;
}

std::vector<PellView*> PellView::GetFloatSonDialog() const {
  std::vector<PellView*> out;
  for (const auto& son : floatSonDialogs) {
    if (PellView* v = son.Get()) out.push_back(v);
  }
  return out;
}

bool PellView::IsShow() const { return node().activeSelf(); }

void PellView::SetBtnOnClick(engine::Button* button, std::function<void()> action) {
  // Listeners add up: calling this twice for one button makes a click run both actions.
  if (button && action) button->onClick.AddListener(std::move(action));
}

}  // namespace kit
