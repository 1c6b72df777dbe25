// The sliding dialog: slide timings, the mask, the close button, and a show during the close.
#include <gtest/gtest.h>

#include "app/audio/sound_res.h"
#include "app/ui/ui_dialog.h"
#include "app/ui/widgets_builder.h"
#include "engine/ui/button.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

// Plays a sliding dialog through opening, closing and interruption and checks its position, mask,
// sounds and shown state along the way. A probe subclass counts the close and slide callbacks and
// passes the slide ones on to the base, whose own work at the end of a slide would otherwise be
// lost. The fixture registers the template and shows the dialog in its constructor, so a test
// starts at the beginning of the slide-in and runs 0.4 s first when it needs an open dialog.
class ProbeDialog : public app::UIDialog {
 public:
  int closes = 0, slideIns = 0, slideOuts = 0;
  void OnClose() override { ++closes; }
  void OnSlideInDone() override {
    ++slideIns;
    UIDialog::OnSlideInDone();
  }
  void OnSlideOutDone() override {
    ++slideOuts;
    UIDialog::OnSlideOutDone();
  }
};

class UIDialogTest : public UiTest {
 protected:
  UIDialogTest() {
    engine::Templates::Instance().Register("Prefabs/Dialog", [](engine::Node& root) {
      app::DialogParts parts = app::MakeDialog(root, {"pause.title"});
      app::MakeButton(*parts.body, "Action", app::Place::Center({200, 96}), app::ButtonStyle::Primary("common.ok"));
      root.AddComponent<ProbeDialog>();
    });
    // Null if the template is missing or carries another view; the first test asserts on it, the
    // others rely on it.
    dialog = dynamic_cast<ProbeDialog*>(ui->Show("Dialog"));
  }
  float X() const { return dialog->node().localPosition().x; }
  bool MaskShown() const { return dialog->mask->activeSelf(); }
  engine::Node& CloseButton() const { return *dialog->node().Find("Panel/TopBar/CloseButton"); }

  ProbeDialog* dialog = nullptr;
};

TEST_F(UIDialogTest, SlidesInFromTheLeftThenShowsTheMask) {
  ASSERT_NE(dialog, nullptr);
  // No frame has run since Show, so the dialog still stands at the start of its slide.
  EXPECT_FLOAT_EQ(X(), app::UIDialog::SLIDE_OUT_X);
  EXPECT_FLOAT_EQ(dialog->node().localPosition().z, app::UIDialog::SLIDE_Z);
  EXPECT_FALSE(MaskShown());
  EXPECT_EQ(Played(app::SoundRes::main_menu_slide_in), 0);
  // Run steps whole frames: 9 here and 11 below, which samples the slide midway and again after
  // about 0.33 s, when it must be over.
  Run(0.15);
  EXPECT_LT(X(), 0.f);
  EXPECT_GT(X(), app::UIDialog::SLIDE_OUT_X);
  EXPECT_FALSE(MaskShown());
  Run(0.17);
  EXPECT_FLOAT_EQ(X(), 0.f);
  EXPECT_TRUE(MaskShown());
  EXPECT_EQ(dialog->slideIns, 1);
  EXPECT_EQ(Played(app::SoundRes::main_menu_slide_in), 1);  // when the slide ends
  EXPECT_EQ(ui->ViewStack().back(), dialog);
}

TEST_F(UIDialogTest, HideRunsOnCloseAtOnceAndCountsAsShownUntilTheSlideOutEnds) {
  Run(0.4);
  dialog->Hide();
  EXPECT_EQ(dialog->closes, 1);
  EXPECT_FALSE(MaskShown());
  // After 15 frames the dialog is still sliding out; 5 more take it past the end, where the sound,
  // the shown flag and the deactivation all change.
  Run(0.25);
  EXPECT_EQ(Played(app::SoundRes::main_menu_slide_out), 0);
  EXPECT_TRUE(dialog->isShown);
  EXPECT_TRUE(ui->IsShowDialog());
  EXPECT_TRUE(dialog->node().activeSelf());
  Run(0.07);
  EXPECT_FLOAT_EQ(X(), app::UIDialog::SLIDE_OUT_X);
  EXPECT_FALSE(dialog->isShown);
  EXPECT_FALSE(dialog->node().activeSelf());
  EXPECT_FALSE(ui->IsShowDialog());
  EXPECT_EQ(dialog->slideOuts, 1);
  EXPECT_EQ(Played(app::SoundRes::main_menu_slide_out), 1);
}

TEST_F(UIDialogTest, TheCloseButtonHidesThroughTheOverride) {
  Run(0.4);
  Click(CloseButton());
  EXPECT_EQ(dialog->closes, 1);
  Run(0.4);
  EXPECT_FALSE(dialog->isShown);
}

TEST_F(UIDialogTest, ButtonsOfAClosingDialogTakeNoClicks) {
  Run(0.4);
  int actions = 0;
  engine::Node& action = *dialog->node().Find("Panel/Body/Action");
  action.GetComponent<engine::Button>()->onClick.AddListener([&] { ++actions; });
  // A click steps a single frame, so the later clicks and the Hide all reach a dialog that is
  // still on its way out.
  Click(CloseButton());
  Click(CloseButton());
  Click(action);
  dialog->Hide();  // a second close on the way out does nothing either
  EXPECT_EQ(dialog->closes, 1);
  EXPECT_EQ(actions, 0);
  Run(0.4);
  // The cached dialog comes back, so the action reference and its listener are still good.
  ui->Show("Dialog");
  Run(0.4);
  Click(action);  // shown again: its buttons work
  EXPECT_EQ(actions, 1);
}

TEST_F(UIDialogTest, ShowingAgainDuringTheSlideOutCancelsTheClose) {
  Run(0.4);
  dialog->Hide();
  Run(0.1);
  EXPECT_EQ(ui->Show("Dialog"), dialog);
  EXPECT_FLOAT_EQ(X(), app::UIDialog::SLIDE_OUT_X);  // slides in again from the start
  // Long enough for a slide-out that was not cancelled to have hidden the dialog.
  Run(1.0);
  EXPECT_TRUE(dialog->isShown);
  EXPECT_TRUE(dialog->node().activeSelf());
  EXPECT_FLOAT_EQ(X(), 0.f);
  EXPECT_TRUE(MaskShown());
  EXPECT_EQ(dialog->slideOuts, 0);
  EXPECT_EQ(dialog->slideIns, 2);
}

TEST_F(UIDialogTest, HidingDuringTheSlideInLeavesTheMaskOff) {
  Run(0.1);
  // The interrupted slide-in must not finish later, since its end is what turns the mask on.
  dialog->Hide();
  Run(0.5);
  EXPECT_EQ(dialog->slideIns, 0);
  EXPECT_FALSE(MaskShown());
  EXPECT_FALSE(dialog->isShown);
}

}  // namespace
}  // namespace uitest
