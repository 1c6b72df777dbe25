/*
 * Slides the dialog in and out with one tween, slide_. Active and Hide each kill the running tween
 * before starting their own, and the completion handlers finish the job: one shows the mask, the
 * other deactivates the node and ends the closing state that Hide began.
 */
#include "app/ui/ui_dialog.h"

#include "app/audio/sound_res.h"
#include "app/audio/sound_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace app {

void UIDialog::Init() {
  UIView::Init();
  engine::Node& n = node();
  mask = n.Find(MASK_PATH);
  panel = n.Find(PANEL_PATH);
  engine::Node* topBar = n.Find(TOP_BAR_PATH);
  engine::Node* close = topBar ? topBar->FindChild(CLOSE_BUTTON_NAME) : nullptr;
  if (engine::Button* button = close ? close->GetComponent<engine::Button>() : nullptr) {
    button->onClick.AddListener([this] { Hide(); });
  }
}

void UIDialog::Active() {
  // Shown again while sliding out: the pending close must not hide it afterwards.
  slide_.Kill();
  EndClosing();
  UIView::Active();
  if (mask) mask->SetActive(false);
  // Each show starts from the far left, even when it interrupts a slide-out halfway.
  node().SetLocalPosition({SLIDE_OUT_X, 0.f, SLIDE_Z});
  slide_ = engine::Tween::LocalMoveX(&node(), 0.f, slideDuration).OnComplete([this] { OnSlideInDone(); });
}

void UIDialog::OnSlideInDone() {
  if (mask) mask->SetActive(true);
  SoundManager::Instance().PlaySound(SoundRes::main_menu_slide_in);
}

void UIDialog::Hide() {
  if (IsClosing()) return;  // already on its way out
  OnClose();
  BeginClosing();
  slide_.Kill();
  if (mask) mask->SetActive(false);
  slide_ = engine::Tween::LocalMoveX(&node(), SLIDE_OUT_X, slideDuration).OnComplete([this] { OnSlideOutDone(); });
}

// The node stays active until the slide has ended. An override that does not call this one leaves
// the dialog active and still closing, and Hide then returns at once.
void UIDialog::OnSlideOutDone() {
  SoundManager::Instance().PlaySound(SoundRes::main_menu_slide_out);
  node().SetActive(false);
  MarkShown(false);
  EndClosing();
}

}  // namespace app
