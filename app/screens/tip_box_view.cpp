/*
 * Runs a pop-up box with menu buttons: Init wires the buttons, Active plays the opening and Hide
 * starts a routine that plays the closing and only then switches the node off. The closing mark
 * and the routine handle tie these together, so that a box can be reopened halfway through
 * closing. MakeTipBoxFrame builds the nodes and clips the view relies on.
 */
#include "app/screens/tip_box_view.h"

#include "app/audio/sound_res.h"
#include "app/flow/game_status.h"
#include "app/screens/click_trigger.h"
#include "app/screens/deal_request.h"
#include "app/screens/screen_art.h"
#include "app/screens/view_names.h"
#include "app/ui/ui_manager.h"
#include "app/audio/sound_manager.h"
#include "app/ui/widgets_builder.h"
#include "core/bus/msg_type.h"
#include "engine/anim/clip.h"
#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace app {

void TipBoxView::Init() {
  UIView::Init();
  if (newGameButton) {
    // RequestDeal posts the message first and then calls Hide on this view.
    newGameButton->onClick.AddListener([this] { RequestDeal(core::MsgType::UI_Menu_NewGame, this); });
  }
  if (replayButton) {
    replayButton->onClick.AddListener([this] { RequestDeal(core::MsgType::UI_Menu_Replay, this); });
  }
  if (dailyButton) {
    dailyButton->onClick.AddListener([this] {
      if (UIManager* ui = UIManager::instance()) ui->Show(ViewNames::UIDaily);
      Hide();
    });
  }
  if (statisticsButton) {
    statisticsButton->onClick.AddListener([this] {
      OnStatisticsClick();
      Hide();
    });
  }
}

void TipBoxView::Refresh() {
  const bool canReplay = GameStatus::CanReplay();
  if (replayButton) replayButton->SetInteractable(canReplay);
}

void TipBoxView::Active() {
  // Shown again while closing: the pending close must not hide it.
  if (closing_.IsRunning()) StopRoutine(closing_);
  // A stopped routine never reaches its own EndClosing. With the mark left set, Hide would return
  // early and the box could not be closed again.
  EndClosing();
  UIView::Active();
  if (uiAnimation) uiAnimation->Play(TIPBOX_OPEN_CLIP);
  SoundManager::Instance().PlaySound(SoundRes::main_menu_slide_in);
}

void TipBoxView::Hide() {
  // A second click during the closing ends here, so only one routine runs.
  if (IsClosing() || !isShown) return;
  BeginClosing();
  closing_ = StartRoutine(CloseRoutine());
}

engine::Routine TipBoxView::CloseRoutine() {
  SoundManager::Instance().PlaySound(SoundRes::main_menu_slide_out);
  if (uiAnimation) uiAnimation->Play(TIPBOX_CLOSE_CLIP);
  // The node has to stay active through the wait for the closing clip to be seen.
  co_await engine::WaitSeconds(CLOSE_WAIT);
  node().SetActive(false);
  MarkShown(false);
  EndClosing();
}

engine::Node* MakeTipBoxFrame(engine::Node& root, TipBoxView& view) {
  root.StretchToParent();
  // Starts fully transparent; the opening clip fades it in.
  engine::Node* scrim = MakeImage(root, std::string(TIPBOX_SCRIM_PATH), Place::Fill(-Screens::OVERHANG), "",
                                  engine::Color{0.f, 0.f, 0.f, 0.f});
  auto* trigger = scrim->AddComponent<ClickTrigger>();
  // The weak handle keeps a click from reaching a view that is already gone.
  trigger->onClick.AddListener([v = engine::Weak<TipBoxView>(&view)] {
    if (v) v->OnBackgroundClick();
  });
  engine::Node* box = MakeNode(root, std::string(TIPBOX_PATH), Place::Center({100.f, 100.f}));
  // Sits on the root because the clips name the box and the scrim as its children.
  auto* anim = root.AddComponent<engine::Animation>();
  anim->AddClip(TipBoxOpenClip());
  anim->AddClip(TipBoxCloseClip());
  view.uiAnimation = anim;
  return box;
}

}  // namespace app
