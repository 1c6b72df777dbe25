// The dialog base and float dialogs: one-shot callbacks, chaining over the top dialog, jumps,
// sons, the back key and dialogs made again after they are gone.
#include <string>
#include <vector>

#include "kit/dialogs/dialogs_fixture.h"
#include "engine/screen/screen.h"
#include "kit/dialogs/pell_float_dialog.h"
#include "kit/dialogs/pell_view.h"

namespace dialogs_test {
namespace {

// Events in the order they happened, written by the callbacks from Note and by the hooks of the
// two classes below. It is global because Note is static and the views know nothing of the
// fixture.
std::vector<std::string> trail;

// The node name goes in front of each hook, so one trail can tell several views apart.
class Base : public kit::PellView {
 public:
  void OnShown() override { trail.push_back(node().name() + ".OnShown"); }
  void OnAfterShown() override { trail.push_back(node().name() + ".OnAfterShown"); }
  void OnClosed() override { trail.push_back(node().name() + ".OnClosed"); }
};
// Records closing only; showing a Float adds nothing to the trail by itself.
class Float : public kit::PellFloatDialog {
 public:
  void OnClosed() override { trail.push_back(node().name() + ".OnClosed"); }
};

class ViewTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    // The trail outlives a test, so entries of the previous one have to go before the next makes
    // its views.
    trail.clear();
  }
  // The scene owns the node and with it the component. The returned pointer is good until the node
  // is destroyed, which for a Float follows the frame after Close.
  template <class T>
  T* Make(const std::string& name) {
    return scene_->CreateNode(name, canvas)->AddComponent<T>();
  }
  static void Note(kit::PellView::Callback& slot, std::string what) {
    // The text is captured by value, since the callback runs after Note has returned.
    slot = [what] { trail.push_back(what); };
  }
};

TEST_F(ViewTest, ShowRunsEachCallbackOnceAndTheHooksOnTheNextFrame) {
  Base* v = Make<Base>("A");
  EXPECT_FALSE(v->IsShow()) << "views start hidden";
  Note(v->beforeShowCallback, "before");
  Note(v->afterShowCallback, "after");
  v->Show(true);
  EXPECT_TRUE(v->IsShow());
  // Both callbacks have already run inside Show, before any frame; the hooks are still pending.
  EXPECT_EQ(trail, (std::vector<std::string>{"before", "after"}));
  Frame();
  EXPECT_EQ(trail, (std::vector<std::string>{"before", "after", "A.OnShown", "A.OnAfterShown"}));

  trail.clear();
  // The view is already visible, yet showing it again brings the hooks once more.
  v->Show(true);
  Frame();
  EXPECT_EQ(trail, (std::vector<std::string>{"A.OnShown", "A.OnAfterShown"})) << "one-shot callbacks are gone";

  trail.clear();
  Note(v->afterCloseCallback, "closed");
  // Close, Show and Close run without a frame between them. The stored callback is used up by the
  // first close, while OnClosed runs both times. No OnShown appears because that hook waits for a
  // frame.
  v->Close(true);
  v->Show(true);
  v->Close(true);
  EXPECT_EQ(trail, (std::vector<std::string>{"closed", "A.OnClosed", "A.OnClosed"}));
}

TEST_F(ViewTest, CloseShowsTheSonBeforeTheParentAndShowForgetsTheSon) {
  Base* parent = Make<Base>("Parent");
  Base* a = Make<Base>("A");
  Base* son = Make<Base>("Son");
  // One call links both ways: the parent gets a son, and a learns its parent, which is why closing
  // a can bring the parent back.
  parent->SetSonDialog(a);
  a->SetSonDialog(son);
  a->Show(true);  // clears a's son; its parent stays
  a->Close(true);
  EXPECT_TRUE(parent->IsShow());
  EXPECT_FALSE(son->IsShow());

  // The parent is hidden first, so that the last check can tell whether closing a showed it again.
  parent->Close(true);
  a->Show(true);
  // Set after Show, because Show clears the son; the other way round the parent would come back
  // instead.
  a->SetSonDialog(son);
  a->Close(true);
  EXPECT_TRUE(son->IsShow());
  EXPECT_FALSE(parent->IsShow());
}

TEST_F(ViewTest, JumpShowsTheTargetThenRunsTheJumpCallbackAndHidesWithoutDestroying) {
  Float* a = Make<Float>("A");
  Base* b = Make<Base>("B");
  a->Show(true);
  // Runs at the moment b is about to be shown and notes whether a is still visible, which proves
  // that a hides only afterwards.
  b->beforeShowCallback = [&] { trail.push_back(a->IsShow() ? "B shown over A" : "B shown after A"); };
  Note(a->afterJumpToCallback, "jumped");
  // A jump must leave this callback alone, although the OnClosed hook does run.
  Note(a->afterCloseCallback, "never");
  a->JumpTo(b);
  EXPECT_EQ(trail, (std::vector<std::string>{"B shown over A", "jumped", "A.OnClosed"}));
  // A closed float dialog is gone after one frame, so two frames are enough for a destruction to
  // show.
  Frames(2);
  engine::Weak<Float> still = a;
  ASSERT_TRUE(still) << "a jump hides a float dialog, it does not destroy it";
  EXPECT_FALSE(a->IsShow());
  EXPECT_TRUE(b->IsShow());
}

TEST_F(ViewTest, FloatDialogsChainOverTheTopAndGiveItBackWhenTheyClose) {
  Float* a = Make<Float>("A");
  a->Show(true);
  EXPECT_EQ(Top(), a);
  EXPECT_EQ(a->GetFloatParentDialog(), nullptr);

  Float* b = Make<Float>("B");
  b->Show(true);
  EXPECT_EQ(Top(), b);
  EXPECT_EQ(b->GetFloatParentDialog(), a);
  EXPECT_EQ(a->GetFloatSonDialog(), (std::vector<kit::PellView*>{b}));
  EXPECT_TRUE(Logged("CurrentTopDialog.Instance.mCurrentTopDialog = A"));

  // shown again while on top: never its own son
  b->Show(true);
  EXPECT_TRUE(b->GetFloatSonDialog().empty());
  EXPECT_EQ(b->GetFloatParentDialog(), a);

  engine::Weak<Float> gone = b;
  b->Close(true);
  // The top goes back to a within Close itself, before the frame that destroys b.
  EXPECT_EQ(Top(), a);
  EXPECT_TRUE(a->GetFloatSonDialog().empty());
  EXPECT_FALSE(b->IsShow()) << "hidden at once";
  Frame();
  EXPECT_FALSE(gone);

  // no float parent: closing leaves no top behind
  a->Close(true);
  Frame();
  EXPECT_EQ(Top(), nullptr);
}

TEST_F(ViewTest, OneBackKeyClosesTheTopmostDialogOnly) {
  Float* a = Make<Float>("A");
  a->Show(true);
  Frame();
  Float* b = Make<Float>("B");
  b->Show(true);
  engine::Weak<Float> wa = a, wb = b;
  // BackKey queues one press and runs one frame. Closing b makes a the top again in that same
  // frame, and a must not take the same press.
  BackKey();
  EXPECT_FALSE(wb);
  ASSERT_TRUE(wa);
  EXPECT_TRUE(a->IsShow());
  BackKey();
  EXPECT_FALSE(wa);
}

TEST_F(ViewTest, TheBackKeyThatOpensADialogDoesNotCloseIt) {
  // the game beneath opens it with the key, as its quit window opens
  Float* a = nullptr;
  engine::BackKeyClaim game;
  game.Claim(engine::EventSystem::BackKeyLevel::Fallback, [&] {
    // Later presses that get down to this claim make no second dialog.
    if (a) return;
    a = Make<Float>("A");
    a->Show(true);
  });
  BackKey();
  ASSERT_NE(a, nullptr);
  engine::Weak<Float> wa = a;
  // One more frame without a press, so a close that was merely put off would show up here.
  Frame();
  ASSERT_TRUE(wa);
  EXPECT_TRUE(a->IsShow());
  BackKey();
  EXPECT_FALSE(wa) << "the next press closes it";
}

TEST_F(ViewTest, ABaseViewFitsItsAnchorsToTheSafeAreaOnce) {
  engine::Screen::Instance().SetSize(1000, 2000);
  // The rectangle is x, y, width and height. The bottom anchor is 100 / 2000 = 0.05 and the top
  // one (100 + 1800) / 2000 = 0.95.
  engine::Screen::Instance().SetSafeArea({0.f, 100.f, 1000.f, 1800.f});
  Base* v = Make<Base>("A");
  v->Show(true);
  EXPECT_FLOAT_EQ(v->node().anchorMin().y, 0.05f);
  EXPECT_FLOAT_EQ(v->node().anchorMax().y, 0.95f);
  // With the safe area gone a second fit would move the anchors, so the unchanged 0.05 shows that
  // only the first Show fits them.
  engine::Screen::Instance().ClearSafeArea();
  v->Show(true);
  EXPECT_FLOAT_EQ(v->node().anchorMin().y, 0.05f);
  Float* f = Make<Float>("F");
  f->Show(true);
  EXPECT_FLOAT_EQ(f->node().anchorMin().y, 0.5f) << "float dialogs keep their place";
}

}  // namespace
}  // namespace dialogs_test
