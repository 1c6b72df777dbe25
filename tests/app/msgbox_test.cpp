// The message box: styles and templates, one-shot callbacks, the close clip and its timing.
#include <gtest/gtest.h>

#include "app/ui/ui_message_box.h"
#include "engine/anim/clip.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

using app::UIMessageBox;
using app::UIMessageBoxStyle;

// Shows message boxes through the static Show calls or the view manager, presses their buttons
// while simulated time passes, and checks the text, callbacks and visibility that result. ShowYN
// ties the two answers to the counters oks and cancels, so a test can tell which callback ran and
// how often. Opening and closing take time, so the tests call Run before a check that depends on a
// finished clip.
class MessageBoxTest : public UiTest {
 protected:
  // The cast gives null both for a missing view and for one of another type. Tests that use the
  // result unchecked rely on an earlier Show.
  UIMessageBox* Box(std::string_view name = UIMessageBox::TEMPLATE_YN) const {
    return dynamic_cast<UIMessageBox*>(ui->GetUIViewByName(name));
  }
  void ShowYN(std::string_view text) {
    UIMessageBox::Show(UIMessageBoxStyle::YN, text, [this] { ++oks; }, [this] { ++cancels; });
  }
  engine::Node& Button(UIMessageBox* box, bool ok) const {
    return (ok ? box->okButton : box->cancelButton)->node();
  }
  int oks = 0, cancels = 0;
};

TEST_F(MessageBoxTest, EachStyleHasItsTemplateAndButtons) {
  UIMessageBox::Show("Saved", nullptr);
  UIMessageBox* ok = Box(UIMessageBox::TEMPLATE_OK);
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->okButton);
  EXPECT_FALSE(ok->cancelButton);
  EXPECT_EQ(ok->contentText->text(), "Saved");
  EXPECT_EQ(ok->node().parent(), roots.popupRoot);

  ShowYN("a");
  UIMessageBox::Show(UIMessageBoxStyle::NY, "b", nullptr, nullptr);
  UIMessageBox* yn = Box(UIMessageBox::TEMPLATE_YN);
  UIMessageBox* ny = Box(UIMessageBox::TEMPLATE_NY);
  ASSERT_TRUE(yn && ny && yn != ny);
  // the two differ only in which button stands first
  EXPECT_LT(Button(yn, true).localPosition().x, Button(yn, false).localPosition().x);
  EXPECT_GT(Button(ny, true).localPosition().x, Button(ny, false).localPosition().x);

  const size_t cached = ui->CachedViewCount();
  // 7 is none of the styles used above; an equal count before and after shows that no view was
  // built for it.
  UIMessageBox::Show(static_cast<UIMessageBoxStyle>(7), "never", nullptr, nullptr);
  EXPECT_EQ(ui->CachedViewCount(), cached);
}

TEST_F(MessageBoxTest, OkRunsItsCallbackOnceThenTheBoxClosesWithItsClip) {
  ShowYN("Reset?");
  UIMessageBox* box = Box();
  Run(0.3);
  EXPECT_EQ(box->messageBoxTrans->localScale(), engine::Vec3(1.f, 1.f, 1.f));  // opened

  Click(Button(box, true));
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(cancels, 0);
  EXPECT_TRUE(box->uiAnimation->IsPlaying(UIMessageBox::CLIP_CLOSE));
  Click(Button(box, true));   // closing: no more clicks
  Click(Button(box, false));
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(cancels, 0);
  // The box is still shown after 0.4 s and gone after 0.4 + 0.15 = 0.55 s, which brackets the end
  // of closing.
  Run(0.4);
  EXPECT_TRUE(box->isShown);
  Run(0.15);
  EXPECT_FALSE(box->isShown);
  EXPECT_FALSE(box->node().activeSelf());
  EXPECT_FALSE(ui->IsShowDialog());
}

TEST_F(MessageBoxTest, OpensFromNothing) {
  ShowYN("x");
  EXPECT_EQ(Box()->messageBoxTrans->localScale(), engine::Vec3(0.f, 0.f, 1.f));
  EXPECT_TRUE(Box()->uiAnimation->IsPlaying(UIMessageBox::CLIP_OPEN));
}

TEST_F(MessageBoxTest, BackKeyRunsNoCallbackAndAShowWithoutDataKeepsTheLastOne) {
  ShowYN("first");
  Run(0.3);
  EXPECT_TRUE(ui->CloseTop());
  Run(0.6);
  // Both counters only go up, so a sum of 0 proves that neither callback ran.
  EXPECT_EQ(oks + cancels, 0);

  ui->Show(UIMessageBox::TEMPLATE_YN, 42);  // other data: text and callbacks stay
  UIMessageBox* box = Box();
  EXPECT_EQ(box->contentText->text(), "first");
  Run(0.3);
  Click(Button(box, false));
  EXPECT_EQ(cancels, 1);
  Run(0.6);
  // an answered box holds no callback: showing it again without data answers nothing
  ui->Show(UIMessageBox::TEMPLATE_YN);
  Run(0.3);
  Click(Button(box, true));
  EXPECT_EQ(oks, 0);
  EXPECT_EQ(cancels, 1);
}

TEST_F(MessageBoxTest, ShowingAgainWhileClosingKeepsItOpen) {
  ShowYN("first");
  Run(0.3);
  Click(Button(Box(), true));
  // Closing takes more than 0.4 s, so 0.2 s puts the second show in the middle of it. The 1.0 s
  // that follows runs past the first closing's end, where a leftover hide would strike.
  Run(0.2);
  ShowYN("second");
  Run(1.0);
  UIMessageBox* box = Box();
  EXPECT_TRUE(box->isShown);
  EXPECT_TRUE(box->node().activeSelf());
  EXPECT_EQ(box->contentText->text(), "second");
  Click(Button(box, true));  // its buttons answer again
  // One OK came from the first box and one from the second.
  EXPECT_EQ(oks, 2);
}

TEST_F(MessageBoxTest, ShowingTheSameStyleWhileOpenReplacesTextAndCallbacks) {
  int other = 0;
  ShowYN("first");
  UIMessageBox::Show(UIMessageBoxStyle::YN, "second", [&] { ++other; }, nullptr);
  Run(0.3);
  Click(Button(Box(), true));
  EXPECT_EQ(other, 1);
  EXPECT_EQ(oks, 0);
  // One entry on the stack: the second show reused the open view instead of adding another.
  EXPECT_EQ(ui->ViewStack().size(), 1u);
}

}  // namespace
}  // namespace uitest
