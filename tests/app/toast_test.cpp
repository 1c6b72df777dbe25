// The toast: its length limit, its delay, the back key, and its margins.
#include <gtest/gtest.h>

#include "app/ui/ui_toast.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

using app::UIToast;

// Drives the toast through its static Show on the fixture's hand-stepped clock and checks what it
// displays, when it hides and how often its callback runs. The tests built on ToastTest reach the
// view through Toast(), which looks it up in the manager, so a Show has to come first. The two
// plain tests need no scene: one calls the length limit directly, the other shows a toast with no
// manager alive.
std::string Repeat(std::string_view unit, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += unit;
  return s;
}

TEST(ToastLimit, CutsAtTheLimitInUtf16UnitsAndNeverInsideACharacter) {
  struct Case {
    const char* what;
    std::string message;
    std::string expected;
  };
  // At 299 units there is room for one more, so a character of one unit (é) still fits while one
  // of two units (😀) has to be dropped whole.
  const std::string a299 = Repeat("a", 299);
  // Limits count UTF-16 units, not bytes: 151 surrogate pairs are 302 units and come back as 150
  // pairs. A byte that decodes to nothing counts as one unit, so of an unfinished two-byte tail
  // after 299 units just the first byte stays.
  const Case cases[] = {
      {"300 ASCII whole", Repeat("a", 300), Repeat("a", 300)},
      {"301 ASCII cut", Repeat("a", 301), Repeat("a", 300)},
      {"two-byte last char fits", a299 + "é" + "b", a299 + "é"},
      {"300 CJK whole", Repeat("中", 300), Repeat("中", 300)},
      {"301 CJK cut to 300", Repeat("中", 301), Repeat("中", 300)},
      {"surrogate pair not split", a299 + "😀", a299},
      {"pairs count two", Repeat("😀", 151), Repeat("😀", 150)},
      {"stray bytes count one each", Repeat("\xff", 301), Repeat("\xff", 300)},
      {"truncated sequence at the end", a299 + "\xe4\xb8", a299 + "\xe4"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UIToast::LimitMessage(c.message), c.expected) << c.what;
}

class ToastTest : public UiTest {
 protected:
  UIToast* Toast() const { return ui->GetUIView<UIToast>(); }
  std::string Shown() const { return Toast()->messageText->text(); }
};

TEST_F(ToastTest, HidesAfterItsDelay) {
  UIToast::Show("hello");
  ASSERT_NE(Toast(), nullptr);
  EXPECT_EQ(Shown(), "hello");
  EXPECT_EQ(Toast()->node().parent(), roots.popupRoot);
  EXPECT_TRUE(ui->IsShowDialog());  // a pop-up on the stack
  // Brackets the default delay: still shown at 1.45 s, hidden by 1.55 s.
  Run(1.45);
  EXPECT_TRUE(Toast()->isShown);
  Run(0.1);
  EXPECT_FALSE(Toast()->isShown);
  EXPECT_FALSE(Toast()->node().activeSelf());

  UIToast::Show("longer", 4.f);
  Run(3.9);
  EXPECT_TRUE(Toast()->isShown);
  Run(0.15);
  EXPECT_FALSE(Toast()->isShown);
}

TEST_F(ToastTest, ShowsTheLimitedText) {
  UIToast::Show(Repeat("中", 301));
  EXPECT_EQ(Shown(), Repeat("中", 300));
}

TEST_F(ToastTest, BackKeyHidesAtOnceWithTheCallbackAndThePendingTimerHidesAgain) {
  int calls = 0;
  UIToast::Show("tip", 1.f, [&] { ++calls; });
  Run(0.2);
  // Closing early leaves the 1 s timer running, so by 1.2 s Hide has run a second time.
  EXPECT_TRUE(ui->CloseTop());
  EXPECT_FALSE(Toast()->isShown);
  EXPECT_EQ(calls, 1);
  Run(1.0);
  EXPECT_EQ(calls, 2);  // Hide runs its callback each time it runs
}

TEST_F(ToastTest, ASecondToastReplacesTheFirstAndTheEarlierTimerStillHides) {
  int first = 0, second = 0;
  UIToast::Show("one", 1.f, [&] { ++first; });
  Run(0.5);
  UIToast::Show("two", 2.f, [&] { ++second; });
  EXPECT_EQ(Shown(), "two");
  // Now 1.05 s after the first Show and 0.55 s after the second, so just the first timer is due,
  // yet the callback it runs is the newer one.
  Run(0.55);  // the first toast's timer: hides the second toast and runs its callback
  EXPECT_FALSE(Toast()->isShown);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(ToastTest, PanelMarginsFollowTheOrientation) {
  UIToast::Show("x");
  engine::Node& panel = *Toast()->panelTrans;
  EXPECT_EQ(panel.offsetMin(), UIToast::PORTRAIT_OFFSET_MIN);
  EXPECT_EQ(panel.offsetMax(), UIToast::PORTRAIT_OFFSET_MAX);
  // The toast must still be shown here, because an orientation change lays out shown views only.
  ui->ChangeUIOrientation(true);
  EXPECT_EQ(panel.offsetMin(), UIToast::LANDSCAPE_OFFSET_MIN);
  EXPECT_EQ(panel.offsetMax(), UIToast::LANDSCAPE_OFFSET_MAX);
}

TEST(ToastWithoutManager, ShowDoesNothing) {
  EXPECT_EQ(app::UIManager::instance(), nullptr);
  UIToast::Show("nobody listens");  // no crash, nothing made
}

}  // namespace
}  // namespace uitest
